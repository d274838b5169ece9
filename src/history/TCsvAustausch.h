#pragma once

#include "base/TZiehung.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QVector>

#include <utility>

class IHttp;
class THistorie;
class TMeldungen;
struct THttpAnfrage;

// Why a CSV line was refused.
enum class TCsvGrund {
    KeinZiehungstag,
    ZahlAusserhalb,
    SternAusserhalb,
    ZahlenDoppelt,
    SterneDoppelt,
    DatumUnlesbar,
    FelderAnzahl,
    DatumDoppelt,
    KopfUnvollstaendig,
    DatumVorErster, // before the first draw, 13 February 2004
    DatumNachHeute,
    KeineZahl
};

struct TCsvAblehnung
{
    TCsvAblehnung() = default;
    TCsvAblehnung(int zeile, TCsvGrund grund, int sternMax = 0, QString text = {}, QString feld = {},
                  QString feldText = {})
        : zeile(zeile), grund(grund), sternMax(sternMax), text(std::move(text)), feld(std::move(feld)),
          feldText(std::move(feldText))
    {}

    int zeile = 0; // line number in the file, from 1
    TCsvGrund grund{};
    int sternMax = 0; // the star range in force on the line's date, for the text
    QString text;     // the line as it stands, unprintable characters escaped (TTextZeilen::sichtbar)
    QString feld;     // the column of a field that is no number ("n3"), and its text (escaped too)
    QString feldText;
};

// The draws a CSV file holds, and the lines refused on the way.
struct TCsvLesung
{
    QVector<TZiehung> ziehungen;
    QList<TCsvAblehnung> abgelehnt;
    bool kopfUnvollstaendig = false; // a header that lacks a needed column: nothing is read
};

// What an import did to the history.
struct TImportBericht
{
    int hinzugefuegt = 0;
    int ersetzt = 0;
    int unveraendert = 0;
    QList<TCsvAblehnung> abgelehnt;
};

// Exchange of the draw history with CSV files: columns date,n1,n2,n3,n4,n5,s1,s2
// (ISO dates or dd.mm.yyyy; any column order given by a header; ',' or ';' between fields).
// Every line is checked against the game rules in force on its date.
class TCsvAustausch
{
public:
    // `heute`: no draw dated later is taken.
    static TCsvLesung lesen(const QByteArray& inhalt, const QDate& heute = QDate::currentDate());
    // Merges the read draws into the history by date: a stored date is replaced only when its
    // values differ; the result stays in date order.
    static TImportBericht zusammenfuehren(QVector<TZiehung>& historie, const TCsvLesung& lesung);
    // Merges the draws of CSV text and writes the history once, atomically (nothing when
    // nothing changed: a failed import into a Home without a history leaves none), holding
    // the history's lock from the read to the write so that no other process writes in
    // between. Throws TFehler when the history cannot be read or written, is damaged (until
    // it is repaired), or another process holds it for too long.
    static TImportBericht inhaltImportieren(const QByteArray& inhalt, THistorie& historie);
    // The same for a CSV file. Throws TFehler also when the file cannot be read.
    static TImportBericht importieren(const QString& csvPfad, THistorie& historie);

    // The largest results file fetched from an address: the real one is about 60 kB.
    static constexpr qint64 MaxGroesse = 4 * 1024 * 1024;
    // A results file is many times a draw reply: it gets a minute, not the services' 5 s.
    static constexpr int Frist = 60'000;
    // The text has the form of an address ("scheme://…") rather than of a file name.
    static bool istAdresse(const QString& text);
    // Fetches a CSV file from an http or https address (the request's proxy, the size limit
    // MaxGroesse). Throws TFehler with the player's text when the address is none of these,
    // the fetch fails, or the file is too large.
    static QByteArray holen(IHttp& http, THttpAnfrage anfrage, const TMeldungen& meldungen);
    // Fetches and merges, as a file is merged; nothing is written when the fetch fails.
    static TImportBericht adresseImportieren(IHttp& http, const THttpAnfrage& anfrage, THistorie& historie,
                                             const TMeldungen& meldungen);

    static QByteArray exportText(const QVector<TZiehung>& ziehungen);
    // Writes every record, oldest first, to a new or a regular file that is none of the
    // program's own files in `home` (TExportZiel); returns how many.
    static int exportieren(THistorie& historie, const QString& csvPfad, const QString& home);

    // The field readers every CSV file of the program shares: a field without its blanks
    // and quotes, and a date as ISO or as German day.month.year.
    static QString ohneAnfuehrung(QString feld);
    static QDate datumAus(const QString& text);

    static QString grundText(const TCsvAblehnung& ablehnung, const TMeldungen& meldungen);
    static QString berichtText(const TImportBericht& bericht, const TMeldungen& meldungen);
};
