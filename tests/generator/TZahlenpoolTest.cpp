/*
 * Exercises TZahlenpool, a list of number entries in which repeats raise a number's weight and 0
 * marks an empty position. aufbauen fills it from the history statistics, the last draws and the
 * options, writing progress texts to status panel 1. verdichten closes holes, oben and unten give
 * bands of a diagram axis, dialogVorbereiten shows counts in the number choice dialog, and
 * ListeUebernehmen turns the dialog's weights back into entries. The fixture unchecks a set of
 * options, writes a history whose window covers it, and records the panel texts; tests then set
 * options and last draws, build, and count.
 */
#include "generator/TZahlenpool.h"
#include "base/TDatum.h"
#include "generator/TZahlenwahl.h"
#include "referenz/TTestKern.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// Entries 0 through PoolEnde inclusive; a PoolEnde of -1 gives an empty vector.
std::vector<quint8> eintraege(const TZahlenpool& pool)
{
    std::vector<quint8> e;
    for (int p = 0; p <= pool.PoolEnde(); ++p)
        e.push_back(pool[p]);
    return e;
}

// Entry count per value, with empty positions counted under key 0.
std::map<int, int> anzahlen(const TZahlenpool& pool)
{
    std::map<int, int> c;
    for (int p = 0; p <= pool.PoolEnde(); ++p)
        ++c[pool[p]];
    return c;
}

// Weekly draws from 1 January 2010 on.
QVector<TZiehung> woechentlich(const std::vector<std::array<int, 5>>& zahlen)
{
    QVector<TZiehung> alle;
    QDate tag(2010, 1, 1);
    for (const auto& z : zahlen) {
        // Stars 1 and 2 in every draw, so only the main numbers differ.
        alle.append(ziehung(tag, {z[0], z[1], z[2], z[3], z[4]}, 1, 2));
        tag = tag.addDays(7);
    }
    return alle;
}

class Zahlenpool : public ::testing::Test
{
protected:
    // Unchecks seventeen check boxes. Each time status panel 1 changes, its text is recorded in
    // order, so tests can compare the messages aufbauen writes.
    Zahlenpool()
    {
        TOptionen& o = t.kern().optionen();
        for (int n : {1, 2, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 19, 20, 23, 29, 30})
            o.setCheckBox(n, false);
        QObject::connect(&t.kern().status(), &TStatusLeiste::geaendert, [this](int panel) {
            if (panel == 1)
                meldungen.append(t.kern().status().panel(1));
        });
    }
    TOptionen& o() { return t.kern().optionen(); }
    // The history as the window of the statistics: all of it.
    void historie(const QVector<TZiehung>& alle)
    {
        t.historieSchreiben(alle);
        // Picker 2 lies just before the first draw, so that draw is inside the window; the
        // generator's history cases show that a draw on the start picker itself is left out.
        o().setDateTimePicker(2, alle.first().Datum - 1);
        o().setDateTimePicker(1, alle.last().Datum);
    }
    void aufbauen() { pool.aufbauen(ziehungen); }

    TTestKern t;
    TZahlenpool pool{t.zahlenpool()};
    TLetzteZiehungen ziehungen;
    QStringList meldungen;
};

} // namespace

TEST_F(Zahlenpool, WithoutPreferencesEveryNumberOnceAndOneTwice)
{
    historie(woechentlich({{1, 2, 3, 4, 5}}));
    aufbauen();
    // The empty position at the start takes the last entry, the second 1.
    std::vector<quint8> erwartet{1};
    for (int z = 1; z <= 50; ++z)
        erwartet.push_back(static_cast<quint8>(z));
    EXPECT_EQ(eintraege(pool), erwartet);
    // PoolEnde 50 means 51 entries: position 0 plus the numbers 1 to 50 once each.
    EXPECT_EQ(pool.PoolEnde(), 50);
}

// Check box 15 on with no preference chosen adds nothing, so PoolEnde is -1 and there are no
// distinct numbers.
TEST_F(Zahlenpool, OnlyPreferredNumbersWithoutPreferenceLeavesNoEntry)
{
    historie(woechentlich({{1, 2, 3, 4, 5}}));
    o().setCheckBox(15, true);
    aufbauen();
    EXPECT_EQ(pool.PoolEnde(), -1);
    EXPECT_EQ(pool.verschiedene(), 0);
}

TEST_F(Zahlenpool, OverdueBandsOfTheExample)
{
    // Number j <= 20 was last drawn in draw j of 20: overdue 21 - j; 21-24 sit in the last
    // draw (1); 25-50 were never drawn (21). Range [1, 21]: top band [15, 21], narrow [18, 21].
    std::vector<std::array<int, 5>> zahlen;
    for (int k = 1; k <= 20; ++k)
        zahlen.push_back({k, k + 1, k + 2, k + 3, k + 4});
    historie(woechentlich(zahlen));
    o().setCheckBox(15, true);
    o().setCheckBox(10, true);
    o().setUpDown(13, 30);
    aufbauen();

    // The bands rest on the axis [1, 21], so it is asserted first. They match oben(1, 21, 0.3) =
    // [15, 21] and oben(1, 21, 0.15) = [18, 21] from BandGrenzen.
    const TDiagramm& d = t.kern().diagramm();
    ASSERT_EQ(d.links().minimum, 1);
    ASSERT_EQ(d.links().maximum, 21);
    const auto c = anzahlen(pool);
    for (int zahl = 1; zahl <= 50; ++zahl) {
        const double v = d.Series2()[zahl - 1].y;
        // The wide band gives two entries and the narrow band one more, so a number overdue 18–21
        // ends with three.
        const int erwartet = v >= 18 ? 3 : (v >= 15 ? 2 : 0);
        EXPECT_EQ(c.count(zahl) ? c.at(zahl) : 0, erwartet) << "number " << zahl << " overdue " << v;
    }
    EXPECT_EQ(c.at(5), 2) << "16 lies only in the wide band";
    EXPECT_EQ(c.at(2), 3) << "19 lies in the narrow band too";
    EXPECT_EQ(c.count(7), 0u) << "14 lies below the band";
    // The last figure of each message matches the entries already in the list. It is 0 before the
    // wide band, then 64, from the 32 numbers overdue 15–21 (1–6 and 25–50) at two entries each.
    EXPECT_EQ(meldungen, (QStringList{u"Berechnung der aussehenden Zahlen"_s, u"Min: 15 Max: 21  0"_s,
                                      u"Min: 18  Max: 21  64"_s}));
}

TEST_F(Zahlenpool, RarePairsNeverAddRunsThatDidNotOccur)
{
    // Pair 1-2 three times, 5-6 once, every other pair never: the rare band is (0, Round(0.9) = 1].
    historie(woechentlich({{1, 2, 10, 20, 30}, {1, 2, 10, 20, 30}, {1, 2, 10, 20, 30}, {5, 6, 15, 25, 35}}));
    o().setCheckBox(15, true);
    o().setCheckBox(11, true);
    aufbauen();
    // Only 5 and 6 remain: pairs never drawn count 0, below the band, and 1-2 with three draws
    // lies above it.
    EXPECT_EQ(eintraege(pool), (std::vector<quint8>{5, 6}));
    EXPECT_EQ(meldungen, (QStringList{u"Berechnung der Paarbildung"_s, u"Min: 0  Max: 1  0"_s}));
}

TEST_F(Zahlenpool, FrequentAndRareRunsAppendTheirNumbersInOrder)
{
    // Triple 3-4-5 twice, 40-41-42 once; runs of four: 20-23 once.
    historie(woechentlich({{3, 4, 5, 30, 33}, {3, 4, 5, 30, 33}, {40, 41, 42, 10, 12}, {20, 21, 22, 23, 8}}));
    o().setCheckBox(15, true);
    o().setCheckBox(6, true);  // frequent triples: (Round(2 - 0.6) = 1, 2]
    o().setCheckBox(12, true); // rare triples: (0, Round(0.6) = 1]
    o().setCheckBox(13, true); // rare runs of four over an automatic axis [0, 1]: (0, 0]
    aufbauen();
    // Frequent 3-4-5 comes first, then each rare triple seen once in ascending order: 20-21-22 and
    // 21-22-23 out of the run 20-23, then 40-41-42. The 12 in the message is the entry count
    // reached by then.
    EXPECT_EQ(eintraege(pool), (std::vector<quint8>{3, 4, 5, 20, 21, 22, 21, 22, 23, 40, 41, 42}));
    EXPECT_TRUE(meldungen.contains(u"Min: 0 Max: 0  12"_s)) << "rare runs of four write one blank";
}

TEST_F(Zahlenpool, NeighboursOfTheLastDrawFourTimesEach)
{
    historie(woechentlich({{1, 2, 3, 4, 5}}));
    o().setCheckBox(15, true);
    o().setCheckBox(19, true);
    ziehungen.LetzteZiehung = {{1, 7, 8, 50, 20, 0, 3, 4}};
    aufbauen();
    const auto c = anzahlen(pool);
    // Each neighbour of a last-draw number within 1–50 gets four entries. 1 gives only 2 and 50
    // only 49, 0 and 51 are never added, and 7 and 8 count as each other's neighbours.
    EXPECT_EQ(c, (std::map<int, int>{{2, 4}, {6, 4}, {7, 4}, {8, 4}, {9, 4}, {19, 4}, {21, 4}, {49, 4}}));
    EXPECT_EQ(meldungen.last(), u"Berechnung der Nachbarzahlen der letzten Ziehung"_s);
}

struct TEntfernen
{
    const char* name;
    std::vector<std::pair<int, bool>> haken;  // check box, state
    std::vector<std::pair<int, int>> stellen; // up-down, position
    std::vector<int> fehlend;                 // numbers that must be gone
    std::vector<int> bleibend;                // numbers that must still be there
};

void PrintTo(const TEntfernen& e, std::ostream* aus)
{
    *aus << e.name;
}

class ZahlenpoolEntfernen : public Zahlenpool, public ::testing::WithParamInterface<TEntfernen>
{};

// Three earlier draws are set so each option has numbers to remove. Every number in fehlend must
// have no entry and every number in bleibend at least one.
TEST_P(ZahlenpoolEntfernen, RemovesExactlyWhatTheOptionSays)
{
    historie(woechentlich({{1, 2, 3, 4, 5}}));
    ziehungen.LetzteZiehung = {{5, 12, 19, 33, 44, 0, 3, 9}};
    ziehungen.VorletzteZiehung = {{6, 13, 20, 34, 45, 0, 1, 2}};
    ziehungen.VorvorletzteZiehung = {{7, 14, 21, 35, 46, 0, 1, 2}};
    for (auto [n, an] : GetParam().haken)
        o().setCheckBox(n, an);
    for (auto [n, wert] : GetParam().stellen)
        o().setUpDown(n, wert);
    aufbauen();
    const auto c = anzahlen(pool);
    for (int z : GetParam().fehlend)
        EXPECT_EQ(c.count(z), 0u) << z;
    for (int z : GetParam().bleibend)
        EXPECT_GT(c.count(z), 0u) << z;
    EXPECT_EQ(c.count(0), 0u) << "no hole is left in the list";
}

// LastDrawAtZero and LastDrawAtOneStays differ only in up-down 4: 0 removes the last draw's
// numbers and 1 keeps them. Check box 23 pairs with up-down 11 for the third-last draw. Check box
// 29 removes 1–12, and with 30 also removes the numbers up to 31.
INSTANTIATE_TEST_SUITE_P(
    Optionen, ZahlenpoolEntfernen,
    ::testing::Values(TEntfernen{"LastDrawAtZero", {{4, true}}, {{4, 0}}, {5, 12, 19, 33, 44}, {6, 13, 7, 14}},
                      TEntfernen{"LastDrawAtOneStays", {{4, true}}, {{4, 1}}, {}, {5, 12, 19, 33, 44}},
                      TEntfernen{"LastDrawUnchecked", {{4, false}}, {{4, 0}}, {}, {5, 12, 19, 33, 44}},
                      TEntfernen{"SecondLast", {{5, true}}, {{5, 0}}, {6, 13, 20, 34, 45}, {5, 7}},
                      TEntfernen{"ThirdLast", {{23, true}}, {{11, 0}}, {7, 14, 21, 35, 46}, {5, 6}},
                      TEntfernen{"MonthNumbers", {{29, true}}, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {13, 50}},
                      TEntfernen{"MonthNumbersAndDays", {{29, true}, {30, true}}, {}, {1, 12, 13, 20, 31}, {32, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Zahlenpool, DateNumbersLoseTheirFirstEntryEach)
{
    historie(woechentlich({{1, 2, 3, 4, 5}}));
    o().setCheckBox(19, true); // 7 gets four entries from the neighbours of 6 and 8, and one more below
    o().setCheckBox(30, true);
    ziehungen.LetzteZiehung = {{6, 8, 40, 45, 49, 0, 1, 2}};
    aufbauen();
    const auto c = anzahlen(pool);
    // 7 gets 4 entries from each of its neighbours 6 and 8, plus the one entry every number has
    // with check box 15 off, less the first entry that check box 30 removes.
    EXPECT_EQ(c.at(7), 8 + 1 - 1);
    // 1 has two entries, its own and position 0, and loses one. 2 and 31 lose their only entry, 32
    // lies above the removed range, and 41 has 4 as neighbour of 40 plus its own.
    EXPECT_EQ(c.at(1), 2 - 1);
    EXPECT_EQ(c.count(2), 0u);
    EXPECT_EQ(c.count(31), 0u);
    EXPECT_EQ(c.at(32), 1);
    EXPECT_EQ(c.at(41), 4 + 1);
}

struct TVerdichtung
{
    const char* name;
    std::vector<quint8> vorher;
    std::vector<quint8> nachher;
};

void PrintTo(const TVerdichtung& v, std::ostream* aus)
{
    *aus << v.name;
}

class Verdichtung : public ::testing::TestWithParam<TVerdichtung>
{};

TEST_P(Verdichtung, KeepsEveryEntryAndMovesTheLastIntoEachHole)
{
    std::vector<quint8> pool = GetParam().vorher;
    // verdichten takes the list and its last index and returns the new last index. Only the prefix
    // up to it is compared, and a result of -1 leaves it empty. A hole is filled from the current
    // end, so {0, 5, 6, 7} becomes {7, 5, 6}.
    const int ende = TZahlenpool::verdichten(pool, static_cast<int>(pool.size()) - 1);
    EXPECT_EQ(std::vector<quint8>(pool.begin(), pool.begin() + (ende + 1)), GetParam().nachher);
}

INSTANTIATE_TEST_SUITE_P(
    Listen, Verdichtung,
    ::testing::Values(TVerdichtung{"NoHole", {4, 5, 6}, {4, 5, 6}},
                      TVerdichtung{"HoleAtStart", {0, 5, 6, 7}, {7, 5, 6}},
                      TVerdichtung{"MovedEntryIsAHoleItself", {3, 0, 4, 0}, {3, 4}},
                      // Scanning on to the old end would fill position 2 from the end once more and lose the 2.
                      TVerdichtung{"HolesBeforeTheEnd", {1, 0, 0, 2}, {1, 2}},
                      TVerdichtung{"TrailingHoles", {9, 8, 0, 0, 0}, {9, 8}}, TVerdichtung{"OnlyHoles", {0, 0, 0}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZahlenpoolEcht, DefaultOptionsKeepEveryNumberTheyDoNotRemove)
{
    // With the default options the real history leaves holes near the end of the list; a
    // compaction that runs past the end used to drop 43 and 44 entirely.
    TTestKern t;
    const QVector<TZiehung> alle = echteHistorie();
    t.historieSchreiben(alle);
    t.kern().optionen().setDateTimePicker(2, TDatum::aus(TDatum::Erstziehung));
    t.kern().optionen().setDateTimePicker(1, alle.last().Datum);
    TLetzteZiehungen z;
    for (int i = 1; i <= 8; ++i)
        z.LetzteZiehung[i] = alle.last().Zahlen[i];
    TZahlenpool pool = t.zahlenpool();
    pool.aufbauen(z);
    for (int zahl = 1; zahl <= 50; ++zahl) {
        // Only positions 1–5 are searched, so the values at 6–8 never count as drawn numbers.
        const bool gezogen = std::find(&z.LetzteZiehung[1], &z.LetzteZiehung[1] + 5, zahl) != &z.LetzteZiehung[1] + 5;
        if (gezogen)
            EXPECT_EQ(pool.anzahl(zahl), 0) << zahl << " was in the last draw";
        else
            EXPECT_GE(pool.anzahl(zahl), 1) << zahl << " is excluded by no option";
    }
}

struct TRunden
{
    double min, max, anteil;
    bool oben;
    double Lo, Hi;
};

class BandGrenzen : public ::testing::TestWithParam<TRunden>
{};

// oben keeps max as Hi and sets Lo to max − (max − min) × anteil. unten keeps min as Lo and sets
// Hi to min + (max − min) × anteil. The bound itself is rounded half to even, so 0–5 at 0.3 gives
// 3.5 → 4, whereas rounding the width 1.5 first would give 3.
TEST_P(BandGrenzen, RoundHalfToEven)
{
    const TRunden& r = GetParam();
    const TZahlenpool::TBand b =
        r.oben ? TZahlenpool::oben(r.min, r.max, r.anteil) : TZahlenpool::unten(r.min, r.max, r.anteil);
    EXPECT_EQ(b.Lo, r.Lo);
    EXPECT_EQ(b.Hi, r.Hi);
}

INSTANTIATE_TEST_SUITE_P(Faelle, BandGrenzen,
                         ::testing::Values(TRunden{1, 21, 0.3, true, 15, 21},   // 21 - 6
                                           TRunden{1, 21, 0.15, true, 18, 21},  // 21 - 3
                                           TRunden{11, 16, 0.3, false, 11, 12}, // 12.5 -> 12
                                           TRunden{12, 17, 0.3, false, 12, 14}, // 13.5 -> 14
                                           TRunden{0, 5, 0.3, true, 4, 5},      // 3.5 -> 4
                                           TRunden{0, 15, 0.3, true, 10, 15},   // 10.5 -> 10
                                           TRunden{0, 25, 0.1, false, 0, 2}));  // 2.5 -> 2

// Adds access to the kernel's number choice dialog.
class ZahlenpoolDialog : public Zahlenpool
{
protected:
    TZahlenwahl& wahl() { return t.kern().zahlenwahl(); }
};

TEST_F(ZahlenpoolDialog, ShowsEachNumbersCountAsItsWeight)
{
    historie(woechentlich({{1, 2, 3, 4, 5}}));
    o().setCheckBox(15, true);
    pool.setzen({3, 3, 3, 7, 8});
    wahl().setCheckBox(20, true);
    wahl().setHint(20, u"9"_s);
    pool.dialogVorbereiten();
    // Each number is checked only if it has entries, and its hint shows the count. The stale hint
    // 9 on number 20 becomes 0 with its box unchecked, since 20 is not in the pool.
    for (int zahl = 1; zahl <= 50; ++zahl) {
        const int c = pool.anzahl(zahl);
        EXPECT_EQ(wahl().CheckBox(zahl), c > 0) << zahl;
        EXPECT_EQ(wahl().Hint(zahl), QString::number(c)) << zahl;
    }
    EXPECT_EQ(wahl().Hint(3), u"3"_s);
    EXPECT_TRUE(wahl().BitBtn3Sichtbar());
    EXPECT_FALSE(wahl().BitBtn4Sichtbar());
}

TEST_F(ZahlenpoolDialog, RebuildingUnchangedGivesEveryNumberOneEntryMore)
{
    pool.setzen({3, 3, 3, 7, 8});
    pool.dialogVorbereiten();
    pool.ListeUebernehmen();
    // Weights 3, 1 and 1 come back as 4, 2 and 2 entries after position 0: a weight w yields w + 1
    // entries, giving PoolEnde 8.
    EXPECT_EQ(eintraege(pool), (std::vector<quint8>{0, 3, 3, 3, 3, 7, 7, 8, 8}))
        << "the rebuilt list starts with an empty position";
    EXPECT_EQ(pool.PoolEnde(), 8);
}

struct TGewicht
{
    const char* gewicht;
    int eintraege;
};

class ZahlenpoolGewicht : public ZahlenpoolDialog, public ::testing::WithParamInterface<TGewicht>
{};

TEST_P(ZahlenpoolGewicht, WeightBecomesEntries)
{
    // Only number 10 stays checked. Weights 0 and 1 both give 2 entries, 4 gives 5, 700 gives 701,
    // and a negative weight gives none. PoolEnde equals the count because entries start after
    // position 0.
    for (int zahl = 1; zahl <= 50; ++zahl)
        wahl().setCheckBox(zahl, false);
    wahl().setCheckBox(10, true);
    wahl().setHint(10, QString::fromLatin1(GetParam().gewicht));
    pool.ListeUebernehmen();
    EXPECT_EQ(pool.anzahl(10), GetParam().eintraege);
    EXPECT_EQ(pool.PoolEnde(), GetParam().eintraege);
}

INSTANTIATE_TEST_SUITE_P(Gewichte, ZahlenpoolGewicht,
                         ::testing::Values(TGewicht{"0", 2}, TGewicht{"1", 2}, TGewicht{"4", 5}, TGewicht{"-3", 0},
                                           TGewicht{"700", 701}));

TEST_F(ZahlenpoolDialog, GrowsPastItsPositionsInsteadOfDropping)
{
    for (int zahl = 1; zahl <= 50; ++zahl) {
        wahl().setCheckBox(zahl, true);
        wahl().setHint(zahl, u"20"_s);
    }
    pool.ListeUebernehmen();
    // 50 numbers × (20 + 1) entries = 1050.
    EXPECT_EQ(pool.PoolEnde(), 50 * 21);
    EXPECT_EQ(pool.anzahl(50), 21);
}

TEST_F(ZahlenpoolDialog, AWeightThatIsNoNumberFailsTheRebuild)
{
    pool.setzen({1, 2, 3});
    pool.dialogVorbereiten();
    wahl().setCheckBox(4, true);
    wahl().setHint(4, u"viel"_s);
    // FAIL runs only if ListeUebernehmen returns. The TFehler must carry a text that names the
    // rejected weight.
    try {
        pool.ListeUebernehmen();
        FAIL() << "a weight that is no whole number must not be taken";
    } catch (const TFehler& fehler) {
        EXPECT_EQ(fehler.text(), u"'viel' ist keine gültige ganze Zahl"_s);
    }
}

TEST_F(ZahlenpoolDialog, AbsurdWeightsAreRefusedInsteadOfExhaustingMemory)
{
    wahl().setCheckBox(4, true);
    // A weight of two thousand million must raise TFehler rather than be turned into entries.
    wahl().setHint(4, u"2000000000"_s);
    EXPECT_THROW(pool.ListeUebernehmen(), TFehler);
}
