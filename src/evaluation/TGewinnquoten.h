#pragma once

#include "evaluation/TGewinnklassen.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <map>
#include <optional>

struct TOrte;
class TMeldungen;

// What one winning class paid one winner at a draw, in pence of the table's currency (GBP).
struct TGewinnBetrag
{
    enum class TArt {
        Betrag,   // the amount is known
        Jackpot,  // the jackpot: the table holds no amount a winner was paid
        Unbekannt // the draw is not in the table, or no winner of the class is listed
    };
    TArt art = TArt::Unbekannt;
    qint64 pence = 0;
    friend bool operator==(const TGewinnBetrag&, const TGewinnBetrag&) = default;
};

// Why a line of a prize table was refused.
enum class TQuotenGrund { FelderAnzahl, DatumUnlesbar, KeinZiehungstag, BetragUnlesbar, DatumDoppelt };

struct TQuotenAblehnung
{
    int zeile = 0; // line number in the file, from 1
    TQuotenGrund grund{};
    QString text; // the line as it stands, unprintable characters escaped (TTextZeilen::sichtbar)
};

class TGewinnquoten;

// What an import did to the prize table.
struct TQuotenBericht
{
    int hinzugefuegt = 0;
    int ersetzt = 0;
    int unveraendert = 0;
    QList<TQuotenAblehnung> abgelehnt;
    bool kopfUnvollstaendig = false; // the header lacks a needed column: nothing was read
};

// The per-winner prizes of every draw, as the UK lottery paid them: columns date, then the
// classes 5+2, 5+1, 5, 4+2, 4+1, 4, 3+2, 3+1, 2+2, 3, 1+2, 2+1, 2 (any order, by the header;
// further columns such as the draw number are passed over). The shipped table has known
// faults that the amount of a class respects: up to 17 Feb 2026 the 5+2 column holds the
// jackpot whether or not it was won, so a jackpot there has no amount; a 0 means no UK
// winner, so no amount is known; the match-2 column before May 2011 is no match-2 prize.
class TGewinnquoten
{
public:
    static constexpr int Spalten = 13;
    using TZeile = std::array<qint64, Spalten>; // pence per class, in the column order above

    // The column of a class; -1 for a pair of hits that has no column.
    static int spalte(int zahlen, int sterne);
    static const QStringList& spaltenNamen();

    struct TLesung;
    static TLesung lesen(const QByteArray& inhalt);
    // Throws TFehler when the file cannot be read or its header lacks a needed column.
    static TGewinnquoten laden(const QString& pfad);
    // The player's own table in Home when an import wrote one, else the shipped table.
    static QString pfad(const TOrte& orte);
    static QString eigenerPfad(const TOrte& orte);

    // Merges the lines of CSV text into the table at zielPfad (the shipped table when none is
    // there yet) and writes it once, atomically, to zielPfad: nothing when nothing changed, and
    // nothing at all when the header lacks a needed column. Throws TFehler on read or write errors.
    static TQuotenBericht importieren(const QByteArray& inhalt, const QString& bisherPfad, const QString& zielPfad);
    // The same for a CSV file into the player's own table of Home. Throws TFehler also when
    // the file cannot be read.
    static TQuotenBericht dateiImportieren(const QString& csvPfad, const TOrte& orte);

    // The report of an import as the player reads it: the counts, then each refused line.
    static QString berichtText(const TQuotenBericht& bericht, const TMeldungen& meldungen);
    static QString grundText(TQuotenGrund grund, const TMeldungen& meldungen);

    TGewinnBetrag betrag(const QDate& datum, const TGewinnklasse& klasse) const;
    std::optional<TZeile> zeile(const QDate& datum) const;
    void setzen(const QDate& datum, const TZeile& zeile) { m_zeilen[datum.toJulianDay()] = zeile; }
    qsizetype anzahl() const { return qsizetype(m_zeilen.size()); }
    QByteArray alsCsv() const;

    // The last draw whose 5+2 column holds the whole jackpot, won or not.
    static QDate jackpotSpalteBis() { return {2026, 2, 17}; }

private:
    std::map<qint64, TZeile> m_zeilen;
};

struct TGewinnquoten::TLesung
{
    TGewinnquoten tabelle;
    QList<TQuotenAblehnung> abgelehnt;
    bool kopfUnvollstaendig = false;
};
