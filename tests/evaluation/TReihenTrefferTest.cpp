#include "evaluation/TReihenTreffer.h"
#include "evaluation/TGewinnBilanz.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {

using TReihe = std::array<std::optional<int>, 7>;

struct TTrefferFall
{
    const char* name;
    TReihe reihe;
    int zahlen;
    int sterne;
    bool vollstaendig;
    int rang; // 0: no class
};

class ReihenTreffer : public ::testing::TestWithParam<TTrefferFall>
{};

// Draw of 12 Sep 2026 (stars 1-12): 3 5 7 20 44, stars 2 and 9.
TEST_P(ReihenTreffer, CountsEveryDrawnValueOnce)
{
    const TTrefferFall& f = GetParam();
    const TReihenTreffer t = TReihenTreffer::zaehlen(f.reihe, {3, 5, 7, 20, 44, 2, 9});
    EXPECT_EQ(t.zahlen, f.zahlen);
    EXPECT_EQ(t.sterne, f.sterne);
    EXPECT_EQ(t.vollstaendig, f.vollstaendig);
    const TReihenGewinn g = TReihenGewinn::bewerten(QDate(2026, 9, 15), t, nullptr);
    EXPECT_EQ(g.klasse ? g.klasse->rang : 0, f.rang);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ReihenTreffer,
    ::testing::Values(TTrefferFall{"Dreier_mit_einem_Stern", {3, 5, 7, 12, 13, 9, 1}, 3, 1, true, 9},
                      TTrefferFall{"Jackpot", {3, 5, 7, 20, 44, 9, 2}, 5, 2, true, 1},
                      // A repeated number meets its drawn number once: no jackpot for 7 7 7 7 7.
                      TTrefferFall{"Wiederholte_Zahl", {7, 7, 7, 7, 7, 2, 9}, 1, 2, true, 11},
                      TTrefferFall{"Wiederholte_Zahl_zwei_Treffer", {3, 3, 5, 5, 5, 1, 4}, 2, 0, true, 13},
                      TTrefferFall{"Wiederholter_Stern", {3, 5, 30, 31, 32, 9, 9}, 2, 1, true, 12},
                      TTrefferFall{"Nur_Sterne", {1, 10, 11, 12, 13, 2, 9}, 0, 2, true, 0},
                      TTrefferFall{"Leere_Reihe", {}, 0, 0, false, 0},
                      // A row with an empty cell cannot be played: it has no class, and as in the
                      // sheet check the empty cell ends the counting (only the drawn 3 was matched).
                      TTrefferFall{"Teilweise_gefuellt", {3, 5, 7, std::nullopt, 44, 2, 9}, 1, 0, false, 0},
                      TTrefferFall{"Ohne_zweiten_Stern", {3, 5, 7, 20, 1, 2, std::nullopt}, 4, 1, false, 0}),
    [](const ::testing::TestParamInfo<TTrefferFall>& info) { return std::string(info.param.name); });

TEST(ReihenTreffer, TwoPlusZeroWinsOnlyFromMay2011)
{
    const TReihenTreffer t = TReihenTreffer::zaehlen({3, 5, 10, 11, 12, 1, 4}, {3, 5, 7, 20, 44, 2, 9});
    EXPECT_FALSE(TReihenGewinn::bewerten(QDate(2011, 5, 6), t, nullptr).klasse.has_value());
    const auto klasse = TReihenGewinn::bewerten(QDate(2011, 5, 10), t, nullptr).klasse;
    ASSERT_TRUE(klasse.has_value());
    EXPECT_EQ(klasse->rang, 13);
}

TEST(Betrag, IsWrittenInPoundsAndPence)
{
    EXPECT_EQ(betragText(0), QStringLiteral("£0.00"));
    EXPECT_EQ(betragText(1280), QStringLiteral("£12.80"));
    EXPECT_EQ(betragText(123456789), QStringLiteral("£1,234,567.89"));
    EXPECT_EQ(betragText(-250), QStringLiteral("-£2.50"));
}

} // namespace
