#include "evaluation/TGewinnklassen.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

struct TKlassenFall
{
    int jahr, monat, tag; // a draw date of the era
    int rang;
    int zahlen;
    int sterne;
    qint64 zaehler;
    qint64 nenner;
};

class Gewinnklasse : public ::testing::TestWithParam<TKlassenFall>
{};

TEST_P(Gewinnklasse, HasItsEraRankAndExactOdds)
{
    const TKlassenFall& f = GetParam();
    const QDate datum(f.jahr, f.monat, f.tag);
    const auto k = TGewinnklassen::klasse(datum, f.zahlen, f.sterne);
    ASSERT_TRUE(k.has_value()) << f.zahlen << " + " << f.sterne;
    EXPECT_EQ(k->rang, f.rang);
    EXPECT_EQ(k->chance.zaehler, f.zaehler);
    EXPECT_EQ(k->chance.nenner, f.nenner);
    // The table lists the class at its rank.
    const QVector<TGewinnklasse> tabelle = TGewinnklassen::tabelle(datum);
    ASSERT_GE(tabelle.size(), f.rang);
    EXPECT_EQ(tabelle.at(f.rang - 1), *k);
}

// Stars 1-9 until 6 May 2011: twelve classes, ranked by their odds.
INSTANTIATE_TEST_SUITE_P(
    Bis2011, Gewinnklasse,
    ::testing::Values(TKlassenFall{2011, 5, 6, 1, 5, 2, 1, 76275360}, TKlassenFall{2011, 5, 6, 2, 5, 1, 1, 5448240},
                      TKlassenFall{2011, 5, 6, 3, 5, 0, 1, 3632160}, TKlassenFall{2011, 5, 6, 4, 4, 2, 5, 1695008},
                      TKlassenFall{2011, 5, 6, 5, 4, 1, 5, 121072}, TKlassenFall{2011, 5, 6, 6, 4, 0, 15, 242144},
                      TKlassenFall{2011, 5, 6, 7, 3, 2, 55, 423752}, TKlassenFall{2011, 5, 6, 8, 3, 1, 55, 30268},
                      TKlassenFall{2011, 5, 6, 9, 2, 2, 2365, 1271256}, TKlassenFall{2011, 5, 6, 10, 3, 0, 165, 60536},
                      TKlassenFall{2011, 5, 6, 11, 1, 2, 2365, 242144},
                      TKlassenFall{2004, 2, 13, 12, 2, 1, 2365, 90804}));

// Stars 1-11 from 10 May 2011: 2 + 0 joins; 4 + 0 still ranks above 3 + 2.
INSTANTIATE_TEST_SUITE_P(
    Bis2016, Gewinnklasse,
    ::testing::Values(TKlassenFall{2011, 5, 10, 1, 5, 2, 1, 116531800}, TKlassenFall{2016, 9, 23, 2, 5, 1, 9, 58265900},
                      TKlassenFall{2016, 9, 23, 3, 5, 0, 9, 29132950}, TKlassenFall{2016, 9, 23, 4, 4, 2, 9, 4661272},
                      TKlassenFall{2016, 9, 23, 5, 4, 1, 81, 2330636}, TKlassenFall{2016, 9, 23, 6, 4, 0, 81, 1165318},
                      TKlassenFall{2016, 9, 23, 7, 3, 2, 9, 105938}, TKlassenFall{2016, 9, 23, 8, 2, 2, 129, 105938},
                      TKlassenFall{2016, 9, 23, 9, 3, 1, 81, 52969}, TKlassenFall{2016, 9, 23, 10, 3, 0, 162, 52969},
                      TKlassenFall{2016, 9, 23, 11, 1, 2, 387, 60536}, TKlassenFall{2016, 9, 23, 12, 2, 1, 1161, 52969},
                      TKlassenFall{2011, 5, 10, 13, 2, 0, 2322, 52969}));

// Stars 1-12 from 27 September 2016: 3 + 2 ranks above 4 + 0; the jackpot is 1 in 139,838,160.
INSTANTIATE_TEST_SUITE_P(
    Seit2016, Gewinnklasse,
    ::testing::Values(TKlassenFall{2016, 9, 27, 1, 5, 2, 1, 139838160}, TKlassenFall{2026, 9, 11, 2, 5, 1, 1, 6991908},
                      TKlassenFall{2026, 9, 11, 3, 5, 0, 3, 9322544}, TKlassenFall{2026, 9, 11, 4, 4, 2, 15, 9322544},
                      TKlassenFall{2026, 9, 11, 5, 4, 1, 75, 2330636}, TKlassenFall{2026, 9, 11, 6, 3, 2, 15, 211876},
                      TKlassenFall{2026, 9, 11, 7, 4, 0, 675, 9322544}, TKlassenFall{2026, 9, 11, 8, 2, 2, 215, 211876},
                      TKlassenFall{2026, 9, 11, 9, 3, 1, 75, 52969}, TKlassenFall{2026, 9, 11, 10, 3, 0, 675, 211876},
                      TKlassenFall{2026, 9, 11, 11, 1, 2, 645, 121072},
                      TKlassenFall{2026, 9, 11, 12, 2, 1, 1075, 52969},
                      TKlassenFall{2016, 9, 27, 13, 2, 0, 9675, 211876}));

struct TKeinGewinnFall
{
    int jahr, monat, tag;
    int zahlen;
    int sterne;
};

class KeineGewinnklasse : public ::testing::TestWithParam<TKeinGewinnFall>
{};

TEST_P(KeineGewinnklasse, WinsNothing)
{
    const TKeinGewinnFall& f = GetParam();
    EXPECT_FALSE(TGewinnklassen::klasse(QDate(f.jahr, f.monat, f.tag), f.zahlen, f.sterne).has_value());
}

INSTANTIATE_TEST_SUITE_P(Faelle, KeineGewinnklasse,
                         ::testing::Values(TKeinGewinnFall{2011, 5, 6, 2, 0},  // no match-2 class yet
                                           TKeinGewinnFall{2026, 9, 11, 0, 2}, // stars only
                                           TKeinGewinnFall{2026, 9, 11, 1, 1}, // one number, one star
                                           TKeinGewinnFall{2026, 9, 11, 1, 0}, TKeinGewinnFall{2026, 9, 11, 0, 0},
                                           TKeinGewinnFall{2026, 9, 11, 6, 2}, // impossible hits
                                           TKeinGewinnFall{2026, 9, 11, 5, 3}));

TEST(Gewinnklassen, EveryEraHasItsCountOfClasses)
{
    EXPECT_EQ(TGewinnklassen::tabelle(QDate(2011, 5, 6)).size(), 12);
    EXPECT_EQ(TGewinnklassen::tabelle(QDate(2011, 5, 10)).size(), 13);
    EXPECT_EQ(TGewinnklassen::tabelle(QDate(2016, 9, 27)).size(), 13);
}

TEST(Gewinnklassen, ChancesOfAllHitPairsAddUpToOne)
{
    // Every row falls into exactly one pair of hits: the fractions must sum to 1 exactly.
    for (int sternMax : {9, 11, 12}) {
        qint64 summe = 0;
        const qint64 alle = TGewinnklassen::binom(50, 5) * TGewinnklassen::binom(sternMax, 2);
        for (int z = 0; z <= 5; ++z) {
            for (int s = 0; s <= 2; ++s) {
                const TBruch b = TGewinnklassen::chance(z, s, sternMax);
                ASSERT_EQ(alle % b.nenner, 0) << sternMax;
                summe += b.zaehler * (alle / b.nenner);
            }
        }
        EXPECT_EQ(summe, alle) << sternMax;
    }
}

} // namespace
