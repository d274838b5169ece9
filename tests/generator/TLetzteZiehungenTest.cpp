#include "generator/TLetzteZiehungen.h"
#include "referenz/TTestKern.h"

#include "base/TDatum.h"
#include "evaluation/TScheinpruefung.h"
#include "history/TZiehungsNavigation.h"

#include <QDate>

#include <gtest/gtest.h>

#include <ostream>

// The last three draws of a calculation, taken from the history: which draws an end date
// selects near the history's edges, and that they are those the current draw and two steps
// back used to reach.

namespace {

const QDate Erster(2020, 1, 3);

// Draw i lies 7 days after draw i-1; its numbers begin at i + 1 so that each draw is told apart.
QVector<TZiehung> historie()
{
    QVector<TZiehung> alle;
    for (int i = 0; i < 5; ++i)
        alle.append(ziehung(Erster.addDays(7 * i), {i + 1, i + 11, i + 21, i + 31, i + 41}, i + 1, i + 2));
    return alle;
}

double ende(double tageNachErstem)
{
    return TDatum::aus(Erster) + tageNachErstem;
}

TFeld<int, 1, 8> slots(const TZiehung& z)
{
    TFeld<int, 1, 8> f;
    for (int i = 1; i <= 8; ++i)
        f[i] = z.Zahlen[i];
    return f;
}

struct TFall
{
    const char* name;
    double ende; // days after the first draw
    int letzte;
    int vorletzte;
    int vorvorletzte;
};

void PrintTo(const TFall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

class LetzteZiehungen : public ::testing::TestWithParam<TFall>
{};

TEST_P(LetzteZiehungen, WieAktuelleZiehungUndZweiSchritteZurueck)
{
    const TFall& f = GetParam();
    const QVector<TZiehung> alle = historie();
    TFeld<int, 1, 8> angezeigt;
    angezeigt.fuellen(77);
    const TLetzteZiehungen l = TLetzteZiehungen::ausHistorie(alle, ende(f.ende), angezeigt);
    EXPECT_EQ(l.LetzteZiehung, slots(alle[f.letzte]));
    EXPECT_EQ(l.VorletzteZiehung, slots(alle[f.vorletzte]));
    EXPECT_EQ(l.VorvorletzteZiehung, slots(alle[f.vorvorletzte]));

    // The same draws as the current-draw and previous-draw buttons leave in Zahl.
    TTestKern t;
    t.historieSchreiben(alle);
    TKern& k = t.kern();
    ASSERT_TRUE(k.optionen().setDateTimePicker(1, ende(f.ende)));
    k.pruefung().SpeedButton5Click();
    EXPECT_EQ(k.felder().Zahl, l.LetzteZiehung);
    k.navigation().SpeedButton6Click();
    EXPECT_EQ(k.felder().Zahl, l.VorletzteZiehung);
    k.navigation().SpeedButton6Click();
    EXPECT_EQ(k.felder().Zahl, l.VorvorletzteZiehung);
}

INSTANTIATE_TEST_SUITE_P(Enddaten, LetzteZiehungen,
                         ::testing::Values(TFall{"VorDerErsten", -30, 0, 0, 0}, TFall{"AufDerErsten", 0, 0, 0, 0},
                                           TFall{"AufDerZweiten", 7, 1, 0, 0}, TFall{"AufDerDritten", 14, 2, 1, 0},
                                           TFall{"ZwischenDritterUndVierter", 17, 3, 2, 1},
                                           // A time of day counts as its day.
                                           TFall{"KurzNachDerDritten", 14.4, 2, 1, 0},
                                           TFall{"AufDerLetzten", 28, 4, 3, 2}, TFall{"NachDerLetzten", 60, 4, 3, 2}));

TEST(LetzteZiehungen, OhneGewaehlteZiehungBleibtDieAngezeigte)
{
    TFeld<int, 1, 8> angezeigt;
    angezeigt.fuellen(77);
    const TLetzteZiehungen leer = TLetzteZiehungen::ausHistorie({}, ende(0), angezeigt);
    EXPECT_EQ(leer.LetzteZiehung, angezeigt);
    EXPECT_EQ(leer.VorletzteZiehung, angezeigt);
    EXPECT_EQ(leer.VorvorletzteZiehung, angezeigt);

    // A last record without a date is never the current draw; stepping back still reaches
    // the records before it.
    QVector<TZiehung> alle = historie();
    alle.last().Datum = 0;
    const TLetzteZiehungen l = TLetzteZiehungen::ausHistorie(alle, ende(60), angezeigt);
    EXPECT_EQ(l.LetzteZiehung, angezeigt);
    EXPECT_EQ(l.VorletzteZiehung, slots(alle[3]));
    EXPECT_EQ(l.VorvorletzteZiehung, slots(alle[2]));
}

} // namespace
