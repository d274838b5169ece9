#pragma once

#include "evaluation/TGewinnBilanz.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class TMeldungen;
class TOptionen;
struct TOrte;

// What the player reads about winnings: the class of a checked row with its amount, the odds
// in its tooltip, the summary of a check, and the money of a back-test. It also keeps the
// prize table, read again only when its file changes.
class TGewinnanzeige
{
public:
    TGewinnanzeige(const TOrte& orte, const TMeldungen& meldungen, const TOptionen& optionen);
    ~TGewinnanzeige();

    // The option text with the price of one row in the table's currency.
    static constexpr const char16_t* PreisName = u"Reihenpreis";
    static constexpr const char16_t* PreisVorgabe = u"2.50";
    // The price per row in pence: "2.50" or "2,50"; an unreadable text counts as the default.
    static qint64 preisAus(const QString& text);
    qint64 preisPence() const;

    // The prize table (the player's own import, else the shipped one); nothing when it
    // cannot be read, and the classes are then shown without amounts.
    const TGewinnquoten* quoten();
    QString quotenPfad() const;
    // Forgets the table read, after an import.
    void vergessen();

    TReihenGewinn bewerten(const QDate& datum, const TReihenTreffer& treffer);

    // "Rang 9 (3 + 1)  £8.00", "Rang 1 (5 + 2)  Jackpot"; empty for a row that wins nothing.
    QString klasseText(const TReihenGewinn& gewinn) const;
    // The tooltip: class, rank within its era and the exact odds.
    QString hinweis(const QDate& datum, const TReihenGewinn& gewinn) const;
    // "2 Gewinne: Rang 9, Rang 12"; empty when no row won.
    QString zusammenfassung(const QList<TReihenGewinn>& gewinne) const;
    // The money lines of a back-test: the hits of every class, then the total against the stake.
    QStringList bilanzZeilen(const TGewinnBilanz& bilanz) const;
    // One line for the status bar: the wins, the total won and the stake.
    QString bilanzKurz(const TGewinnBilanz& bilanz) const;

private:
    const TOrte& m_orte;
    const TMeldungen& m_meldungen;
    const TOptionen& m_optionen;
    std::unique_ptr<TGewinnquoten> m_quoten;
    QString m_quotenPfad;
    QDateTime m_quotenStand;
    qint64 m_quotenGroesse = -1;
};
