#include "evaluation/TGewinnanzeige.h"
#include "evaluation/TScheinpruefung.h"
#include "referenz/TTestKern.h"

#include "base/TDatum.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TReihe = std::array<const char16_t*, 7>;

// The sheet checked against a real draw, with the shipped UK prize table.
class GewinnImScheincheck : public ::testing::Test
{
protected:
    void ziehung(const QDate& datum, const std::array<int, 8>& zahl)
    {
        TFormFelder& f = t.kern().felder();
        f.Datum1 = TDatum::aus(datum);
        for (int i = 1; i <= 8; ++i)
            f.Zahl[i] = zahl[size_t(i - 1)];
        f.sortieren = true;
    }
    void reihe(int r, const TReihe& texte)
    {
        for (int s = 0; s < 7; ++s)
            schein().setZelle(r, s, QString::fromUtf16(texte[size_t(s)]));
    }
    TTippSchein& schein() { return t.kern().schein(); }
    TTestKern t;
};

// 3 Jan 2020: 5 15 20 36 47, stars 8 and 12.
TEST_F(GewinnImScheincheck, EachRowShowsItsClassAmountAndOdds)
{
    ziehung(QDate(2020, 1, 3), {5, 15, 20, 36, 47, 0, 8, 12});
    reihe(1, {u"5", u"15", u"20", u"1", u"2", u"8", u"3"});     // 3 + 1
    reihe(2, {u"5", u"15", u"30", u"31", u"32", u"1", u"2"});   // 2 + 0
    reihe(3, {u"20", u"20", u"20", u"20", u"20", u"8", u"12"}); // one number, counted once, both stars
    reihe(4, {u"1", u"2", u"3", u"4", u"6", u"8", u"12"});      // stars only
    reihe(5, {u"5", u"15", u"20", u"36", u"47", u"8", u""});    // no second star: not a playable row
    reihe(6, {u"5", u"15", u"20", u"36", u"47", u"12", u"8"});  // the jackpot
    t.kern().pruefung().Komplettcheck();

    EXPECT_EQ(schein().reihe(1).gewinnklasse, u"Rang 9 (3 + 1)  £11.20"_s);
    EXPECT_TRUE(schein().reihe(1).gewinnHinweis.contains(u"75/52969"_s))
        << schein().reihe(1).gewinnHinweis.toStdString();
    EXPECT_TRUE(schein().reihe(1).gewinnHinweis.contains(u"706.25"_s));
    EXPECT_EQ(schein().reihe(2).gewinnklasse, u"Rang 13 (2 + 0)  £2.80"_s);
    // The drawn 20 is counted once, in the hit label and for the class alike: one number and
    // both stars.
    EXPECT_EQ(schein().reihe(3).trefferText, u"1 + S1 + S2"_s);
    EXPECT_EQ(schein().reihe(3).gewinnklasse, u"Rang 11 (1 + 2)  £9.40"_s);
    EXPECT_EQ(schein().reihe(4).gewinnklasse, QString());
    EXPECT_EQ(schein().reihe(4).gewinnHinweis, QString());
    EXPECT_EQ(schein().reihe(5).trefferText, u"5 + S1"_s);
    EXPECT_EQ(schein().reihe(5).gewinnklasse, QString());
    // Up to Feb 2026 the table's jackpot column is no payout.
    EXPECT_EQ(schein().reihe(6).gewinnklasse, u"Rang 1 (5 + 2)  Jackpot"_s);
    EXPECT_TRUE(schein().reihe(6).gewinnHinweis.contains(u"1/139838160"_s));
    EXPECT_EQ(schein().reihe(7).gewinnklasse, QString()) << "an empty row";

    EXPECT_EQ(t.kern().status().panel(1), u"4 Gewinne: Rang 9, Rang 13, Rang 11, Rang 1"_s);
    const TGewinnBilanz& bilanz = t.kern().pruefung().letzteBilanz();
    EXPECT_EQ(bilanz.reihen, 5) << "rows with all seven cells";
    EXPECT_EQ(bilanz.gewonnen, 1120 + 280 + 940);
    EXPECT_EQ(bilanz.jackpots, 1);
}

// 6 May 2011, the last draw before 2 + 0 became a class: the hit label still says the row
// wins, the class table of the era gives it no class.
TEST_F(GewinnImScheincheck, TwoNumbersBeforeMay2011HaveNoClass)
{
    ziehung(QDate(2011, 5, 6), {11, 16, 20, 22, 28, 0, 4, 9});
    reihe(1, {u"11", u"16", u"1", u"2", u"3", u"1", u"2"});
    reihe(2, {u"11", u"16", u"20", u"2", u"3", u"4", u"1"});
    t.kern().pruefung().Komplettcheck();
    EXPECT_EQ(schein().reihe(1).trefferText, u"2"_s);
    EXPECT_TRUE(schein().reihe(1).trefferRot);
    EXPECT_EQ(schein().reihe(1).gewinnklasse, QString());
    // 3 + 1 ranked 8th then; the table's figure for it that day.
    EXPECT_EQ(schein().reihe(2).gewinnklasse, u"Rang 8 (3 + 1)  £15.50"_s);
    EXPECT_EQ(t.kern().status().panel(1), u"1 Gewinn: Rang 8"_s);
}

// The summary of a check replaces only the summary of an earlier one.
TEST_F(GewinnImScheincheck, SummaryLeavesOtherStatusTextsAlone)
{
    ziehung(QDate(2020, 1, 3), {5, 15, 20, 36, 47, 0, 8, 12});
    reihe(1, {u"5", u"15", u"30", u"31", u"32", u"1", u"2"});
    t.kern().pruefung().Komplettcheck();
    EXPECT_EQ(t.kern().status().panel(1), u"1 Gewinn: Rang 13"_s);

    reihe(1, {u"1", u"2", u"3", u"4", u"6", u"1", u"2"});
    t.kern().pruefung().Komplettcheck();
    EXPECT_EQ(t.kern().status().panel(1), QString()) << "the old summary goes";

    t.kern().status().setPanel(1, u"Tipps wurden neu berechnet"_s);
    t.kern().pruefung().Komplettcheck();
    EXPECT_EQ(t.kern().status().panel(1), u"Tipps wurden neu berechnet"_s);
}

// A repeated number refused on leaving a cell tells the player why; the check that follows in
// the same step keeps that message, and the next check brings the summary back.
TEST_F(GewinnImScheincheck, RefusalOfARepeatedNumberOutlastsTheSummary)
{
    ziehung(QDate(2020, 1, 3), {5, 15, 20, 36, 47, 0, 8, 12});
    reihe(1, {u"5", u"15", u"30", u"31", u"32", u"1", u"2"});
    reihe(2, {u"1", u"2", u"3", u"4", u"6", u"1", u"2"});
    TScheinpruefung& pruefung = t.kern().pruefung();
    pruefung.Komplettcheck();

    schein().setZelle(2, 1, u"6"_s);
    ASSERT_TRUE(pruefung.zelleVerlassen(2, 1, u"2"_s));
    pruefung.Edit1Exit();
    EXPECT_EQ(t.kern().status().panel(1), t.kern().Meldung(140).arg(u"6"_s).arg(2));

    pruefung.Edit1Exit();
    EXPECT_EQ(t.kern().status().panel(1), u"1 Gewinn: Rang 13"_s);
}

// A price that cannot be read counts as the default, so the stake is never zero or negative.
TEST(Reihenpreis, ReadsPoundsWithPointOrComma)
{
    EXPECT_EQ(TGewinnanzeige::preisAus(u"2.50"_s), 250);
    EXPECT_EQ(TGewinnanzeige::preisAus(u" 3,5 "_s), 350);
    EXPECT_EQ(TGewinnanzeige::preisAus(u"0"_s), 250);
    EXPECT_EQ(TGewinnanzeige::preisAus(u"-2"_s), 250);
    EXPECT_EQ(TGewinnanzeige::preisAus(u"zwei"_s), 250);
}

} // namespace
