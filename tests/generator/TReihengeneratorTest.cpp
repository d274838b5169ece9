/*
 * Exercises TReihengenerator. Versuch draws a sorted row from a pool and applies the acceptance
 * rules. Reihentest and the two history checks judge a row written in directly, Sternwahl chooses
 * two stars and counts its passes in Lauf, and statusZeile formats the row. The fixture gives
 * every test a TTestKern with one option baseline and a star history. A test then sets options,
 * last draws and earlier rows, calls beginnen to hand pool and rows to the generator, and inspects
 * Reihe and the kernel's fields. Tables of named cases cover the rules, star choice, history
 * windows and status texts.
 */
#include "generator/TReihengenerator.h"
#include "base/TDatum.h"
#include "generator/TZahlenpool.h"
#include "referenz/TTestKern.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Eleven weekly draws since 2017: stars 1-10 twice each, 11 and 12 once, both in the last
// draw. Overdue values: 1 and 2 are 6, 3 and 4 are 5 … 11 and 12 are 1.
QVector<TZiehung> sternHistorie()
{
    const int sterne[11][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 8},  {9, 10}, {1, 2},
                               {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}};
    QVector<TZiehung> alle;
    for (int k = 0; k < 11; ++k)
        alle.append(
            ziehung(QDate(2017, 1, 3).addDays(7 * k), {40 + k % 3, 44, 45, 46, 47}, sterne[k][0], sterne[k][1]));
    return alle;
}

using TEinstellung = std::function<void(TOptionen&, TLetzteZiehungen&)>;

// Members are built in declaration order, t first, so pool and gen are taken from the kernel
// before the constructor body changes any option.
class Reihengenerator : public ::testing::Test
{
protected:
    // Every check box that a case below switches on starts unchecked here. Up-downs 1 and 2, both
    // radio groups and the maximum of up-down 6 get values that single cases override where
    // needed.
    explicit Reihengenerator(const TSpielregeln& regeln = TSpielregeln::aktuell()) : t(regeln)
    {
        TOptionen& o = t.kern().optionen();
        for (int n : {3, 4, 5, 8, 9, 16, 17, 18, 22, 23, 24, 25, 26, 27, 28, 31})
            o.setCheckBox(n, false);
        o.setUpDown(1, 21);
        o.setUpDown(2, 239);
        o.setRadioGroup(1, 1);
        o.setRadioGroup(2, 1);
        o.setUpDownMax(6, 7);
        // A budget of a million passes keeps star choice from running out in ordinary tests. Lauf
        // starts at 0 because the Sternwahl cases compare the passes counted from here.
        t.kern().felder().LaufMax = 1000000;
        t.kern().felder().Lauf = 0;
        historie(sternHistorie());
    }
    TOptionen& o() { return t.kern().optionen(); }
    TFormFelder& f() { return t.kern().felder(); }
    // Picker 2 gets the first draw date of TDatum and picker 1 the date of the last draw given. A
    // test that replaces the history calls this again so the window follows it.
    void historie(const QVector<TZiehung>& alle)
    {
        t.historieSchreiben(alle);
        o().setDateTimePicker(2, TDatum::aus(TDatum::Erstziehung));
        o().setDateTimePicker(1, alle.last().Datum);
    }
    // Hands ziehungen and schein to the generator, so every test fills them first. Options still
    // take effect after this call, as the check box 31 tests show.
    void beginnen(const std::vector<quint8>& eintraege)
    {
        pool.setzen(eintraege);
        gen.beginnen(pool, ziehungen, schein);
    }
    // Earlier row r becomes a bit mask with bit z set for each number z, so {11, 12, 13, 14, 15}
    // sets bits 11 to 15; numbers up to 50 fit in 64 bits.
    void zeile(int r, std::initializer_list<int> zahlen)
    {
        quint64 m = 0;
        for (int z : zahlen)
            m |= quint64(1) << z;
        schein[r] = m;
    }
    // Writes a candidate straight into the generator's row, with numbers at positions 1–5 and
    // stars at 6 and 7. Tests that call Reihentest or the history checks use it to skip the draw.
    void reihe(std::initializer_list<int> zahlen, int s1, int s2)
    {
        int i = 1;
        for (int z : zahlen)
            gen.Reihe[i++] = static_cast<quint8>(z);
        gen.Reihe[6] = static_cast<quint8>(s1);
        gen.Reihe[7] = static_cast<quint8>(s2);
    }
    // Only the five numbers; the stars at positions 6 and 7 are left out.
    std::vector<int> zahlen() const { return {gen.Reihe[1], gen.Reihe[2], gen.Reihe[3], gen.Reihe[4], gen.Reihe[5]}; }

    TTestKern t;
    TZahlenpool pool{t.zahlenpool()};
    TReihengenerator gen{t.reihengenerator()};
    TLetzteZiehungen ziehungen;
    // Twelve earlier rows indexed 1 to 12, value-initialised to empty masks, so a row no test sets
    // shares no number with any candidate.
    TFeld<quint64, 1, 12> schein{};
};

} // namespace

// Three of the eight entries are 3. Each attempt checks that the repeated entry never puts the
// same number twice in one row, and over 300 attempts all six distinct values must turn up. leeren
// clears the row between attempts.
TEST_F(Reihengenerator, NumbersComeFromThePoolOnceEachAndSorted)
{
    beginnen({3, 3, 3, 7, 8, 9, 10, 12});
    std::set<int> gesehen;
    for (int versuch = 0; versuch < 300; ++versuch) {
        ASSERT_TRUE(gen.Versuch(1, true));
        const std::vector<int> z = zahlen();
        EXPECT_TRUE(std::is_sorted(z.begin(), z.end()));
        EXPECT_EQ(std::set<int>(z.begin(), z.end()).size(), 5u) << "a number drawn twice is drawn again";
        for (int zahl : z) {
            EXPECT_TRUE(std::set<int>({3, 7, 8, 9, 10, 12}).count(zahl)) << zahl;
            gesehen.insert(zahl);
        }
        gen.leeren();
    }
    EXPECT_EQ(gesehen.size(), 6u);
}

// Entries of 0 are empty positions. Four of the nine entries are 0, yet every row is exactly 5 to
// 9, the only five numbers left.
TEST_F(Reihengenerator, AnEmptyPositionIsDrawnAgain)
{
    beginnen({0, 0, 0, 0, 5, 6, 7, 8, 9});
    for (int versuch = 0; versuch < 50; ++versuch) {
        ASSERT_TRUE(gen.Versuch(1, true));
        EXPECT_EQ(zahlen(), (std::vector<int>{5, 6, 7, 8, 9}));
        gen.leeren();
    }
}

// One accept-or-reject case. zahlen is the pool, einstellen sets options and last draws before the
// pool is handed over, angenommen is the expected result of Versuch, and r is the row passed to
// it.
struct TReihenFall
{
    const char* name;
    std::vector<quint8> zahlen;
    TEinstellung einstellen;
    bool angenommen;
    int r = 1;
};

// Lets googletest print a case by its name in failure messages.
void PrintTo(const TReihenFall& f, std::ostream* aus)
{
    *aus << f.name;
}

class Reihenregeln : public Reihengenerator, public ::testing::WithParamInterface<TReihenFall>
{};

// Every case starts with earlier rows 1 (11–15) and 2 (16–20). Each pool holds exactly five
// distinct numbers, so the candidate is fixed and only the rule under test decides.
TEST_P(Reihenregeln, AcceptOrReject)
{
    const TReihenFall& fall = GetParam();
    fall.einstellen(o(), ziehungen);
    zeile(1, {11, 12, 13, 14, 15});
    zeile(2, {16, 17, 18, 19, 20});
    beginnen(fall.zahlen);
    EXPECT_EQ(gen.Versuch(fall.r, true), fall.angenommen);
    if (!fall.angenommen) {
        EXPECT_EQ(gen.Reihe, (TFeld<quint8, 1, 7>{})) << "a rejected row is cleared, stars included";
    }
}

namespace {

// Returns a setter for check boxes and up-downs. The initializer lists are copied into vectors
// because the lambda runs after haken has returned, when the lists' arrays no longer exist.
TEinstellung haken(std::initializer_list<std::pair<int, bool>> k, std::initializer_list<std::pair<int, int>> u = {})
{
    std::vector<std::pair<int, bool>> kv(k);
    std::vector<std::pair<int, int>> uv(u);
    return [kv, uv](TOptionen& o, TLetzteZiehungen&) {
        for (auto [n, an] : kv)
            o.setCheckBox(n, an);
        for (auto [n, wert] : uv)
            o.setUpDown(n, wert);
    };
}

// Enables check box 4 with limit grenze on up-down 4 and sets the last draw to 5, 12, 19, 33, 44
// at positions 1–5. TwoOfTheLastDraw shares 5 and 12 with it and is rejected at limit 1, while
// OneOfTheLastDraw shares only 5 and passes.
TEinstellung letzteZiehung(int grenze)
{
    return [grenze](TOptionen& o, TLetzteZiehungen& z) {
        o.setCheckBox(4, true);
        o.setUpDown(4, grenze);
        z.LetzteZiehung = {{5, 12, 19, 33, 44, 0, 3, 9}};
    };
}

} // namespace

// Case names become test names, so they must stay unique and made of letters. CrossSumAtTheLimit
// sums to 1 + 2 + 3 + 4 + 40 = 50, the value of up-down 1, and is accepted, whereas 15 and 240
// fall outside 50 and 200. EnoughEven has three even numbers against up-down 15 at 3, and
// TooFewEven has two.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Reihenregeln,
    ::testing::Values(
        TReihenFall{"PairMissing", {4, 9, 17, 30, 41}, haken({{8, true}}), false},
        TReihenFall{"PairPresent", {4, 5, 17, 30, 41}, haken({{8, true}}), true},
        TReihenFall{"RunOfThree", {10, 11, 12, 30, 41}, haken({{18, true}}), false},
        TReihenFall{"TwoPairs", {10, 11, 30, 31, 41}, haken({{18, true}}), true},
        TReihenFall{"PairAtTheEnd", {3, 20, 33, 47, 48}, haken({{18, true}}), true},
        TReihenFall{"CrossSumTooLow", {1, 2, 3, 4, 5}, haken({}, {{1, 50}, {2, 200}}), false},
        TReihenFall{"CrossSumAtTheLimit", {1, 2, 3, 4, 40}, haken({}, {{1, 50}, {2, 200}}), true},
        TReihenFall{"CrossSumTooHigh", {46, 47, 48, 49, 50}, haken({}, {{1, 50}, {2, 200}}), false},
        TReihenFall{"TwoOfTheLastDraw", {5, 12, 20, 30, 40}, letzteZiehung(1), false},
        TReihenFall{"OneOfTheLastDraw", {5, 20, 21, 30, 40}, letzteZiehung(1), true},
        // Rows 11-15 and 16-20 before: the candidate shares 3 with the first and 2 with the second.
        TReihenFall{"OneEarlierRowCloseEnough", {11, 12, 13, 16, 17}, haken({{3, true}}, {{3, 2}}), true, 3},
        TReihenFall{
            "EveryEarlierRowWithinTheLimits", {11, 12, 13, 16, 17}, haken({{27, true}}, {{3, 2}, {9, 0}}), false, 3},
        TReihenFall{"SharesTooMuchWithEveryRow", {11, 12, 13, 16, 17}, haken({{3, true}}, {{3, 1}, {9, 0}}), false, 3},
        TReihenFall{"SharesNothing", {21, 22, 23, 24, 25}, haken({{24, true}}, {{9, 1}}), false, 3},
        TReihenFall{"SharesWithOneRow", {11, 22, 23, 24, 25}, haken({{24, true}}, {{9, 1}}), true, 3},
        TReihenFall{"OnlyTheRowsBefore", {11, 12, 13, 14, 15}, haken({{27, true}}, {{3, 2}, {9, 0}}), true, 1},
        TReihenFall{"EnoughEven", {2, 4, 6, 7, 9}, haken({{25, true}}, {{15, 3}}), true},
        TReihenFall{"TooFewEven", {2, 4, 7, 9, 11}, haken({{25, true}}, {{15, 3}}), false},
        TReihenFall{"TooFewOdd", {2, 4, 6, 7, 9}, haken({{26, true}}, {{16, 3}}), false}),
    [](const auto& info) { return std::string(info.param.name); });

// Star 9 is the value letzteZiehung puts at position 8 of the last draw. After a failing check,
// Gewinn reports the hits that made it fail.
TEST_F(Reihengenerator, StarsOfTheLastDrawCountWithCheckBox31)
{
    letzteZiehung(1)(o(), ziehungen);
    beginnen({1, 2, 3, 4, 5});
    reihe({5, 20, 21, 30, 40}, 9, 11);
    EXPECT_TRUE(gen.Reihentest());
    EXPECT_EQ(f().Gewinn, 0) << "each later step starts again from 0";
    o().setCheckBox(31, true);
    EXPECT_FALSE(gen.Reihentest()) << "with the star 9 the row has two hits, no longer one";
    EXPECT_EQ(f().Gewinn, 2);
    EXPECT_TRUE(f().Zusatz);
    EXPECT_FALSE(f().Super);
}

// Seven values for primzahlen and the count expected. Only the first six are counted, so in {2, 4,
// 6, 8, 10, 3, 11} the primes 2 and 3 give 2 and the trailing 11 is ignored. Likewise {43, 47, 2,
// 3, 5, 11, 2} gives 6, not 7.
struct TPrimFall
{
    std::array<quint8, 7> werte;
    int primzahlen;
};

class Primzahlen : public ::testing::TestWithParam<TPrimFall>
{};

TEST_P(Primzahlen, CountsTheFirstSixArguments)
{
    const auto& w = GetParam().werte;
    EXPECT_EQ(TReihengenerator::primzahlen(w[0], w[1], w[2], w[3], w[4], w[5], w[6]), GetParam().primzahlen);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Primzahlen,
                         ::testing::Values(TPrimFall{{2, 4, 6, 8, 10, 3, 11}, 2}, TPrimFall{{2, 4, 6, 8, 10, 4, 5}, 1},
                                           TPrimFall{{1, 9, 15, 49, 50, 12, 7}, 0},
                                           TPrimFall{{43, 47, 2, 3, 5, 11, 2}, 6}));

// The five numbers and the first star feed the count, with up-down 10 at 2. Stars 3 and 7 add the
// prime 3 to the 2 and pass. Stars 4 and 5 leave only the 2 and fail, although 5 is prime.
TEST_F(Reihengenerator, PrimesCountTheFirstStarOnly)
{
    o().setCheckBox(22, true);
    o().setUpDown(10, 2);
    beginnen({1, 2, 3, 4, 5});
    reihe({2, 4, 6, 8, 10}, 3, 7);
    EXPECT_TRUE(gen.Reihentest());
    reihe({2, 4, 6, 8, 10}, 4, 5);
    EXPECT_FALSE(gen.Reihentest());
}

// One star-choice case: art1 and art2 go to radio groups 1 and 2, and k1 and k2 to up-downs 19 and
// 20. s1 and s2 are the expected stars at positions 6 and 7, and laeufe is the passes counted in
// Lauf.
struct TSternFall
{
    const char* name;
    int art1, art2;
    int k1, k2; // 0: CheckBox16/17 unchecked
    int s1, s2;
    int laeufe;
};

void PrintTo(const TSternFall& f, std::ostream* aus)
{
    *aus << f.name;
}

class Sternwahl : public Reihengenerator, public ::testing::WithParamInterface<TSternFall>
{};

TEST_P(Sternwahl, ChoosesAndCountsItsPasses)
{
    const TSternFall& fall = GetParam();
    o().setRadioGroup(1, fall.art1);
    o().setRadioGroup(2, fall.art2);
    o().setCheckBox(16, fall.k1 > 0);
    o().setCheckBox(17, fall.k2 > 0);
    o().setUpDown(19, std::max(fall.k1, 1));
    o().setUpDown(20, std::max(fall.k2, 1));
    beginnen({1, 2, 3, 4, 5});
    gen.Sternwahl();
    EXPECT_EQ(gen.Reihe[6], fall.s1);
    EXPECT_EQ(gen.Reihe[7], fall.s2);
    // In these cases each star takes one pass plus one for every candidate it has to skip, which
    // is why the plain cases end at 2.
    EXPECT_EQ(f().Lauf, fall.laeufe);
}

// Counts: 11 and 12 once, every other star twice; overdue: 1 and 2 longest (6), 11 and 12 in
// the last draw (1).
INSTANTIATE_TEST_SUITE_P(
    Faelle, Sternwahl,
    ::testing::Values(TSternFall{"RarestTieGoesToTheHighest", 1, 1, 0, 0, 11, 12, 2},
                      TSternFall{"MostOverdueFirstTieHighestSecondLowest", 2, 2, 0, 0, 1, 2, 2},
                      // 12 and then 11 were drawn in the last draw: three passes for the first star.
                      TSternFall{"FirstStarNotFromTheLastDraw", 1, 1, 1, 0, 9, 10, 4},
                      TSternFall{"SecondStarNotFromTheLastDraw", 1, 1, 0, 1, 10, 12, 3},
                      // The first star 2 takes overdue 0; the lowest of the rest with 6 is 1.
                      TSternFall{"SecondMostOverdueSkipsTheFirst", 2, 2, 0, 3, 1, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Reihengenerator, StarTiesBetweenTheRarestAndTheMostOverdue)
{
    // Stars 4 and 10 never drawn (count 0, overdue 5 like 1 and 2): the rarest first star is
    // 10, not 4; then the most overdue second star is the lowest of 1, 2, 4: 1.
    const int sterne[5][2] = {{1, 2}, {3, 5}, {6, 7}, {8, 9}, {11, 12}};
    QVector<TZiehung> alle;
    for (int k = 0; k < 5; ++k)
        alle.append(ziehung(QDate(2018, 3, 2).addDays(7 * k), {1, 2, 3, 4, 5}, sterne[k][0], sterne[k][1]));
    historie(alle);
    o().setRadioGroup(1, 1);
    o().setRadioGroup(2, 2);
    beginnen({1, 2, 3, 4, 5});
    gen.Sternwahl();
    // The lower star comes first: 10 was chosen first and 1 second, yet position 6 holds 1.
    EXPECT_EQ(gen.Reihe[6], 1);
    EXPECT_EQ(gen.Reihe[7], 10);
}

TEST_F(Reihengenerator, AChoiceThatCannotSucceedEndsWhenTheBudgetIsPassed)
{
    // Before the first draw every star is overdue 0: CheckBox16 excludes them all in turn.
    o().setDateTimePicker(1, TDatum::aus(QDate(2016, 1, 5)));
    o().setCheckBox(16, true);
    f().LaufMax = 100;
    beginnen({1, 2, 3, 4, 5});
    gen.Sternwahl();
    // Lauf ends one past the budget of 100, and both stars stay 0, so a choice that fails writes
    // nothing into the row.
    EXPECT_EQ(f().Lauf, 101);
    EXPECT_EQ(gen.Reihe[6], 0);
    EXPECT_EQ(gen.Reihe[7], 0);
}

// The parameter is the star maximum, 11 or 12. Each run builds its own kernel with the matching
// rules instead of the fixture, with both radio groups at 0.
class ZufallsSterne : public ::testing::TestWithParam<int>
{};

TEST_P(ZufallsSterne, DrawnFromTheStarRangeOfTheRules)
{
    const int sternMax = GetParam();
    TTestKern t(sternMax == 11 ? TSpielregeln::elfSterne() : TSpielregeln::aktuell());
    t.historieSchreiben(sternHistorie());
    TOptionen& o = t.kern().optionen();
    o.setRadioGroup(1, 0);
    o.setRadioGroup(2, 0);
    o.setDateTimePicker(1, sternHistorie().last().Datum);
    t.kern().felder().LaufMax = 1000000;
    TZahlenpool pool = t.zahlenpool();
    pool.setzen({1, 2, 3, 4, 5});
    TReihengenerator gen = t.reihengenerator();
    gen.beginnen(pool, {}, {});
    for (int versuch = 0; versuch < 20; ++versuch) {
        // A copy of the kernel's random generator replays the draws Sternwahl should make: the
        // first star from 1 to sternMax, then redraws until the second differs. Equal stars and an
        // equal Zufallsstand afterwards show that Sternwahl consumes exactly these draws.
        TZufall erwartet = t.kern().zufall();
        const int s1 = erwartet.Random(sternMax) + 1;
        int s2 = 0;
        // s2 starts at 0, so at least one draw is made.
        while (s2 == 0 || s2 == s1)
            s2 = erwartet.Random(sternMax) + 1;
        gen.Sternwahl();
        EXPECT_EQ(gen.Reihe[6], std::min(s1, s2));
        EXPECT_EQ(gen.Reihe[7], std::max(s1, s2));
        EXPECT_EQ(t.kern().zufall().Zufallsstand, erwartet.Zufallsstand);
    }
}

INSTANTIATE_TEST_SUITE_P(Regeln, ZufallsSterne, ::testing::Values(11, 12));

// datum is when the draw equal to the row took place. dreier chooses dreierodervierer over
// Secheroderfuenfer, and bestanden is the expected result.
struct THistorienFall
{
    const char* name;
    QDate datum; // of the draw equal to the row
    bool dreier; // dreierodervierer, else Secheroderfuenfer
    bool bestanden;
};

void PrintTo(const THistorienFall& f, std::ostream* aus)
{
    *aus << f.name;
}

class Historientest : public Reihengenerator, public ::testing::WithParamInterface<THistorienFall>
{};

// The history holds an early draw of 1–5, the draw equal to the row at fall.datum, one draw inside
// the window sharing nothing with the row, and an equal draw after picker 1 that lies outside. A
// failing check stops at the equal draw with its 5 hits.
TEST_P(Historientest, ComparesTheDrawsOfItsWindowOnly)
{
    const THistorienFall& fall = GetParam();
    // The end date 1 March 2016 with m = 20: the window starts after 26 May 2015.
    const QVector<TZiehung> alle{
        ziehung(QDate(2014, 6, 6), {1, 2, 3, 4, 5}, 1, 2), ziehung(fall.datum, {7, 14, 21, 28, 35}, 3, 4),
        ziehung(QDate(2016, 2, 26), {40, 41, 42, 43, 44}, 5, 6), ziehung(QDate(2016, 4, 1), {7, 14, 21, 28, 35}, 5, 6)};
    t.historieSchreiben(alle);
    o().setDateTimePicker(2, TDatum::aus(QDate(2014, 6, 6)));
    o().setDateTimePicker(1, TDatum::aus(QDate(2016, 3, 1)));
    o().setUpDown(17, 3);
    o().setUpDown(18, 20);
    o().setUpDown(6, 5);
    beginnen({1, 2, 3, 4, 5});
    reihe({7, 14, 21, 28, 35}, 3, 9);
    // A marker value: dreierodervierer must leave aktDatum alone, while Secheroderfuenfer sets it
    // to the start picker.
    f().aktDatum = 12345;
    const bool ergebnis = fall.dreier ? gen.dreierodervierer() : gen.Secheroderfuenfer();
    EXPECT_EQ(ergebnis, fall.bestanden);
    // The current draw is the one compared last: the 5-er, or the last draw of the window.
    const QDate zuletzt = fall.bestanden ? QDate(2016, 2, 26) : fall.datum;
    EXPECT_EQ(TDatum::nach(f().Datum1), zuletzt);
    EXPECT_EQ(f().Gewinn, fall.bestanden ? 0 : 5);
    EXPECT_EQ(f().dfb, TDatum::aus(QDate(2016, 3, 1)));
    EXPECT_EQ(f().aktDatum, fall.dreier ? 12345 : TDatum::aus(QDate(2014, 6, 6))) << "only the history test moves it";
}

// The two checks bound their windows differently. dreierodervierer misses a draw on its window's
// first day but sees one a day later. Secheroderfuenfer reaches back to picker 2 but skips a draw
// on that very day.
INSTANTIATE_TEST_SUITE_P(Faelle, Historientest,
                         ::testing::Values(THistorienFall{"RecentStartDayIsOutside", QDate(2015, 5, 26), true, true},
                                           THistorienFall{"RecentDayAfterTheStart", QDate(2015, 5, 27), true, false},
                                           THistorienFall{"HistoryWholeWindow", QDate(2015, 5, 26), false, false},
                                           THistorienFall{"HistoryStartDayIsOutside", QDate(2014, 6, 6), false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first draw shares all five numbers and star 3 with the row, the second four numbers and star
// 9. With check box 31 the first draw already gives 6 hits against up-down 6 at 6, and the check
// stops there, as Datum1 shows.
TEST_F(Reihengenerator, HistoryTestCountsStarsWithCheckBox31)
{
    const QVector<TZiehung> alle{ziehung(QDate(2016, 2, 2), {7, 14, 21, 28, 35}, 3, 4),
                                 ziehung(QDate(2016, 2, 5), {7, 14, 21, 28, 36}, 9, 4)};
    historie(alle);
    o().setUpDown(6, 6);
    beginnen({1, 2, 3, 4, 5});
    reihe({7, 14, 21, 28, 35}, 3, 9);
    EXPECT_TRUE(gen.Secheroderfuenfer()) << "without the stars five hits are fewer than six";
    o().setCheckBox(31, true);
    EXPECT_FALSE(gen.Secheroderfuenfer());
    EXPECT_EQ(f().Gewinn, 6);
    EXPECT_TRUE(f().Zusatz);
    EXPECT_EQ(TDatum::nach(f().Datum1), QDate(2016, 2, 2));
}

// Row index and the exact status text expected.
struct TZeilenFall
{
    int r;
    const char* text;
};

class Statuszeile : public Reihengenerator, public ::testing::WithParamInterface<TZeilenFall>
{};

// The pool holds exactly the row's five numbers, summing to 3 + 7 + 8 + 9 + 10 = 37. Texts are
// compared verbatim, including spacing that changes with r and the 11 shown for rows 7 and 9.
TEST_P(Statuszeile, ShowsTheRowOfTheAttempt)
{
    beginnen({3, 7, 8, 9, 10});
    ASSERT_TRUE(gen.Versuch(GetParam().r, true));
    EXPECT_EQ(gen.statusZeile(), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Reihen, Statuszeile,
                         ::testing::Values(TZeilenFall{1, "1.Tipp:  3 7  8  9  10  QS: 37"},
                                           TZeilenFall{2, "2.Tipp:  3 7  8  9  10   QS: 37"},
                                           TZeilenFall{3, "3.Tipp:  3 7  8  9  10    QS: 37"},
                                           TZeilenFall{4, "4.Tipp:  3 7  8  9  10   QS: 37"},
                                           TZeilenFall{5, "5.Tipp:  3 7  8  9  10  QS: 37"},
                                           TZeilenFall{7, "7.Tipp:  3 7  8  9  10  11  QS: 37"},
                                           TZeilenFall{9, "9.Tipp:  3 7  8  9  10  11  QS: 37"},
                                           TZeilenFall{12, "12.Tipp:  3 7  8  9  10  QS: 37"}));
