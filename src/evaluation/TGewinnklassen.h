#pragma once

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

// A probability kept exactly: zaehler / nenner, reduced.
struct TBruch
{
    qint64 zaehler = 0;
    qint64 nenner = 1;
    // "1 in x" as the odds are usually told, x rounded to two places.
    double einsZu() const { return zaehler == 0 ? 0.0 : double(nenner) / double(zaehler); }
    friend bool operator==(const TBruch&, const TBruch&) = default;
};

// One winning class of the game: its rank in its era's order (1 = jackpot), the number and
// star hits it needs, and the exact chance of one row to fall into it.
struct TGewinnklasse
{
    int rang = 0;
    int zahlen = 0;
    int sterne = 0;
    TBruch chance;
    // "3 + 1"
    QString name() const;
    friend bool operator==(const TGewinnklasse&, const TGewinnklasse&) = default;
};

// The winning classes of each era of the game rules. Until 6 May 2011 (stars 1-9) there are
// twelve classes, 2 + 0 wins nothing; from 10 May 2011 thirteen. The order within an era is
// the one the lotteries published for it: 4 + 0 ranked above 3 + 2 until September 2016 and
// below it since. The chances follow from the game of the date: 5 of 50 and 2 of 9, 11 or 12.
namespace TGewinnklassen {

// The classes in force on a draw date, in rank order.
QVector<TGewinnklasse> tabelle(const QDate& datum);
// The class of a row with these hits at that date; nothing when the row wins nothing.
std::optional<TGewinnklasse> klasse(const QDate& datum, int zahlen, int sterne);
// The exact chance of a row to hit exactly this many numbers and stars with sternMax stars.
TBruch chance(int zahlen, int sterne, int sternMax);
// n choose k, exact for the small numbers of the game.
qint64 binom(int n, int k);

} // namespace TGewinnklassen
