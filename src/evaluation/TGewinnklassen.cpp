#include "evaluation/TGewinnklassen.h"

#include "generator/TSpielregeln.h"

#include <array>
#include <numeric>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using TOrdnung = std::array<std::pair<int, int>, 13>;

// Rank order of each era, highest first (number hits, star hits); a zero pair ends a shorter era.
constexpr TOrdnung Bis2011{
    {{5, 2}, {5, 1}, {5, 0}, {4, 2}, {4, 1}, {4, 0}, {3, 2}, {3, 1}, {2, 2}, {3, 0}, {1, 2}, {2, 1}, {0, 0}}};
constexpr TOrdnung Bis2016{
    {{5, 2}, {5, 1}, {5, 0}, {4, 2}, {4, 1}, {4, 0}, {3, 2}, {2, 2}, {3, 1}, {3, 0}, {1, 2}, {2, 1}, {2, 0}}};
constexpr TOrdnung Seit2016{
    {{5, 2}, {5, 1}, {5, 0}, {4, 2}, {4, 1}, {3, 2}, {4, 0}, {2, 2}, {3, 1}, {3, 0}, {1, 2}, {2, 1}, {2, 0}}};

const TOrdnung& ordnung(int sternMax)
{
    if (sternMax <= 9)
        return Bis2011;
    if (sternMax <= 11)
        return Bis2016;
    return Seit2016;
}

} // namespace

QString TGewinnklasse::name() const
{
    return QString::number(zahlen) + u" + "_s + QString::number(sterne);
}

qint64 TGewinnklassen::binom(int n, int k)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    qint64 wert = 1;
    // Each partial product is itself a binomial coefficient, so the division is exact.
    for (int i = 1; i <= k; ++i)
        wert = wert * (n - k + i) / i;
    return wert;
}

TBruch TGewinnklassen::chance(int zahlen, int sterne, int sternMax)
{
    constexpr int Zahlen = TSpielregeln::ZahlMax;
    const qint64 zaehler =
        binom(5, zahlen) * binom(Zahlen - 5, 5 - zahlen) * binom(2, sterne) * binom(sternMax - 2, 2 - sterne);
    const qint64 nenner = binom(Zahlen, 5) * binom(sternMax, 2);
    if (zaehler == 0 || nenner == 0)
        return {0, 1};
    const qint64 teiler = std::gcd(zaehler, nenner);
    return {zaehler / teiler, nenner / teiler};
}

namespace {

QVector<TGewinnklasse> aufbauen(int sternMax)
{
    QVector<TGewinnklasse> klassen;
    int rang = 0;
    for (const auto& [zahlen, sterne] : ordnung(sternMax)) {
        if (zahlen == 0 && sterne == 0)
            break;
        ++rang;
        klassen.append({rang, zahlen, sterne, TGewinnklassen::chance(zahlen, sterne, sternMax)});
    }
    return klassen;
}

// Built once: the search asks for a class at every row of every draw.
const QVector<TGewinnklasse>& tabelleMit(int sternMax)
{
    static const QVector<TGewinnklasse> neun = aufbauen(9);
    static const QVector<TGewinnklasse> elf = aufbauen(11);
    static const QVector<TGewinnklasse> zwoelf = aufbauen(12);
    return sternMax <= 9 ? neun : (sternMax <= 11 ? elf : zwoelf);
}

} // namespace

QVector<TGewinnklasse> TGewinnklassen::tabelle(const QDate& datum)
{
    return tabelleMit(TSpielregeln::sternMaxAm(datum));
}

std::optional<TGewinnklasse> TGewinnklassen::klasse(const QDate& datum, int zahlen, int sterne)
{
    for (const TGewinnklasse& k : tabelleMit(TSpielregeln::sternMaxAm(datum))) {
        if (k.zahlen == zahlen && k.sterne == sterne)
            return k;
    }
    return std::nullopt;
}
