#include "evaluation/TScheinpruefung.h"
#include "referenz/TTestKern.h"

#include "base/TDatum.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TReihe = std::array<const char16_t*, 7>;

// A sheet checked against the draw 3 5 7 20 44, stars 2 and 9.
class Komplettcheck : public ::testing::Test
{
protected:
    Komplettcheck()
    {
        const int zahl[8] = {3, 5, 7, 20, 44, 0, 2, 9};
        for (int i = 1; i <= 8; ++i)
            f().Zahl[i] = zahl[i - 1];
        f().sortieren = true;
    }
    TFormFelder& f() { return t.kern().felder(); }
    TTippSchein& schein() { return t.kern().schein(); }
    void reihe(int r, const TReihe& texte)
    {
        for (int s = 0; s < 7; ++s)
            schein().setZelle(r, s, QString::fromUtf16(texte[static_cast<size_t>(s)]));
    }
    QStringList zellen(int r)
    {
        QStringList z;
        for (int s = 0; s < 7; ++s)
            z.append(schein().zelle(r, s));
        return z;
    }
    int statistikSumme()
    {
        int summe = 0;
        for (int h = 0; h <= 7; ++h)
            for (int s = 0; s <= 2; ++s)
                summe += f().Statistik[h][s];
        return summe;
    }
    TTestKern t;
};

TEST_F(Komplettcheck, WorkedExample)
{
    reihe(1, {u"7", u"12", u"3", u"44", u"5", u"9", u"2"});
    t.kern().pruefung().Komplettcheck();

    EXPECT_EQ(zellen(1), (QStringList{u"3"_s, u"5"_s, u"7"_s, u"12"_s, u"44"_s, u"9"_s, u"2"_s}));
    EXPECT_EQ(schein().reihe(1).quersumme, u"71"_s);
    const TZellFarbe L = TZellFarbe::Limette, W = TZellFarbe::Fenster;
    const std::array<TZellFarbe, 7> farben{L, L, L, W, L, L, L};
    EXPECT_EQ(schein().reihe(1).farben, farben);
    EXPECT_EQ(schein().reihe(1).trefferText, u"4 + S1 + S2"_s);
    EXPECT_TRUE(schein().reihe(1).trefferRot);
    EXPECT_EQ(f().Statistik[4][2], 1);
    EXPECT_EQ(statistikSumme(), 1) << "the eleven empty rows are not counted";
    ASSERT_EQ(t.fakes().klang.gespielt.size(), 1);
    // The shipped sound, found beside the program, not in the working directory.
    EXPECT_EQ(t.fakes().klang.gespielt.first(), t.kern().orte().mitgeliefert(u"yippee.wav"_s));
    EXPECT_TRUE(QFileInfo(t.fakes().klang.gespielt.first()).isFile())
        << "the build writes yippee.wav beside the program";
}

struct TTrefferFall
{
    const char* name;
    TReihe reihe;
    const char16_t* text;
    bool rot;
    int gewinn;
    int sterne;
    std::array<bool, 2> sternLimette;
};

class Treffertext : public Komplettcheck, public ::testing::WithParamInterface<TTrefferFall>
{};

TEST_P(Treffertext, ShowsHitsWinsAndCountsTheClass)
{
    const TTrefferFall& fall = GetParam();
    reihe(6, fall.reihe);
    t.kern().pruefung().Komplettcheck();
    EXPECT_EQ(schein().reihe(6).trefferText, QString::fromUtf16(fall.text));
    EXPECT_EQ(schein().reihe(6).trefferRot, fall.rot);
    EXPECT_EQ(t.fakes().klang.gespielt.size(), fall.rot ? 1 : 0) << "a winning row plays the sound";
    EXPECT_EQ(f().Statistik[fall.gewinn][fall.sterne], 1);
    EXPECT_EQ(schein().farbe(6, TTippSchein::S1) == TZellFarbe::Limette, fall.sternLimette[0]);
    EXPECT_EQ(schein().farbe(6, TTippSchein::S2) == TZellFarbe::Limette, fall.sternLimette[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Treffertext,
    ::testing::Values(
        TTrefferFall{"OneNumberBothStars",
                     {u"3", u"10", u"11", u"12", u"13", u"2", u"9"},
                     u"1 + S1 + S2",
                     true,
                     1,
                     2,
                     {true, true}},
        TTrefferFall{
            "OneNumberOneStar", {u"3", u"10", u"11", u"12", u"13", u"1", u"9"}, u"1 + S2", false, 1, 1, {false, true}},
        TTrefferFall{"OneNumberFirstStar",
                     {u"3", u"10", u"11", u"12", u"13", u"2", u"1"},
                     u"1 + S1",
                     false,
                     1,
                     1,
                     {true, false}},
        TTrefferFall{
            "TwoNumbersNoStar", {u"3", u"5", u"10", u"11", u"12", u"1", u"4"}, u"2", true, 2, 0, {false, false}},
        TTrefferFall{"Nothing", {u"1", u"2", u"4", u"6", u"8", u"1", u"3"}, u"0", false, 0, 0, {false, false}},
        // A row of five 7s with stars 2 2: one number and one star, no jackpot.
        TTrefferFall{"RepeatedNumberAndStarCountOnce",
                     {u"7", u"7", u"7", u"7", u"7", u"2", u"2"},
                     u"1 + S1",
                     false,
                     1,
                     1,
                     {true, false}},
        TTrefferFall{"FiveNumbers", {u"44", u"20", u"7", u"5", u"3", u"1", u"3"}, u"5", true, 5, 0, {false, false}},
        // An empty second star: S1 only counts against the first drawn star, " + S2" never appears.
        TTrefferFall{"EmptyStarTwoMatchingFirstDrawn",
                     {u"3", u"5", u"10", u"11", u"12", u"2", u""},
                     u"2 + S1",
                     true,
                     2,
                     1,
                     {true, false}},
        TTrefferFall{"EmptyStarTwoMatchingSecondDrawn",
                     {u"3", u"5", u"10", u"11", u"12", u"9", u""},
                     u"2",
                     true,
                     2,
                     0,
                     {false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Komplettcheck, RowWithAnEmptyNumberIsShownUncheckedAndTheOthersAreChecked)
{
    reihe(2, {u"44", u"5", u"", u"7", u"3", u"2", u"9"});
    schein().setQuersumme(2, u"99"_s);
    schein().setTreffer(2, u"3"_s, true);
    for (int s = 0; s < 7; ++s)
        schein().setFarbe(2, s, TZellFarbe::Limette);
    reihe(3, {u"20", u"3", u"1", u"2", u"4", u"5", u"6"});

    t.kern().pruefung().Komplettcheck();

    EXPECT_EQ(zellen(2), (QStringList{u"44"_s, u"5"_s, QString(), u"7"_s, u"3"_s, u"2"_s, u"9"_s})) << "not sorted";
    EXPECT_EQ(schein().reihe(2).trefferText, QString());
    EXPECT_EQ(schein().reihe(2).quersumme, u"99"_s) << "the cross sum keeps its previous text";
    for (int s = 0; s < 7; ++s)
        EXPECT_EQ(schein().farbe(2, s), TZellFarbe::Fenster) << "cell " << s;
    EXPECT_EQ(zellen(3).mid(0, 5), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"20"_s}));
    EXPECT_EQ(schein().reihe(3).trefferText, u"2"_s);
    EXPECT_EQ(statistikSumme(), 1) << "only the readable row is counted";
}

TEST_F(Komplettcheck, WhileSortierenIsOffOnlyStatistikIsCleared)
{
    f().sortieren = false;
    f().Statistik[2][1] = 5;
    f().Statistik[7][0] = 2;
    reihe(1, {u"7", u"12", u"3", u"44", u"5", u"9", u"2"});

    t.kern().pruefung().Komplettcheck();
    t.kern().pruefung().Edit1Exit();

    EXPECT_EQ(statistikSumme(), 0);
    EXPECT_EQ(zellen(1).first(), u"7"_s) << "leaving a cell triggers no check";
    EXPECT_EQ(schein().reihe(1).trefferText, QString());
    EXPECT_TRUE(t.fakes().klang.gespielt.isEmpty());
}

TEST_F(Komplettcheck, LeavingACellChecksTheSheet)
{
    reihe(1, {u"7", u"12", u"3", u"44", u"5", u"9", u"2"});
    t.kern().pruefung().Edit1Exit();
    EXPECT_EQ(schein().reihe(1).trefferText, u"4 + S1 + S2"_s);
}

TEST_F(Komplettcheck, EachWinningRowPlaysTheSoundOnce)
{
    reihe(1, {u"3", u"5", u"1", u"2", u"4", u"1", u"3"});
    reihe(8, {u"7", u"44", u"1", u"2", u"4", u"1", u"3"});
    reihe(12, {u"7", u"1", u"2", u"4", u"6", u"1", u"3"});
    t.kern().pruefung().Komplettcheck();
    EXPECT_EQ(t.fakes().klang.gespielt.size(), 2);
}

TEST_F(Komplettcheck, RepeatedNumbersAreMatchedOneToOne)
{
    // A draw entered by hand may repeat a number, and a loaded row may too: five 3s drawn, five
    // 3s typed are five hits, one for each drawn 3, never more.
    for (int i = 1; i <= 5; ++i)
        f().Zahl[i] = 3;
    reihe(1, {u"3", u"3", u"3", u"3", u"3", u"1", u"4"});
    t.kern().pruefung().Komplettcheck();
    EXPECT_EQ(schein().reihe(1).trefferText, u"5"_s);
    EXPECT_EQ(f().Statistik[5][0], 1);

    t.kern().pruefung().Komplettcheck();
    EXPECT_EQ(f().Statistik[5][0], 1) << "the table is cleared before each check";
    EXPECT_EQ(statistikSumme(), 1);
}

// Typing a row cell by cell from the left: the row stays as typed while the focus moves
// within it, and is sorted once the focus leaves it; the check itself runs each time.
TEST_F(Komplettcheck, TheRowBeingTypedIsSortedOnlyWhenTheFocusLeavesIt)
{
    reihe(11, {u"1", u"7", u"12", u"21", u"45", u"2", u"9"});
    const char16_t* getippt[] = {u"3", u"8", u"21", u"33", u"45"};
    for (int s = 0; s < 5; ++s) {
        schein().setZelle(11, s, QString::fromUtf16(getippt[s]));
        t.kern().pruefung().Edit1Exit(s < 4 ? 11 : 0);
        if (s == 0) {
            EXPECT_EQ(zellen(11).mid(0, 5), (QStringList{u"3"_s, u"7"_s, u"12"_s, u"21"_s, u"45"_s}));
            EXPECT_EQ(schein().reihe(11).trefferText, u"2 + S1 + S2"_s) << "checked, though not sorted";
            EXPECT_EQ(schein().reihe(11).quersumme, u"88"_s);
            EXPECT_EQ(schein().farbe(11, 1), TZellFarbe::Limette) << "the 7 keeps its place and its colour";
        }
    }
    EXPECT_EQ(zellen(11).mid(0, 5), (QStringList{u"3"_s, u"8"_s, u"21"_s, u"33"_s, u"45"_s}));

    reihe(12, {u"30", u"3", u"10", u"11", u"12", u"1", u"4"});
    t.kern().pruefung().Edit1Exit(11);
    EXPECT_EQ(zellen(12).mid(0, 5), (QStringList{u"3"_s, u"10"_s, u"11"_s, u"12"_s, u"30"_s}))
        << "every other row is sorted as before";
}

struct TWiederholungFall
{
    const char* name;
    int spalte;
    const char16_t* vorher; // the cell's text when the player entered it
    const char16_t* getippt;
    bool abgelehnt;
};

class ZelleVerlassen : public Komplettcheck, public ::testing::WithParamInterface<TWiederholungFall>
{};

// Row 4 holds 5 10 15 20 25, stars 3 8.
TEST_P(ZelleVerlassen, ANumberTheRowHoldsAlreadyIsRefused)
{
    const TWiederholungFall& fall = GetParam();
    reihe(4, {u"5", u"10", u"15", u"20", u"25", u"3", u"8"});
    schein().setZelle(4, fall.spalte, QString::fromUtf16(fall.vorher));
    const QString vorher = schein().zelle(4, fall.spalte);
    schein().setZelle(4, fall.spalte, QString::fromUtf16(fall.getippt));

    EXPECT_EQ(t.kern().pruefung().zelleVerlassen(4, fall.spalte, vorher), fall.abgelehnt);

    EXPECT_EQ(schein().zelle(4, fall.spalte), fall.abgelehnt ? vorher : QString::fromUtf16(fall.getippt));
    EXPECT_EQ(t.kern().status().panel(1),
              fall.abgelehnt ? t.kern().Meldung(140).arg(QString::fromUtf16(fall.getippt)).arg(4) : QString());
}

INSTANTIATE_TEST_SUITE_P(Faelle, ZelleVerlassen,
                         ::testing::Values(TWiederholungFall{"NumberTwice", 2, u"15", u"20", true},
                                           TWiederholungFall{"NumberTwiceInAnEmptyCell", 0, u"", u"25", true},
                                           TWiederholungFall{"StarTwice", TTippSchein::S2, u"8", u"3", true},
                                           TWiederholungFall{"NewNumber", 2, u"15", u"16", false},
                                           // A star may equal a number: they are drawn from different balls.
                                           TWiederholungFall{"StarEqualToANumber", TTippSchein::S1, u"3", u"5", false},
                                           // An unchanged cell keeps what a tip file put there, repeat or not.
                                           TWiederholungFall{"UnchangedRepeatFromAFile", 1, u"5", u"5", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// SpeedButton5Click over a history of three draws (Tue 5, Fri 8, Tue 12 April 2016).
class Ziehungswahl : public Komplettcheck
{
protected:
    Ziehungswahl()
    {
        t.historieSchreiben({ziehung(QDate(2016, 4, 5), {1, 2, 3, 4, 5}, 6, 7),
                             ziehung(QDate(2016, 4, 8), {10, 20, 30, 40, 50}, 10, 11),
                             ziehung(QDate(2016, 4, 12), {3, 5, 7, 20, 44}, 2, 9)});
    }
    void waehlen(const QDate& datum)
    {
        ASSERT_TRUE(t.kern().optionen().setDateTimePicker(1, TDatum::aus(datum)));
        t.kern().pruefung().SpeedButton5Click();
    }
    QString label(const QString& name) { return t.kern().oberflaeche().text(name); }
};

struct TWahlFall
{
    const char* name;
    QDate datum;
    int position;
    const char16_t* zeile;
};

class ZiehungswahlFormat : public Ziehungswahl, public ::testing::WithParamInterface<TWahlFall>
{};

TEST_P(ZiehungswahlFormat, SelectsTheFirstDrawOnOrAfterTheDate)
{
    const TWahlFall& fall = GetParam();
    waehlen(fall.datum);
    EXPECT_EQ(f().Position, fall.position);
    EXPECT_EQ(label(u"Label29"_s), QString::fromUtf16(fall.zeile));
    EXPECT_EQ(label(u"Label35"_s), QString::fromUtf16(fall.zeile));
    EXPECT_DOUBLE_EQ(t.kern().optionen().DateTimePicker(1), f().Datum1);
    EXPECT_DOUBLE_EQ(f().aktDatum, TDatum::aus(fall.datum));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZiehungswahlFormat,
    ::testing::Values(
        TWahlFall{"BeforeFirstFormatA", QDate(2016, 4, 1), 0, u"Di 05.04.16     1  2  3  4  5 S:6 S:7"},
        TWahlFall{"OnFirstFormatA", QDate(2016, 4, 5), 0, u"Di 05.04.16     1  2  3  4  5 S:6 S:7"},
        TWahlFall{"BetweenFormatB", QDate(2016, 4, 6), 1, u"Fr 08.04.16    10  20  30  40  50 S:10 S:11"},
        TWahlFall{"OnMiddleFormatB", QDate(2016, 4, 8), 1, u"Fr 08.04.16    10  20  30  40  50 S:10 S:11"},
        TWahlFall{"FoundLastFormatC", QDate(2016, 4, 9), 2, u"Di 12.04.16    3  5  7  20  44   S: 2 S: 9"},
        TWahlFall{"AfterLastFormatC", QDate(2017, 1, 1), 2, u"Di 12.04.16    3  5  7  20  44   S: 2 S: 9"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Ziehungswahl, TakesOverTheDrawAndChecksTheSheet)
{
    reihe(1, {u"7", u"12", u"3", u"44", u"5", u"9", u"2"});
    waehlen(QDate(2016, 4, 10));
    EXPECT_DOUBLE_EQ(f().Datum1, TDatum::aus(QDate(2016, 4, 12)));
    EXPECT_EQ(f().Zahl[5], 44);
    EXPECT_EQ(f().Zahl[8], 9);
    EXPECT_EQ(label(u"Label13"_s), u"Quersumme: 79"_s);
    EXPECT_EQ(schein().reihe(1).trefferText, u"4 + S1 + S2"_s);
}

TEST_F(Ziehungswahl, OneDrawHistoryUsesFormatC)
{
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {10, 20, 30, 40, 50}, 10, 11)});
    waehlen(QDate(2016, 4, 1));
    EXPECT_EQ(f().Position, 0);
    EXPECT_EQ(label(u"Label29"_s), u"Fr 08.04.16    10  20  30  40  50   S: 10 S: 11"_s);
}

TEST_F(Ziehungswahl, EmptyHistoryKeepsTheDrawAndStillChecks)
{
    t.historieSchreiben({});
    f().Datum1 = TDatum::aus(QDate(2016, 4, 12));
    f().Position = 7;
    reihe(1, {u"7", u"12", u"3", u"44", u"5", u"9", u"2"});
    waehlen(QDate(2016, 5, 1));
    EXPECT_EQ(f().Position, 0);
    EXPECT_DOUBLE_EQ(f().Datum1, TDatum::aus(QDate(2016, 4, 12)));
    EXPECT_EQ(f().Zahl[1], 3);
    EXPECT_EQ(schein().reihe(1).trefferText, u"4 + S1 + S2"_s) << "checked against the old draw";
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.isEmpty());
}

TEST_F(Ziehungswahl, MissingHistoryAsksToLoadAndCreatesItEmpty)
{
    QFile::remove(t.kern().zahlenPfad());
    reihe(1, {u"7", u"12", u"3", u"44", u"5", u"9", u"2"});
    waehlen(QDate(2016, 4, 10));
    EXPECT_EQ(t.fakes().dialoge.meldungen, QStringList{u"Lesen Sie zuerst die Daten der Ziehungen ein"_s});
    const QFileInfo datei(t.kern().zahlenPfad());
    EXPECT_TRUE(datei.isFile());
    EXPECT_EQ(datei.size(), 0);
    EXPECT_EQ(schein().zelle(1, 0), u"7"_s) << "no check";
}

} // namespace
