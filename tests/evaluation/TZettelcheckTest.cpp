#include "evaluation/TScheinpruefung.h"
#include "referenz/TTestKern.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TFall
{
    const char* name;
    std::array<const char16_t*, 7> reihe;
    int gewinn;
    bool zusatz;
    bool super;
};

class Zettelcheck : public ::testing::TestWithParam<TFall>
{};

// Draw 3 5 7 20 44, stars 2 and 9.
TEST_P(Zettelcheck, CountsHitsAsTheSheetShowsThem)
{
    TTestKern t;
    TFormFelder& f = t.kern().felder();
    const int zahl[8] = {3, 5, 7, 20, 44, 0, 2, 9};
    for (int i = 1; i <= 8; ++i)
        f.Zahl[i] = zahl[i - 1];
    std::array<QString, 7> reihe;
    for (size_t i = 0; i < 7; ++i)
        reihe[i] = QString::fromUtf16(GetParam().reihe[i]);
    t.kern().pruefung().Zettelcheck(reihe);
    EXPECT_EQ(f.Gewinn, GetParam().gewinn);
    EXPECT_EQ(f.Zusatz, GetParam().zusatz);
    EXPECT_EQ(f.Super, GetParam().super);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Zettelcheck,
    ::testing::Values(
        TFall{"FourAndBothStars", {u"7", u"12", u"3", u"44", u"5", u"9", u"2"}, 4, true, true},
        TFall{"EmptyRow", {u"", u"", u"", u"", u"", u"", u""}, 0, false, false},
        // An empty first star ends the comparison before any star is counted.
        TFall{"EmptyFirstStar", {u"3", u"5", u"8", u"9", u"10", u"", u"9"}, 2, false, false},
        // An empty second star: S1 only counts against the first drawn star.
        TFall{"EmptySecondStarFirstDrawn", {u"1", u"2", u"4", u"6", u"8", u"2", u""}, 0, true, false},
        TFall{"EmptySecondStarSecondDrawn", {u"1", u"2", u"4", u"6", u"8", u"9", u""}, 0, false, false},
        // A drawn number is matched by one tip number only, a drawn star by one tip star.
        TFall{"RepeatedNumberCountsOnce", {u"3", u"3", u"3", u"3", u"3", u"1", u"1"}, 1, false, false},
        TFall{"TipFileRowWithARepeat", {u"3", u"7", u"7", u"21", u"45", u"1", u"1"}, 2, false, false},
        TFall{"RepeatedStarCountsOnce", {u"1", u"4", u"6", u"8", u"10", u"9", u"9"}, 0, true, false},
        TFall{"RepeatedStarMatchesTheSecondDrawn", {u"1", u"4", u"6", u"8", u"10", u"2", u"2"}, 0, true, false},
        TFall{"StarsCrosswise", {u"1", u"4", u"6", u"8", u"10", u"9", u"2"}, 0, true, true},
        // An empty third cell stops at the first drawn number's third comparison.
        TFall{"EmptyMiddleCell", {u"3", u"5", u"", u"7", u"44", u"2", u"9"}, 1, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Zettelcheck, SetsTrefferPerTipNumber)
{
    TTestKern t;
    TFormFelder& f = t.kern().felder();
    const int zahl[8] = {3, 5, 7, 20, 44, 0, 2, 9};
    for (int i = 1; i <= 8; ++i)
        f.Zahl[i] = zahl[i - 1];
    t.kern().pruefung().Zettelcheck({u"3"_s, u"6"_s, u"7"_s, u"12"_s, u"44"_s, u"1"_s, u"2"_s});
    EXPECT_TRUE(f.Treffer[1]);
    EXPECT_FALSE(f.Treffer[2]);
    EXPECT_TRUE(f.Treffer[3]);
    EXPECT_FALSE(f.Treffer[4]);
    EXPECT_TRUE(f.Treffer[5]);
    EXPECT_EQ(f.Gewinn, 3);
}

// A damaged draw that repeats a number is matched one to one as well: one tip 3 is one hit.
TEST(Zettelcheck, ADrawThatRepeatsANumberMatchesEachTipNumberOnce)
{
    TTestKern t;
    TFormFelder& f = t.kern().felder();
    const int zahl[8] = {3, 3, 7, 20, 44, 0, 2, 2};
    for (int i = 1; i <= 8; ++i)
        f.Zahl[i] = zahl[i - 1];
    t.kern().pruefung().Zettelcheck({u"3"_s, u"6"_s, u"7"_s, u"12"_s, u"43"_s, u"2"_s, u"5"_s});
    EXPECT_EQ(f.Gewinn, 2);
    EXPECT_TRUE(f.Zusatz);
    EXPECT_FALSE(f.Super);
    t.kern().pruefung().Zettelcheck({u"3"_s, u"3"_s, u"7"_s, u"12"_s, u"43"_s, u"2"_s, u"2"_s});
    EXPECT_EQ(f.Gewinn, 3) << "two drawn 3s, two tip 3s";
    EXPECT_TRUE(f.Treffer[2]);
    EXPECT_TRUE(f.Super);
}

} // namespace
