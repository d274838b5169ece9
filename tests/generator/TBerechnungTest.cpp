/*
 * Drives the tip calculation through a test kernel whose history, dialogs, clock and per-attempt
 * events are fakes. Each fixture test sets options and locked rows, then presses the calculate
 * button or calls berechnen with a count. It then checks the sheet's rows, the status panel and
 * the fakes' counters, and that the button, the sort flag and the running flag are back at rest.
 * Event hooks fire once per attempt, so tests can press stop or start again at a chosen attempt.
 * Parameterised suites pin the exact counts at which the run relaxes options and restores them,
 * the messages for an empty draw window, and that the final sheet check compares with the draw
 * shown in the header.
 */
#include "generator/TBerechnung.h"
#include "base/TDatum.h"
#include "evaluation/TScheinpruefung.h"
#include "generator/TZahlenwahl.h"
#include "referenz/TTestKern.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Built once, on the first call, and shared by every test; each fixture writes it into its own
// kernel, and several tests read its last draw for dates and hit checks.
const QVector<TZiehung>& historie()
{
    static const QVector<TZiehung> alle = echteHistorie();
    return alle;
}

// Each test gets a fresh kernel holding the full history, a statistics window from the first draw
// to the last draw's date, a fixed random seed and the button in its idle caption.
class Berechnung : public ::testing::Test
{
protected:
    Berechnung()
    {
        t.historieSchreiben(historie());
        // Picker 2 is the window's start and picker 1 its end; the StartAfterTheLastDraw case of
        // OhneZiehungen moves picker 2 past the last draw to get an empty window.
        o().setDateTimePicker(2, TDatum::aus(TDatum::Erstziehung));
        o().setDateTimePicker(1, historie().last().Datum);
        // Keeps UpDown6 at most 5 unless a test raises this maximum; the Lockerung cases with 7
        // let the relaxation raise it to 6.
        o().setUpDownMax(6, 5);
        k().oberflaeche().setText(u"BitBtn4"_s, u"Tipps berechnen"_s);
        k().felder().sortieren = true;
        // A fixed seed makes every run draw the same rows, which the tests with exact attempt and
        // Lauf counts rely on.
        k().zufall().setzen(4711);
    }
    TKern& k() { return t.kern(); }
    TOptionen& o() { return k().optionen(); }
    TTippSchein& schein() { return k().schein(); }
    // Label28Click starts a run when none is under way and stops the current one otherwise; the
    // stop tests press it again from inside an attempt.
    void rechnen() { k().berechnung().Label28Click(); }
    QString knopf() { return k().oberflaeche().text(u"BitBtn4"_s); }

    // True only when every cell of row r, numbers and stars, is empty.
    bool leer(int r)
    {
        for (int s = 0; s < TTipp::Zellen; ++s)
            if (!schein().zelle(r, s).isEmpty())
                return false;
        return true;
    }
    bool voll(int r)
    {
        for (int s = 0; s < TTipp::Zellen; ++s)
            if (schein().zelle(r, s).isEmpty())
                return false;
        return true;
    }
    // Reads only the five number cells; an empty cell reads as 0, and repeated numbers collapse
    // into one element.
    std::set<int> zahlen(int r)
    {
        std::set<int> z;
        for (int s = 0; s < 5; ++s)
            z.insert(schein().zelle(r, s).toInt());
        return z;
    }
    // Writes the values from cell 0 onward and then locks the row; fewer than seven values leave
    // the remaining cells as they were, which ALockedRowThatIsNotAllNumbersEndsTheRunCleanly uses.
    void sperren(int r, std::initializer_list<int> zellen)
    {
        int s = 0;
        for (int z : zellen)
            schein().setZelle(r, s++, QString::number(z));
        schein().setGesperrt(r, true);
    }
    // The pool holds exactly these numbers, through the number dialog's "&Rechnen".
    void nurZahlen(std::set<int> erlaubt)
    {
        // Option 20 makes the press show the number dialog before any attempt.
        o().setCheckBox(20, true);
        // The set is captured by value so the hook still holds it after this call returns; at each
        // showing, boxes 1 to 50 are ticked exactly for the allowed numbers, every hint becomes 1,
        // and the dialog answers Rechnen.
        t.fakes().zahlenwahl.beimZeigen = [this, erlaubt] {
            for (int z = 1; z <= 50; ++z) {
                k().zahlenwahl().setCheckBox(z, erlaubt.count(z) > 0);
                k().zahlenwahl().setHint(z, u"1"_s);
            }
            return TDialogErgebnis::Rechnen;
        };
    }
    // Only the overlap rules decide; every other per-row test is off.
    void nurUeberschneidung()
    {
        for (int n : {4, 5, 8, 9, 18, 22, 23, 25, 26, 28})
            o().setCheckBox(n, false);
        o().setUpDown(1, 21);
        o().setUpDown(2, 239);
    }
    void alleTestsAus()
    {
        nurUeberschneidung();
        for (int n : {3, 24, 27})
            o().setCheckBox(n, false);
    }
    // The rest state every run must leave, whether it finished, used up its budget, was stopped,
    // was cancelled or threw: idle caption, sheet sorting back on, running flag off and the
    // calculation inactive.
    void wirdNichtGestartet()
    {
        EXPECT_EQ(knopf(), u"Tipps berechnen"_s);
        EXPECT_TRUE(k().felder().sortieren) << "the sheet check works again";
        EXPECT_FALSE(k().felder().Berechnunglaeuft);
        EXPECT_FALSE(k().berechnung().aktiv());
    }

    TTestKern t;
};

} // namespace

TEST_F(Berechnung, TipCountSixLeavesTheOtherRowsEmpty)
{
    // With the count at 6, rows 1 to 6 get full tips and a hit text, rows 7 to 12 stay empty with
    // a cross sum of 0, and panel 1 shows message 30, the text of a run that ends normally.
    o().setUpDown(8, 6);
    rechnen();
    for (int r = 1; r <= 6; ++r) {
        EXPECT_TRUE(voll(r)) << r;
        EXPECT_FALSE(schein().reihe(r).trefferText.isEmpty()) << "the sheet was checked at the end";
    }
    for (int r = 7; r <= 12; ++r) {
        EXPECT_TRUE(leer(r)) << r;
        EXPECT_EQ(schein().reihe(r).quersumme, u"0"_s) << r;
    }
    EXPECT_EQ(k().status().panel(1), k().Meldung(30));
    wirdNichtGestartet();
}

// A count handed over directly: the option follows it, since the analysis's report and the
// order read it later, and exactly that many rows are filled, also after a longer run.
TEST_F(Berechnung, AGivenTipCountIsSetAndFillsThatManyRows)
{
    alleTestsAus();
    // Both counts run on the same kernel, so the second run with 2 must also clear rows 3 to 5
    // that the first run filled.
    for (const int anzahl : {5, 2}) {
        SCOPED_TRACE(anzahl);
        k().berechnung().berechnen(anzahl);
        EXPECT_EQ(o().UpDown(8), anzahl);
        for (int r = 1; r <= anzahl; ++r)
            EXPECT_TRUE(voll(r)) << r;
        for (int r = anzahl + 1; r <= 12; ++r)
            EXPECT_TRUE(leer(r)) << r;
        wirdNichtGestartet();
    }
}

// Unlike the button, the call never stops a run under way, and it leaves that run's count alone.
TEST_F(Berechnung, AGivenTipCountDuringARunIsIgnored)
{
    alleTestsAus();
    // The hook gets each attempt's number as it starts; at attempt 2 the run of 6 is under way, so
    // the nested call must change neither the option nor the number of rows filled.
    t.fakes().ereignisse.beiDurchlauf = [this](int n) {
        if (n == 2)
            k().berechnung().berechnen(3);
    };
    k().berechnung().berechnen(6);
    EXPECT_EQ(o().UpDown(8), 6);
    for (int r = 1; r <= 6; ++r)
        EXPECT_TRUE(voll(r)) << r;
    EXPECT_TRUE(leer(7));
    wirdNichtGestartet();
}

TEST_F(Berechnung, ALockedRowIsKeptAndNotComparedWithTheRowsBeforeIt)
{
    // Every row must share a number with each earlier row; row 4 holds none of the pool, so
    // rows 2 and 3 could never be drawn if they were held against it.
    nurUeberschneidung();
    nurZahlen({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    o().setCheckBox(27, true);
    o().setUpDown(3, 5);
    o().setUpDown(9, 1);
    // Three tips are requested, so the run fills rows 1 to 3 and leaves locked row 4 exactly as it
    // was.
    o().setUpDown(8, 3);
    // Row 4 holds 46 to 50, none of them in the pool of 1 to 20, with stars 3 and 4.
    sperren(4, {46, 47, 48, 49, 50, 3, 4});
    rechnen();
    for (int r = 1; r <= 3; ++r)
        EXPECT_TRUE(voll(r)) << r;
    EXPECT_EQ(zahlen(4), (std::set<int>{46, 47, 48, 49, 50}));
    EXPECT_TRUE(schein().Gesperrt(4));
    for (int r = 5; r <= 12; ++r)
        EXPECT_TRUE(leer(r)) << r;
    EXPECT_EQ(k().status().panel(1), k().Meldung(30));
}

TEST_F(Berechnung, EveryLaterRowSharesOneOrTwoWithALockedFirstRow)
{
    nurUeberschneidung();
    o().setCheckBox(27, true);
    o().setUpDown(3, 2);
    o().setUpDown(9, 1);
    o().setUpDown(8, 12);
    // Locked row 1 holds 1 to 5; every other drawn row must contain one or two of them, and at
    // least three rows must come out.
    sperren(1, {1, 2, 3, 4, 5, 1, 2});
    rechnen();
    int gezogen = 0;
    for (int r = 2; r <= 12; ++r) {
        if (leer(r))
            continue;
        ++gezogen;
        std::set<int> gemeinsam;
        for (int z : zahlen(r))
            if (z <= 5)
                gemeinsam.insert(z);
        EXPECT_GE(gemeinsam.size(), 1u) << r;
        EXPECT_LE(gemeinsam.size(), 2u) << r;
    }
    EXPECT_GE(gezogen, 3);
}

TEST_F(Berechnung, ContradictoryOptionsUseUpTheBudget)
{
    // UpDown7 at 1 together with these options makes the run use up its budget: it ends with
    // message 29 after at least 1000 counts of Lauf, fills no unlocked row and leaves locked row 5
    // intact.
    o().setUpDown(7, 1);
    o().setCheckBox(25, true);
    o().setCheckBox(26, true);
    o().setUpDown(15, 3);
    o().setUpDown(16, 3);
    sperren(5, {7, 8, 9, 10, 11, 1, 2});
    rechnen();
    EXPECT_EQ(k().status().panel(1), k().Meldung(29));
    EXPECT_GE(k().felder().Lauf, 1000);
    for (int r = 1; r <= 12; ++r) {
        if (r == 5)
            continue;
        EXPECT_TRUE(leer(r)) << r;
        EXPECT_EQ(schein().reihe(r).quersumme, u"0"_s) << r;
    }
    EXPECT_EQ(zahlen(5), (std::set<int>{7, 8, 9, 10, 11}));
    wirdNichtGestartet();
}

// Each case lists the option changes in the order their signals arrive, each paired with the Lauf
// count at that moment; the whole list is compared, so order and counts must both match.
struct TLockerung
{
    const char* name;
    int gesperrt;                                         // rows locked before the row that can never be found
    int budget;                                           // UpDown7
    int max6;                                             // UpDown6's maximum, as start-up sets it
    std::vector<std::pair<int, std::string>> aenderungen; // Lauf, option = value
};

// Lets gtest print a case by its name.
void PrintTo(const TLockerung& l, std::ostream* aus)
{
    *aus << l.name;
}

class Lockerung : public Berechnung, public ::testing::WithParamInterface<TLockerung>
{};

TEST_P(Lockerung, FiresOnExactCountsAndIsUndoneAtTheEnd)
{
    const TLockerung& fall = GetParam();
    // Locked rows of disjoint numbers and a pool of just those numbers: the next row can never
    // share nothing with all of them. The star choice takes one pass per star, so every
    // attempt costs exactly three counts and starts at 1, 4, 7, ...
    nurUeberschneidung();
    o().setCheckBox(27, true);
    o().setUpDown(3, 0);
    o().setUpDown(9, 0);
    o().setCheckBox(8, true);
    o().setRadioGroup(1, 1);
    o().setRadioGroup(2, 1);
    o().setCheckBox(16, false);
    o().setCheckBox(17, false);
    o().setUpDownMax(6, fall.max6);
    o().setUpDown(4, 0);
    o().setUpDown(5, 1);
    o().setUpDown(6, 5);
    o().setUpDown(7, fall.budget);
    o().setUpDown(8, 12);
    // Locked row r holds 5(r-1)+1 to 5(r-1)+5, so row 1 holds 1 to 5 and row 2 holds 6 to 10; the
    // pool is exactly their union, so the row after them can never be drawn and the run keeps
    // trying until the budget is gone.
    std::set<int> erlaubt;
    for (int r = 1; r <= fall.gesperrt; ++r) {
        const int a = 5 * (r - 1);
        sperren(r, {a + 1, a + 2, a + 3, a + 4, a + 5, 1, 2});
        for (int z = a + 1; z <= a + 5; ++z)
            erlaubt.insert(z);
    }
    nurZahlen(erlaubt);

    // Records every option change while its signal fires, tagged with the current Lauf, so both
    // the relaxation steps and their undoing at the end can be compared with the case's list.
    std::vector<std::pair<int, std::string>> gesehen;
    QObject::connect(&o(), &TOptionen::checkBoxGeaendert, [&](int n) {
        gesehen.push_back({k().felder().Lauf, "CheckBox" + std::to_string(n) + "=" + (o().CheckBox(n) ? "1" : "0")});
    });
    QObject::connect(&o(), &TOptionen::upDownGeaendert, [&](int n) {
        gesehen.push_back({k().felder().Lauf, "UpDown" + std::to_string(n) + "=" + std::to_string(o().UpDown(n))});
    });
    rechnen();
    EXPECT_EQ(gesehen, fall.aenderungen);
    // Message 29 is the end by exhausted budget, as in ContradictoryOptionsUseUpTheBudget.
    EXPECT_EQ(k().status().panel(1), k().Meldung(29));
    // Whatever the relaxation changed is undone, so these options equal the values set before the
    // press.
    EXPECT_TRUE(o().CheckBox(8));
    EXPECT_EQ(o().UpDown(4), 0);
    EXPECT_EQ(o().UpDown(5), 1);
    EXPECT_EQ(o().UpDown(6), 5);
}

// With three counts per attempt starting at 1, attempts start at counts leaving remainder 1 when
// divided by 3: 25 000, 40 000, 31 000 and 46 000 do, while 30 000, 45 000 and 25 500 leave 0 and
// 41 000 leaves 2, and no case expects a change at those.
INSTANTIATE_TEST_SUITE_P(
    Budgets, Lockerung,
    ::testing::Values(
        // 50 000: half-way 25 000 and 40 000 are attempt starts; 30 000 and 45 000 fall inside star choices.
        TLockerung{"Row3Budget50",
                   2,
                   50,
                   7,
                   {{25000, "CheckBox8=0"},
                    {40000, "UpDown5=2"},
                    {40000, "UpDown4=1"},
                    {50001, "CheckBox8=1"},
                    {50001, "UpDown4=0"},
                    {50001, "UpDown5=1"}}},
        TLockerung{"Row8Budget50",
                   7,
                   50,
                   7,
                   {{25000, "CheckBox8=0"}, {40000, "UpDown5=2"}, {50001, "CheckBox8=1"}, {50001, "UpDown5=1"}}},
        // 51 000: 31 000 and 46 000 are attempt starts; 25 500 and 41 000 are not.
        TLockerung{"Row3Budget51",
                   2,
                   51,
                   7,
                   {{31000, "UpDown6=6"},
                    {46000, "UpDown5=3"},
                    {46000, "UpDown4=2"},
                    {51000, "UpDown4=0"},
                    {51000, "UpDown5=1"},
                    {51000, "UpDown6=5"}}},
        TLockerung{"Row8Budget51",
                   7,
                   51,
                   7,
                   {{31000, "UpDown6=6"}, {46000, "UpDown4=2"}, {51000, "UpDown4=0"}, {51000, "UpDown6=5"}}},
        // Without CheckBox31 at start-up UpDown6 cannot go above 5: its rule changes nothing.
        TLockerung{"Row3Budget51UpDown6AtMost5",
                   2,
                   51,
                   5,
                   {{46000, "UpDown5=3"}, {46000, "UpDown4=2"}, {51000, "UpDown4=0"}, {51000, "UpDown5=1"}}},
        // Rows 1 and 2 never relax.
        TLockerung{"Row2Budget50", 1, 50, 7, {{25000, "CheckBox8=0"}, {50001, "CheckBox8=1"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Berechnung, AStopPressEndsTheRunAfterTheAttemptUnderWay)
{
    // Every attempt is accepted: attempt 3 draws row 3, and the stop arrives during it.
    alleTestsAus();
    o().setUpDown(8, 12);
    QString knopfBeimStopp;
    // At attempt 3 the hook presses stop and reads the caption at once; the attempt still draws
    // row 3's numbers but no stars, and no fourth attempt starts.
    t.fakes().ereignisse.beiDurchlauf = [this, &knopfBeimStopp](int n) {
        if (n == 3) {
            k().berechnung().Label28Click();
            knopfBeimStopp = knopf();
        }
    };
    rechnen();
    EXPECT_EQ(knopfBeimStopp, u"Tipps berechnen"_s) << "the caption returns at once";
    EXPECT_EQ(t.fakes().ereignisse.durchlaeufe, 3) << "no attempt starts after the stop";
    EXPECT_TRUE(voll(1));
    EXPECT_TRUE(voll(2));
    for (int s = 0; s < 5; ++s)
        EXPECT_FALSE(schein().zelle(3, s).isEmpty());
    EXPECT_TRUE(schein().zelle(3, TTippSchein::S1).isEmpty()) << "the stopped attempt chose no stars";
    EXPECT_TRUE(schein().zelle(3, TTippSchein::S2).isEmpty());
    for (int r = 4; r <= 12; ++r)
        EXPECT_TRUE(leer(r)) << r;
    EXPECT_EQ(k().status().panel(1), k().Meldung(30));
    wirdNichtGestartet();
}

TEST_F(Berechnung, APressRightAfterTheStopDoesNotStartASecondRun)
{
    alleTestsAus();
    o().setUpDown(8, 12);
    // Stop and a second press within attempt 2: the run still ends after that attempt with only
    // row 1 full, so the second press starts no fresh run.
    t.fakes().ereignisse.beiDurchlauf = [this](int n) {
        if (n == 2) {
            k().berechnung().Label28Click(); // stop
            k().berechnung().Label28Click(); // and start again before the run wound down
        }
    };
    rechnen();
    EXPECT_EQ(t.fakes().ereignisse.durchlaeufe, 2);
    EXPECT_TRUE(voll(1));
    for (int r = 3; r <= 12; ++r)
        EXPECT_TRUE(leer(r)) << r;
    wirdNichtGestartet();
}

TEST_F(Berechnung, ClosingTheNumberDialogOtherwiseEndsWithoutRows)
{
    sperren(2, {3, 13, 23, 33, 43, 5, 6});
    schein().setZelle(7, 0, u"12"_s);
    o().setCheckBox(20, true);
    // The dialog answers Abbruch: it is shown once and no attempt runs; locked row 2 keeps its
    // numbers, while the loose 12 in unlocked row 7 is cleared, unlike in OhneZiehungen.
    t.fakes().zahlenwahl.beimZeigen = [] { return TDialogErgebnis::Abbruch; };
    rechnen();
    EXPECT_EQ(t.fakes().zahlenwahl.gezeigt, 1);
    EXPECT_EQ(t.fakes().ereignisse.durchlaeufe, 0);
    for (int r = 1; r <= 12; ++r) {
        if (r != 2) {
            EXPECT_TRUE(leer(r)) << r;
        }
    }
    EXPECT_EQ(zahlen(2), (std::set<int>{3, 13, 23, 33, 43}));
    wirdNichtGestartet();
}

TEST_F(Berechnung, APoolThatCannotFillARowStopsBeforeTheFirstAttempt)
{
    struct TFall
    {
        std::set<int> zahlen;
        int meldung;
    };
    // An empty pool gives message 80 and four numbers give 81, both before any attempt; both cases
    // run on one kernel, so the first must leave it ready for the second.
    for (const TFall& fall : {TFall{{}, 80}, TFall{{4, 9, 30, 41}, 81}}) {
        nurZahlen(fall.zahlen);
        rechnen();
        EXPECT_EQ(k().status().panel(1), k().Meldung(fall.meldung));
        EXPECT_EQ(t.fakes().ereignisse.durchlaeufe, 0);
        for (int r = 1; r <= 12; ++r)
            EXPECT_TRUE(leer(r)) << r;
        wirdNichtGestartet();
    }
}

TEST_F(Berechnung, NoPreferredNumberLeavesTheListEmpty)
{
    // Turning these boxes off and 15 on leaves no preferred number, which ends with message 80
    // like an empty pool.
    for (int n : {1, 2, 6, 7, 10, 11, 12, 13, 14, 19})
        o().setCheckBox(n, false);
    o().setCheckBox(15, true);
    rechnen();
    EXPECT_EQ(k().status().panel(1), k().Meldung(80));
    EXPECT_EQ(t.fakes().ereignisse.durchlaeufe, 0);
}

TEST_F(Berechnung, ALockedRowThatIsNotAllNumbersEndsTheRunCleanly)
{
    o().setUpDown(8, 12);
    o().setCheckBox(8, true);
    // Only six values, so cell 6 stays empty; once rows 1 and 2 are filled the run reaches row 3,
    // cannot read it and throws TFehler with message 82 and an empty argument.
    sperren(3, {1, 2, 3, 4, 5, 6});
    try {
        rechnen();
        FAIL() << "the locked row cannot be read";
    } catch (const TFehler& fehler) {
        EXPECT_EQ(fehler.text(), k().Meldung(82).arg(QString()));
    }
    EXPECT_TRUE(voll(1));
    EXPECT_TRUE(voll(2));
    EXPECT_TRUE(o().CheckBox(8)) << "the options are restored";
    wirdNichtGestartet();

    // Filling the missing star completes the row, and a second press on the same kernel then ends
    // normally.
    schein().setZelle(3, 6, u"9"_s);
    rechnen();
    EXPECT_EQ(k().status().panel(1), k().Meldung(30)) << "the program is usable afterwards";
}

TEST_F(Berechnung, AnUnreadableHistoryEndsTheRunWithItsError)
{
    QFile::remove(k().zahlenPfad());
    ASSERT_TRUE(QDir().mkpath(k().zahlenPfad())); // a folder where the file should be
    // Drops the loaded history so the press reads the path again and fails on the folder.
    k().historie().verwerfen();
    EXPECT_THROW(rechnen(), TFehler);
    wirdNichtGestartet();
}

TEST_F(Berechnung, StatusShowsTheRowOfAnAttemptWhileItRuns)
{
    // The same budget-exhausting options as ContradictoryOptionsUseUpTheBudget, so the run reaches
    // attempt 70.
    o().setUpDown(7, 1);
    o().setCheckBox(25, true);
    o().setCheckBox(26, true);
    o().setUpDown(15, 3);
    o().setUpDown(16, 3);
    QString waehrend;
    // The 20 ms pause in attempt 1 lets time pass before panel 1 is read at attempt 70, where it
    // must start with the row label and contain the QS field.
    t.fakes().ereignisse.beiDurchlauf = [this, &waehrend](int n) {
        if (n == 1)
            QThread::msleep(20);
        if (n == 70)
            waehrend = k().status().panel(1);
    };
    rechnen();
    EXPECT_TRUE(waehrend.startsWith(u"1.Tipp:  "_s)) << waehrend.toStdString();
    EXPECT_TRUE(waehrend.contains(u"  QS: "_s)) << waehrend.toStdString();
}

namespace {

// Draws, the start of the statistics' window and the end date, and what the calculation says.
struct TFensterFall
{
    const char* name;
    QVector<TZiehung> ziehungen;
    QDate start;
    QDate ende;
    int meldung; // 0: the calculation can start
    QDate von;   // the window the message names
    QDate bis;
};

void PrintTo(const TFensterFall& f, std::ostream* os)
{
    *os << f.name;
}

class Fenster : public ::testing::TestWithParam<TFensterFall>
{};

// Two draws four days apart with disjoint numbers, used as a small history for the window cases.
const TZiehung Freitag = ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2);
const TZiehung Dienstag = ziehung(QDate(2016, 4, 12), {6, 7, 8, 9, 10}, 3, 4);

} // namespace

TEST_P(Fenster, SaysWhyNoCalculationCanStart)
{
    const TFensterFall& fall = GetParam();
    const TMeldungen m;
    // Needs only the draws, the window as TDatum values and the messages; it gives nullopt when
    // the window holds a draw, message 133 when there are no draws, and otherwise message 134
    // naming the start and the draw the end resolves to.
    const auto grund = TBerechnung::ohneZiehungen(fall.ziehungen, TDatum::aus(fall.start), TDatum::aus(fall.ende), m);
    if (fall.meldung == 0) {
        EXPECT_EQ(grund, std::nullopt);
    } else if (fall.meldung == 133) {
        EXPECT_EQ(grund, m.Meldung(133));
    } else {
        EXPECT_EQ(grund, m.Meldung(134).arg(TDatum::kurz(fall.von), TDatum::kurz(fall.bis)));
    }
}

// The end resolves to a draw: past the last draw it takes the last, between draws the next one; in
// EndDrawBeforeTheStart the end of 1 April resolves to the draw of 8 April, before the start of 12
// April, so the message names 12 to 8 April.
INSTANTIATE_TEST_SUITE_P(
    Berechnung, Fenster,
    ::testing::Values(
        TFensterFall{"NoDrawAtAll", {}, QDate(2004, 2, 13), QDate(2016, 4, 12), 133, {}, {}},
        TFensterFall{"OneDrawOnTheStartDay", {Freitag}, QDate(2016, 4, 8), QDate(2016, 4, 8), 0, {}, {}},
        TFensterFall{"StartAfterTheLastDraw",
                     {Freitag, Dienstag},
                     QDate(2016, 4, 13),
                     QDate(2016, 4, 20),
                     134,
                     QDate(2016, 4, 13),
                     QDate(2016, 4, 12)},
        TFensterFall{"EndDrawBeforeTheStart",
                     {Freitag, Dienstag},
                     QDate(2016, 4, 12),
                     QDate(2016, 4, 1),
                     134,
                     QDate(2016, 4, 12),
                     QDate(2016, 4, 8)},
        TFensterFall{
            "EndPastTheLastDrawTakesTheLast", {Freitag, Dienstag}, QDate(2016, 4, 9), QDate(2030, 1, 1), 0, {}, {}},
        TFensterFall{
            "EndBetweenDrawsTakesTheNext", {Freitag, Dienstag}, QDate(2016, 4, 10), QDate(2016, 4, 10), 0, {}, {}}),
    [](const ::testing::TestParamInfo<TFensterFall>& info) { return std::string(info.param.name); });

namespace {

// A history without a draw in the window, and the message the press gives.
struct TLeerFall
{
    const char* name;
    std::function<void(TTestKern&)> vorbereiten;
    int meldung;
};

void PrintTo(const TLeerFall& f, std::ostream* os)
{
    *os << f.name;
}

class OhneZiehungen : public Berechnung, public ::testing::WithParamInterface<TLeerFall>
{};

} // namespace

TEST_P(OhneZiehungen, StopBeforeTheSheetIsTouched)
{
    sperren(2, {3, 13, 23, 33, 43, 5, 6});
    schein().setZelle(7, 0, u"12"_s);
    schein().setZelle(7, TTippSchein::S2, u"12"_s);
    o().setCheckBox(20, true); // the number dialog would come first
    o().setCheckBox(8, true);
    // Read before the press so the test can show the message comes before the sheet, any option or
    // status panel 0 is touched.
    const int upDown6 = o().UpDown(6);
    const QString panel0 = k().status().panel(0);
    GetParam().vorbereiten(t);
    // The NoHistoryFile case has removed the file; the press must not create it again.
    const bool datei = QFileInfo::exists(k().zahlenPfad());

    rechnen();

    QString grund = k().Meldung(GetParam().meldung);
    // For the empty window the message names the start of 4 January 2030 and the last draw's date
    // passed through TDatum::nach.
    if (GetParam().meldung == 134)
        grund = grund.arg(TDatum::kurz(QDate(2030, 1, 4)), TDatum::kurz(TDatum::nach(historie().last().Datum)));
    // The reason appears exactly once as an error dialog and also on status panel 1.
    EXPECT_EQ(t.fakes().dialoge.fehlerTexte, QStringList{grund});
    EXPECT_EQ(k().status().panel(1), grund);
    EXPECT_EQ(k().status().panel(0), panel0);
    EXPECT_EQ(t.fakes().zahlenwahl.gezeigt, 0);
    EXPECT_EQ(t.fakes().ereignisse.durchlaeufe, 0);
    EXPECT_EQ(zahlen(2), (std::set<int>{3, 13, 23, 33, 43}));
    EXPECT_TRUE(schein().Gesperrt(2));
    EXPECT_EQ(schein().zelle(7, 0), u"12"_s) << "an unlocked row is not cleared";
    EXPECT_EQ(schein().zelle(7, TTippSchein::S2), u"12"_s);
    for (int r : {1, 3, 4, 5, 6, 8, 9, 10, 11, 12})
        EXPECT_TRUE(leer(r)) << r;
    EXPECT_TRUE(o().CheckBox(8));
    EXPECT_EQ(o().UpDown(6), upDown6);
    EXPECT_EQ(QFileInfo::exists(k().zahlenPfad()), datei) << "the press creates no history file";
    wirdNichtGestartet();
}

INSTANTIATE_TEST_SUITE_P(
    Berechnung, OhneZiehungen,
    ::testing::Values(
        TLeerFall{"NoHistoryFile", [](TTestKern& t) { QFile::remove(t.kern().zahlenPfad()); }, 133},
        TLeerFall{"AnEmptyHistory", [](TTestKern& t) { t.historieSchreiben({}); }, 133},
        TLeerFall{"StartAfterTheLastDraw",
                  [](TTestKern& t) { t.kern().optionen().setDateTimePicker(2, TDatum::aus(QDate(2030, 1, 4))); }, 134}),
    [](const ::testing::TestParamInfo<TLeerFall>& info) { return std::string(info.param.name); });

namespace {

// The numbers (or the stars) of a draw as a set.
std::set<int> gezogene(const TZiehung& z, int von, int bis)
{
    std::set<int> menge;
    for (int i = von; i <= bis; ++i)
        menge.insert(z.Zahlen[i]);
    return menge;
}

// The hit text of a row against a draw, counted here by hand: each drawn number and star once.
QString trefferGegen(const TZiehung& z, const std::array<QString, 7>& zellen)
{
    // Erasing each match removes it from the set, so a row naming a drawn number twice counts it
    // once; cells 4, 4, 9, 20, 33 against a draw holding 4 and 9 give 2.
    std::set<int> zahlen = gezogene(z, 1, 5);
    int gewinn = 0;
    for (size_t k = 0; k < 5; ++k)
        gewinn += zahlen.erase(zellen[k].toInt()) ? 1 : 0;
    std::set<int> sterne = gezogene(z, 7, 8);
    const bool s1 = sterne.erase(zellen[5].toInt()) > 0;
    const bool s2 = sterne.erase(zellen[6].toInt()) > 0;
    // The result reads like 2 + S1 or 3 + S1 + S2, the form the sheet's trefferText must equal.
    return QString::number(gewinn) + (s1 ? u" + S1"_s : QString()) + (s2 ? u" + S2"_s : QString());
}

struct TKopfFall
{
    const char* name;
    int budget;   // UpDown7
    int stoppBei; // attempt at which the user presses stop; 0: never
};

class HitMarksOfTheShownDraw : public Berechnung, public ::testing::WithParamInterface<TKopfFall>
{};

// The history test of every attempt compares with other draws; the final check must compare
// with the draw at the top of the sheet, however the run ended.
TEST_P(HitMarksOfTheShownDraw, FinalCheckComparesWithTheDrawInTheHeader)
{
    const TKopfFall& fall = GetParam();
    const TZiehung& gezeigt = historie().last();
    o().setUpDown(7, fall.budget);
    o().setCheckBox(9, true);
    o().setUpDown(6, fall.stoppBei || fall.budget == 1 ? 3 : 5);
    // A locked row with two numbers and the first star of the shown draw.
    const std::set<int> zahlenGezeigt = gezogene(gezeigt, 1, 5);
    std::vector<int> andere;
    // The three smallest numbers not in the shown draw, so the locked row shares exactly two
    // numbers with it.
    for (int z = 1; andere.size() < 3; ++z)
        if (!zahlenGezeigt.count(z))
            andere.push_back(z);
    sperren(2, {gezeigt.Zahlen[1], gezeigt.Zahlen[2], andere[0], andere[1], andere[2], gezeigt.Zahlen[7],
                gezeigt.Zahlen[8] == 12 ? 11 : 12});
    if (fall.stoppBei)
        t.fakes().ereignisse.beiDurchlauf = [this, &fall](int n) {
            if (n == fall.stoppBei)
                k().berechnung().Label28Click();
        };

    rechnen();

    // zahl starts at 0 while Zahlen starts at 1, so slot i goes to zahl[i - 1].
    std::array<int, 8> zahl{};
    for (int i = 1; i <= 8; ++i)
        zahl[static_cast<size_t>(i - 1)] = gezeigt.Zahlen[i];
    // ASSERT because if the header showed another draw, every check below would compare with the
    // wrong one.
    ASSERT_EQ(k().oberflaeche().text(u"Label35"_s),
              TScheinpruefung::ziehungsZeile(gezeigt.Datum, zahl, TScheinpruefung::TFormat::C));
    EXPECT_EQ(k().felder().Datum1, gezeigt.Datum) << "the next sheet check compares with the shown draw too";
    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(k().felder().Zahl[i], gezeigt.Zahlen[i]) << i;
    int geprueft = 0;
    for (int r = 1; r <= TTippSchein::Reihen; ++r) {
        if (!voll(r))
            continue;
        ++geprueft;
        const TTipp& reihe = schein().reihe(r);
        // Each full row's hit text and lime marks must match the shown draw, counted here by hand.
        EXPECT_EQ(reihe.trefferText, trefferGegen(gezeigt, reihe.zellen)) << "row " << r;
        for (int s = 0; s < 5; ++s) {
            const bool gezogen = zahlenGezeigt.count(reihe.zellen.at(s).toInt()) > 0;
            EXPECT_EQ(reihe.farben.at(s) == TZellFarbe::Limette, gezogen) << "row " << r << " cell " << s;
        }
    }
    EXPECT_GE(geprueft, 1);
}

// Budget 1 ends by exhaustion, budget 50 with a stop at attempt 40 ends by the user, and budget 50
// without a stop runs to its end; each path must still check against the header draw.
INSTANTIATE_TEST_SUITE_P(Berechnung, HitMarksOfTheShownDraw,
                         ::testing::Values(TKopfFall{"EndedByItsBudget", 1, 0}, TKopfFall{"StoppedByTheUser", 50, 40},
                                           TKopfFall{"RunToItsEnd", 50, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
