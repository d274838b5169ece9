#include "sheet/TTippSchein.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TZellFall
{
    const char* name;
    const char16_t* eingabe;
    int spalte; // 0 a number cell, TTippSchein::S1 / S2 a star cell
    bool elfSterne;
    const char16_t* ergebnis;
};

class Zellpruefung : public ::testing::TestWithParam<TZellFall>
{};

TEST_P(Zellpruefung, CellHoldsPlainDecimalInRangeOrNothing)
{
    const TZellFall& fall = GetParam();
    const TSpielregeln regeln = fall.elfSterne ? TSpielregeln::elfSterne() : TSpielregeln::aktuell();
    TTippSchein schein(regeln);
    schein.setZelle(4, fall.spalte, QString::fromUtf16(fall.eingabe));
    EXPECT_EQ(schein.zelle(4, fall.spalte), QString::fromUtf16(fall.ergebnis));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Zellpruefung,
    ::testing::Values(TZellFall{"LeadingZero", u"07", 0, false, u"7"}, TZellFall{"Fifty", u"50", 0, false, u"50"},
                      TZellFall{"One", u"1", 2, false, u"1"}, TZellFall{"AboveFifty", u"51", 0, false, u""},
                      TZellFall{"Zero", u"0", 0, false, u""}, TZellFall{"Negative", u"-3", 0, false, u""},
                      TZellFall{"Letter", u"x", 0, false, u""}, TZellFall{"Empty", u"", 4, false, u""},
                      TZellFall{"Fraction", u"7.5", 0, false, u""}, TZellFall{"BlanksAround", u" 12 ", 3, false, u"12"},
                      TZellFall{"Overflow", u"99999999999", 0, false, u""},
                      TZellFall{"StarEleven", u"11", TTippSchein::S1, false, u"11"},
                      TZellFall{"StarTwelve", u"12", TTippSchein::S2, false, u"12"},
                      TZellFall{"StarThirteen", u"13", TTippSchein::S1, false, u""},
                      TZellFall{"StarTwelveUnderElevenStarRules", u"12", TTippSchein::S2, true, u""},
                      TZellFall{"StarZero", u"0", TTippSchein::S2, false, u""},
                      TZellFall{"StarFiftyIsNoStar", u"50", TTippSchein::S1, false, u""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TTippSchein, RewritingTheSameTextSignalsNothing)
{
    const TSpielregeln regeln; // the sheet keeps a reference to the rules
    TTippSchein schein(regeln);
    int signale = 0;
    QObject::connect(&schein, &TTippSchein::zelleGeaendert, [&signale] { ++signale; });
    schein.setZelle(1, 0, u"7"_s);
    schein.setZelle(1, 0, u"07"_s); // validates to the same "7"
    EXPECT_EQ(signale, 1);
}

TEST(TTippSchein, ClearingKeepsLockedRowsWithTheirColoursAndLabels)
{
    const TSpielregeln regeln; // the sheet keeps a reference to the rules
    TTippSchein schein(regeln);
    for (int r = 1; r <= TTippSchein::Reihen; ++r) {
        for (int s = 0; s < TTipp::Zellen; ++s) {
            schein.setZelle(r, s, QString::number(s + 1));
            schein.setFarbe(r, s, TZellFarbe::Limette);
        }
        schein.setTreffer(r, u"2 + S1"_s, true);
        schein.setQuersumme(r, u"15"_s);
    }
    schein.Label30Click(2);
    schein.Label30Click(5);
    schein.Label30Click(7);
    schein.Label30Click(7); // a second click unlocks again
    schein.SpeedButton11Click();

    for (int r = 1; r <= TTippSchein::Reihen; ++r) {
        const bool gesperrt = r == 2 || r == 5;
        EXPECT_EQ(schein.Gesperrt(r), gesperrt) << "row " << r;
        EXPECT_EQ(schein.zelle(r, 0).isEmpty(), !gesperrt) << "row " << r;
        EXPECT_EQ(schein.zelle(r, TTippSchein::S2).isEmpty(), !gesperrt) << "row " << r;
        EXPECT_EQ(schein.farbe(r, 3), gesperrt ? TZellFarbe::Limette : TZellFarbe::Fenster) << "row " << r;
        EXPECT_EQ(schein.reihe(r).trefferText.isEmpty(), !gesperrt) << "row " << r;
        EXPECT_EQ(schein.reihe(r).quersumme.isEmpty(), !gesperrt) << "row " << r;
    }
}

} // namespace
