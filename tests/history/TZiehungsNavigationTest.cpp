/*
 * Drives the draw navigation through the running core. Each test writes a three-draw history,
 * makes one draw current through the date picker and the check button, then calls previous, next,
 * entry or deletion as button handlers through ausfuehren, whose result is false when the handler
 * reported an error. Afterwards the tests read back the current date, the position, screen labels,
 * the sheet's hit text and the file on disk. The failure cases check that a failed write keeps
 * both the old file and the history already loaded.
 */
#include "history/TZiehungsNavigation.h"
#include "base/TDatum.h"
#include "evaluation/TScheinpruefung.h"
#include "history/TZiehungsDatei.h"
#include "referenz/TTestKern.h"
#include "support/TDateiGrenze.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The dates of the fixture's three draws, in file order at positions 0, 1 and 2.
const QDate Tag1(2016, 4, 5), Tag2(2016, 4, 8), Tag3(2016, 4, 12);

QByteArray bytesVon(const QString& pfad)
{
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// A history of three draws; the current draw is chosen with the picker as the program does.
class Navigation : public ::testing::Test
{
protected:
    Navigation()
    {
        TZiehung dritte = ziehung(Tag3, {3, 5, 7, 20, 44}, 2, 9);
        dritte.Spiel77[1] = 4;
        dritte.Zahlen[6] = 9; // written by another tool
        t.historieSchreiben(
            {ziehung(Tag1, {1, 2, 3, 4, 5}, 6, 7), ziehung(Tag2, {10, 20, 30, 40, 50}, 10, 11), dritte});
        // Sorting is switched on, so entered numbers and sheet rows come out in ascending order,
        // as the entry and browsing tests expect.
        f().sortieren = true;
    }
    TFormFelder& f() { return t.kern().felder(); }
    TZiehungsNavigation& nav() { return t.kern().navigation(); }
    // Sets picker 1 to the date and runs pruefung's check, which makes the draw of that date
    // current; if either step fails, the test stops.
    void waehlen(const QDate& datum)
    {
        ASSERT_TRUE(t.kern().optionen().setDateTimePicker(1, TDatum::aus(datum)));
        ASSERT_TRUE(t.kern().ausfuehren([this] { t.kern().pruefung().SpeedButton5Click(); }));
    }
    // Reads the current draw's date from field Datum1 as a calendar date.
    QDate aktuell() { return TDatum::nach(t.kern().felder().Datum1); }
    QVector<TZiehung> datei() { return TZiehungsDatei(t.kern().zahlenPfad()).lesen(); }
    // The entry dialog answers with this draw (or cancels) and records what it was shown.
    void eingabe(std::optional<TZiehung> antwort)
    {
        // The fake dialog records what it was given in gezeigt and gezeigtSternMax before
        // answering, so a test can check what was shown even after the file has changed.
        t.fakes().ziehungsEingabe.beimZeigen = [this, antwort](const TZiehung& vorgabe, int sternMax) {
            gezeigt = vorgabe;
            gezeigtSternMax = sternMax;
            return antwort;
        };
    }
    // Runs one navigation handler inside the core; a false result means the handler reported an
    // error.
    bool ausfuehren(void (TZiehungsNavigation::*op)())
    {
        return t.kern().ausfuehren([this, op] { (nav().*op)(); });
    }

    TTestKern t;
    TZiehung gezeigt;
    int gezeigtSternMax = 0;
};

TEST_F(Navigation, PreviousStopsAtTheFirstDraw)
{
    waehlen(Tag2);
    ASSERT_TRUE(ausfuehren(&TZiehungsNavigation::SpeedButton6Click));
    EXPECT_EQ(aktuell(), Tag1);
    EXPECT_EQ(f().Position, 0);
    ASSERT_TRUE(ausfuehren(&TZiehungsNavigation::SpeedButton6Click));
    EXPECT_EQ(aktuell(), Tag1);
    EXPECT_EQ(f().Position, 0);
    // Zahl[7] holds the first star of the current draw, which is 6 for the Tag1 draw.
    EXPECT_EQ(f().Zahl[7], 6);
    const TOberflaeche& o = t.kern().oberflaeche();
    EXPECT_EQ(o.text(u"Label29"_s), u"Di 05.04.16    1  2  3  4  5   S: 6 S: 7"_s);
    EXPECT_EQ(o.text(u"Label35"_s), o.text(u"Label29"_s));
    // 1 + 2 + 3 + 4 + 5 = 15.
    EXPECT_EQ(o.text(u"Label13"_s), u"Quersumme: 15"_s);
    // Browsing also moves picker 1 to the new current date.
    EXPECT_EQ(TDatum::nach(t.kern().optionen().DateTimePicker(1)), Tag1);
}

TEST_F(Navigation, NextStopsAtTheLastDraw)
{
    waehlen(Tag2);
    ASSERT_TRUE(ausfuehren(&TZiehungsNavigation::SpeedButton7Click));
    EXPECT_EQ(aktuell(), Tag3);
    EXPECT_EQ(f().Position, 2);
    ASSERT_TRUE(ausfuehren(&TZiehungsNavigation::SpeedButton7Click));
    EXPECT_EQ(aktuell(), Tag3);
    EXPECT_EQ(f().Position, 2) << "stepping past the end stays on the last record";
    EXPECT_EQ(f().Zahl[6], 0) << "next clears the unused slot";
    ASSERT_TRUE(ausfuehren(&TZiehungsNavigation::SpeedButton6Click));
    EXPECT_EQ(aktuell(), Tag2);
}

TEST_F(Navigation, BrowsingChecksTheSheetAgainstTheNewDraw)
{
    waehlen(Tag2);
    // Row 1 holds 44 3 12 7 5 with stars 9 2. Against the Tag3 draw 3 5 7 20 44 with stars 2 9,
    // four numbers match (44, 3, 7, 5) and both stars match, whatever their order.
    const std::array<const char16_t*, 7> texte{u"44", u"3", u"12", u"7", u"5", u"9", u"2"};
    for (int s = 0; s < 7; ++s)
        t.kern().schein().setZelle(1, s, QString::fromUtf16(texte[static_cast<size_t>(s)]));
    ASSERT_TRUE(ausfuehren(&TZiehungsNavigation::SpeedButton7Click));
    EXPECT_EQ(t.kern().schein().reihe(1).trefferText, u"4 + S1 + S2"_s);
    // After the step, cell 0 reads 3, the smallest of the row's numbers, which is where sorting
    // puts it.
    EXPECT_EQ(t.kern().schein().zelle(1, 0), u"3"_s);
}

TEST_F(Navigation, EmptyHistoryLeavesTheCurrentDrawUnchanged)
{
    waehlen(Tag2);
    // The file is emptied after the draw was chosen, so each step finds no record to move to.
    t.historieSchreiben({});
    const TOberflaeche& o = t.kern().oberflaeche();
    const QString zeile = o.text(u"Label29"_s);
    for (auto op : {&TZiehungsNavigation::SpeedButton6Click, &TZiehungsNavigation::SpeedButton7Click}) {
        ASSERT_TRUE(ausfuehren(op));
        EXPECT_EQ(aktuell(), Tag2);
        EXPECT_EQ(f().Zahl[1], 10);
        EXPECT_EQ(o.text(u"Label29"_s), zeile);
    }
}

TEST_F(Navigation, MissingHistoryIsReported)
{
    // With the file gone the step cannot read the history, so ausfuehren returns false and exactly
    // one error text is shown.
    QFile::remove(t.kern().zahlenPfad());
    EXPECT_FALSE(ausfuehren(&TZiehungsNavigation::SpeedButton7Click));
    EXPECT_EQ(t.fakes().dialoge.fehlerTexte.size(), 1);
}

// One entry case: the draw current when the dialog opens, the draw the dialog answers with, the
// dates in the file afterwards, and the index of the entered draw.
struct TEingabeFall
{
    const char* name;
    QDate aktuell; // current draw when the dialog opens
    TZiehung eingabe;
    QVector<QDate> daten; // dates in the file afterwards
    int index;            // where the entered draw lies
};

class Eingabe : public Navigation, public ::testing::WithParamInterface<TEingabeFall>
{};

TEST_P(Eingabe, StoresTheDrawSortedInDateOrder)
{
    const TEingabeFall& fall = GetParam();
    waehlen(fall.aktuell);
    eingabe(fall.eingabe);
    ASSERT_TRUE(ausfuehren(&TZiehungsNavigation::BitBtn8Click));

    const QVector<TZiehung> alle = datei();
    ASSERT_EQ(alle.size(), fall.daten.size());
    for (qsizetype i = 0; i < alle.size(); ++i)
        EXPECT_EQ(TDatum::nach(alle[i].Datum), fall.daten[i]) << "record " << i;
    // The entered 45 5 34 12 23 are stored in ascending order, slot 6 stays 0, and the stars 9 and
    // 3 keep their entered order.
    const TZiehung& neu = alle[fall.index];
    EXPECT_EQ(neu.Zahlen[1], 5);
    EXPECT_EQ(neu.Zahlen[2], 12);
    EXPECT_EQ(neu.Zahlen[3], 23);
    EXPECT_EQ(neu.Zahlen[4], 34);
    EXPECT_EQ(neu.Zahlen[5], 45);
    EXPECT_EQ(neu.Zahlen[6], 0);
    EXPECT_EQ(neu.Zahlen[7], 9) << "stars are not sorted";
    EXPECT_EQ(neu.Zahlen[8], 3);
    EXPECT_EQ(neu.Spiel77, gezeigt.Spiel77) << "Spiel77 stays as in the draw the dialog was opened with";

    EXPECT_EQ(TDatum::nach(gezeigt.Datum), fall.aktuell) << "the dialog shows the current draw";
    // The dialog is told 12 as the highest star number it may accept.
    EXPECT_EQ(gezeigtSternMax, 12);
    EXPECT_EQ(aktuell(), fall.aktuell) << "the draw that was current is selected again";
}

// Every case enters the same unsorted numbers and differs only in the date.
TZiehung eingegeben(const QDate& datum)
{
    return ziehung(datum, {45, 5, 34, 12, 23}, 9, 3);
}

// In ReplaceSameDate a draw for Tag2 is entered while Tag3 is current. The record of that date is
// replaced, the count stays three, and Tag3 is selected again.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Eingabe,
    ::testing::Values(
        TEingabeFall{
            "AppendAfterLast", Tag1, eingegeben(QDate(2016, 4, 15)), {Tag1, Tag2, Tag3, QDate(2016, 4, 15)}, 3},
        TEingabeFall{"InsertBetween", Tag3, eingegeben(QDate(2016, 4, 6)), {Tag1, QDate(2016, 4, 6), Tag2, Tag3}, 1},
        TEingabeFall{
            "InsertBeforeFirst", Tag2, eingegeben(QDate(2016, 4, 1)), {QDate(2016, 4, 1), Tag1, Tag2, Tag3}, 0},
        TEingabeFall{"ReplaceSameDate", Tag3, eingegeben(Tag2), {Tag1, Tag2, Tag3}, 1},
        TEingabeFall{"ReplaceLast", Tag3, eingegeben(Tag3), {Tag1, Tag2, Tag3}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Navigation, EntryKeepsSpiel77OfTheShownDraw)
{
    waehlen(Tag3);
    eingabe(eingegeben(Tag3));
    ASSERT_TRUE(ausfuehren(&TZiehungsNavigation::BitBtn8Click));
    // Spiel77[1] of the Tag3 draw was set to 4 in the fixture, and the stored record still carries
    // it after the entry.
    EXPECT_EQ(datei()[2].Spiel77[1], 4);
}

TEST_F(Navigation, CancelledEntryWritesNothing)
{
    waehlen(Tag2);
    const QByteArray vorher = bytesVon(t.kern().zahlenPfad());
    eingabe(std::nullopt);
    ASSERT_TRUE(ausfuehren(&TZiehungsNavigation::BitBtn8Click));
    // The dialog was shown once, and cancelling it leaves the file byte for byte as before.
    EXPECT_EQ(t.fakes().ziehungsEingabe.gezeigt, 1);
    EXPECT_EQ(bytesVon(t.kern().zahlenPfad()), vorher);
    EXPECT_EQ(aktuell(), Tag2);
}

TEST_F(Navigation, EntryOnAnEmptyHistoryShowsTheReadErrorAndWritesNothing)
{
    waehlen(Tag2);
    t.historieSchreiben({});
    eingabe(eingegeben(Tag1));
    // An empty history counts as a read error that names the file, and the entry dialog is never
    // opened.
    EXPECT_FALSE(ausfuehren(&TZiehungsNavigation::BitBtn8Click));
    EXPECT_EQ(t.fakes().ziehungsEingabe.gezeigt, 0) << "the dialog does not open";
    ASSERT_EQ(t.fakes().dialoge.fehlerTexte.size(), 1);
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.first().contains(u"ZahlenEU.dat"_s));
    // The empty file stays empty.
    EXPECT_EQ(bytesVon(t.kern().zahlenPfad()), QByteArray());
}

TEST_F(Navigation, FailedRewriteKeepsTheOldHistory)
{
    waehlen(Tag3);
    const QByteArray vorher = bytesVon(t.kern().zahlenPfad());
    eingabe(eingegeben(QDate(2016, 4, 6)));
    {
        // The new file of four records cannot be written completely, as on a full disk.
        TDateiGrenze grenze(TZiehung::Groesse * 2);
        EXPECT_FALSE(ausfuehren(&TZiehungsNavigation::BitBtn8Click));
    }
    EXPECT_EQ(t.fakes().dialoge.fehlerTexte.size(), 1) << "the failure is reported, not swallowed";
    EXPECT_EQ(bytesVon(t.kern().zahlenPfad()), vorher);
    // The loaded history still holds the three draws, so memory and file agree after the failure.
    EXPECT_EQ(t.kern().historie().ziehungen().size(), 3);
}

TEST_F(Navigation, DeletingRemovesEveryRecordOfTheDateAndSelectsTheNextDraw)
{
    // Two records share Tag2, and deleting by date must remove both.
    t.historieSchreiben({ziehung(Tag1, {1, 2, 3, 4, 5}, 6, 7), ziehung(Tag2, {10, 20, 30, 40, 50}, 10, 11),
                         ziehung(Tag2, {11, 21, 31, 41, 49}, 1, 2), ziehung(Tag3, {3, 5, 7, 20, 44}, 2, 9)});
    waehlen(Tag2);
    ASSERT_TRUE(ausfuehren(&TZiehungsNavigation::BitBtn4Click));
    const QVector<TZiehung> alle = datei();
    ASSERT_EQ(alle.size(), 2);
    EXPECT_EQ(TDatum::nach(alle[0].Datum), Tag1);
    EXPECT_EQ(TDatum::nach(alle[1].Datum), Tag3);
    EXPECT_EQ(aktuell(), Tag3);
    // Tag3 follows the removed date and now sits at position 1.
    EXPECT_EQ(f().Position, 1);
}

TEST_F(Navigation, DeletingTheLastDrawMakesTheNewLastCurrent)
{
    waehlen(Tag3);
    ASSERT_TRUE(ausfuehren(&TZiehungsNavigation::BitBtn4Click));
    EXPECT_EQ(datei().size(), 2);
    EXPECT_EQ(aktuell(), Tag2);
    EXPECT_EQ(f().Position, 1);
    // The labels show the new current draw, Tag2.
    EXPECT_EQ(t.kern().oberflaeche().text(u"Label29"_s), u"Fr 08.04.16    10  20  30  40  50   S: 10 S: 11"_s);
}

TEST_F(Navigation, FailedDeletionKeepsTheOldHistory)
{
    waehlen(Tag1);
    const QByteArray vorher = bytesVon(t.kern().zahlenPfad());
    {
        // The two remaining records need 64 bytes but only 32 may be written, so the rewrite
        // fails.
        TDateiGrenze grenze(TZiehung::Groesse);
        EXPECT_FALSE(ausfuehren(&TZiehungsNavigation::BitBtn4Click));
    }
    EXPECT_EQ(bytesVon(t.kern().zahlenPfad()), vorher);
    EXPECT_EQ(t.fakes().dialoge.fehlerTexte.size(), 1);
}

} // namespace
