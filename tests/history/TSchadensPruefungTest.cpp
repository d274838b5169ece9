#include "history/TSchadensPruefung.h"

#include "base/TDatum.h"
#include "base/TFehler.h"
#include "base/TMeldungen.h"
#include "evaluation/TScheinpruefung.h"
#include "history/TCsvAustausch.h"
#include "history/TReparatur.h"
#include "history/TZiehungsDatei.h"
#include "history/TZiehungsNavigation.h"
#include "referenz/TTestKern.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QDate Heute(2026, 12, 13);

// Five sound draws in date order, the second one under the 11-star rules.
QVector<TZiehung> gesund()
{
    return {ziehung(QDate(2004, 2, 13), {16, 29, 32, 36, 41}, 7, 9), ziehung(QDate(2015, 1, 2), {1, 2, 3, 4, 5}, 1, 11),
            ziehung(QDate(2016, 9, 30), {6, 7, 8, 9, 10}, 2, 12),
            ziehung(QDate(2020, 1, 3), {11, 12, 13, 14, 15}, 3, 4),
            ziehung(QDate(2026, 12, 11), {21, 22, 23, 24, 25}, 5, 6)};
}

// One record of the sound history made damaged, and what the check says of it.
struct TSchadenFall
{
    const char* name;
    int satz; // from 1
    std::function<void(TZiehung&)> beschaedigen;
    TSchadenGrund grund;
    int sternMax = 0;
};

void PrintTo(const TSchadenFall& f, std::ostream* os)
{
    *os << f.name;
}

class Schaden : public ::testing::TestWithParam<TSchadenFall>
{};

} // namespace

// Each kind of damage is found at its record and named; the readers' history passes the
// damaged record over and keeps every other one in date order.
TEST_P(Schaden, IsFoundAtItsRecordAndPassedOverByTheReaders)
{
    QVector<TZiehung> saetze = gesund();
    const TSchadenFall& fall = GetParam();
    GetParam().beschaedigen(saetze[fall.satz - 1]);

    const TSchaden s = TSchadensPruefung::pruefen(saetze, Heute);
    ASSERT_EQ(s.eintraege.size(), 1);
    EXPECT_EQ(s.eintraege[0].satz, fall.satz);
    EXPECT_EQ(s.eintraege[0].grund, fall.grund);
    EXPECT_EQ(s.eintraege[0].sternMax, fall.sternMax);
    EXPECT_EQ(s.saetze, 5);

    QVector<TZiehung> erwartet = gesund();
    if (fall.grund == TSchadenGrund::Reihenfolge) {
        erwartet = saetze;
        std::stable_sort(erwartet.begin(), erwartet.end(),
                         [](const TZiehung& a, const TZiehung& b) { return a.Datum < b.Datum; });
    } else {
        erwartet.remove(fall.satz - 1);
    }
    EXPECT_EQ(s.gesund, erwartet);
    EXPECT_FALSE(TSchadensPruefung::pruefen(TSchadensPruefung::repariert(s), Heute).beschaedigt())
        << "a repaired history is sound";
}

INSTANTIATE_TEST_SUITE_P(
    TSchadensPruefung, Schaden,
    ::testing::Values(
        TSchadenFall{"ADateThatIsNoNumber", 1, [](TZiehung& z) { z.Datum = std::numeric_limits<double>::quiet_NaN(); },
                     TSchadenGrund::DatumKeineZahl},
        TSchadenFall{"AnInfiniteDate", 3, [](TZiehung& z) { z.Datum = INFINITY; }, TSchadenGrund::DatumKeineZahl},
        TSchadenFall{"DayZero", 2, [](TZiehung& z) { z.Datum = 0; }, TSchadenGrund::DatumVorErster},
        TSchadenFall{"TheDayBeforeTheFirstDraw", 1, [](TZiehung& z) { z.Datum = TDatum::aus(QDate(2004, 2, 12)); },
                     TSchadenGrund::DatumVorErster},
        TSchadenFall{"TomorrowsDate", 5, [](TZiehung& z) { z.Datum = TDatum::aus(Heute.addDays(1)); },
                     TSchadenGrund::DatumNachHeute},
        TSchadenFall{"NumberZero", 4, [](TZiehung& z) { z.Zahlen[3] = 0; }, TSchadenGrund::ZahlAusserhalb},
        TSchadenFall{"Number174", 5, [](TZiehung& z) { z.Zahlen[1] = 174; }, TSchadenGrund::ZahlAusserhalb},
        TSchadenFall{"StarZero", 3, [](TZiehung& z) { z.Zahlen[8] = 0; }, TSchadenGrund::SternAusserhalb, 12},
        TSchadenFall{"Star12UnderTheElevenStarRules", 2, [](TZiehung& z) { z.Zahlen[7] = 12; },
                     TSchadenGrund::SternAusserhalb, 11},
        TSchadenFall{"ARecordEarlierThanTheOneBeforeIt", 4,
                     [](TZiehung& z) { z.Datum = TDatum::aus(QDate(2010, 1, 1)); }, TSchadenGrund::Reihenfolge}),
    [](const ::testing::TestParamInfo<TSchadenFall>& info) { return std::string(info.param.name); });

TEST(TSchadensPruefung, ASoundHistoryHasNoDamageAndIsReadAsItIs)
{
    const TSchaden s = TSchadensPruefung::pruefen(gesund(), Heute);
    EXPECT_FALSE(s.beschaedigt());
    EXPECT_EQ(s.gesund, gesund());
}

TEST(TSchadensPruefung, TheRepairKeepsOneRecordPerDateTheOneWrittenLast)
{
    QVector<TZiehung> saetze = gesund();
    saetze.append(ziehung(QDate(2020, 1, 3), {31, 32, 33, 34, 35}, 1, 2)); // the date again, later and out of order
    const TSchaden s = TSchadensPruefung::pruefen(saetze, Heute);
    ASSERT_EQ(s.eintraege.size(), 1);
    EXPECT_EQ(s.eintraege[0].grund, TSchadenGrund::Reihenfolge);
    const QVector<TZiehung> neu = TSchadensPruefung::repariert(s);
    ASSERT_EQ(neu.size(), 5);
    EXPECT_EQ(neu[3], saetze.constLast());
}

// The text says how many and where: the first five records by number and reason, the rest counted.
TEST(TSchadensPruefung, TheTextNamesTheFirstRecordsAndCountsTheRest)
{
    QVector<TZiehung> saetze = gesund();
    for (int i = 0; i < 3; ++i)
        saetze += gesund();
    const TSchaden s = TSchadensPruefung::pruefen(saetze, Heute);
    // Each copy after the first goes back in time but for its last draw, the latest date.
    ASSERT_EQ(s.eintraege.size(), 12);
    const TMeldungen m;
    EXPECT_EQ(TSchadensPruefung::text(s, u"/h/ZahlenEU.dat"_s, m),
              u"12 von 20 Einträgen in /h/ZahlenEU.dat sind beschädigt: Eintrag 6 (nicht in der Reihenfolge der "
              u"Daten); Eintrag 7 (nicht in der Reihenfolge der Daten); Eintrag 8 (nicht in der Reihenfolge der "
              u"Daten); Eintrag 9 (nicht in der Reihenfolge der Daten); Eintrag 11 (nicht in der Reihenfolge der "
              u"Daten); und 7 weitere."_s);
}

namespace {

// A history file with the first record's date set to NaN, as a stray write leaves it.
class BeschaedigteHistorie : public ::testing::Test
{
protected:
    BeschaedigteHistorie()
    {
        t.historieSchreiben(gesund());
        QFile datei(t.kern().zahlenPfad());
        EXPECT_TRUE(datei.open(QIODevice::ReadWrite));
        datei.write(QByteArray::fromHex("000000000000F87F"));
        datei.close();
        vorher = inhalt();
        t.kern().historie().verwerfen();
    }

    QByteArray inhalt()
    {
        QFile datei(t.kern().zahlenPfad());
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }

    TTestKern t;
    QByteArray vorher;
};

} // namespace

// The repair keeps the old file to the byte, then writes the sound records; a second
// repair finds nothing and keeps no second copy.
TEST_F(BeschaedigteHistorie, TheRepairKeepsTheOldFileThenWritesTheSoundRecords)
{
    THistorie& h = t.kern().historie();
    const auto bericht = TReparatur::reparieren(h);
    ASSERT_TRUE(bericht);
    EXPECT_EQ(bericht->behalten, 4);
    EXPECT_EQ(bericht->entfernt, 1);
    EXPECT_EQ(bericht->sicherung, t.kern().zahlenPfad() + u".beschaedigt"_s);
    QFile kopie(bericht->sicherung);
    ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopie.readAll(), vorher);
    EXPECT_EQ(TZiehungsDatei(t.kern().zahlenPfad()).lesen(), gesund().mid(1));
    EXPECT_FALSE(TReparatur::reparieren(h));
    EXPECT_FALSE(QFile::exists(bericht->sicherung + u".2"_s));
}

TEST_F(BeschaedigteHistorie, AnOlderKeptCopyIsNotOverwritten)
{
    const QString erste = t.kern().zahlenPfad() + u".beschaedigt"_s;
    QFile alt(erste);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("aeltere Kopie");
    alt.close();
    const auto bericht = TReparatur::reparieren(t.kern().historie());
    ASSERT_TRUE(bericht);
    EXPECT_EQ(bericht->sicherung, erste + u".2"_s);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), "aeltere Kopie");
}

// Every writer refuses a damaged history until it is repaired, saying where the damage
// is; nothing is written.
struct TSchreiberFall
{
    const char* name;
    std::function<void(TTestKern&)> schreiben;
};

class SchreiberAufBeschaedigte : public BeschaedigteHistorie, public ::testing::WithParamInterface<TSchreiberFall>
{};

TEST_P(SchreiberAufBeschaedigte, RefusesAndWritesNothing)
{
    try {
        GetParam().schreiben(t);
        ADD_FAILURE() << "the history was written";
    } catch (const TFehler& fehler) {
        EXPECT_TRUE(fehler.text().contains(u"Eintrag 1 (Datum ist keine Zahl)"_s)) << fehler.text().toStdString();
        EXPECT_TRUE(fehler.text().endsWith(t.kern().Meldung(172))) << fehler.text().toStdString();
    }
    EXPECT_EQ(inhalt(), vorher);
}

INSTANTIATE_TEST_SUITE_P(
    THistorie, SchreiberAufBeschaedigte,
    ::testing::Values(TSchreiberFall{"AnImport",
                                     [](TTestKern& t) {
                                         TCsvAustausch::inhaltImportieren("2004-02-13,16,29,32,36,41,7,9\n",
                                                                          t.kern().historie());
                                     }},
                      TSchreiberFall{
                          "ManualEntry",
                          [](TTestKern& t) {
                              t.fakes().ziehungsEingabe.beimZeigen = [](const TZiehung&, int) {
                                  return std::optional<TZiehung>(ziehung(QDate(2026, 12, 8), {1, 2, 3, 4, 5}, 1, 2));
                              };
                              t.kern().navigation().BitBtn8Click();
                          }},
                      TSchreiberFall{"Deletion",
                                     [](TTestKern& t) {
                                         t.kern().felder().Datum1 = TDatum::aus(QDate(2020, 1, 3));
                                         t.kern().navigation().BitBtn4Click();
                                     }}),
    [](const ::testing::TestParamInfo<TSchreiberFall>& info) { return std::string(info.param.name); });

// The readers take the history without its damaged records: the current draw is the newest
// sound one, not a record of garbage after it.
TEST(THistorie, TheReadersPassOverDamagedRecords)
{
    TTestKern t;
    QVector<TZiehung> saetze = gesund();
    TZiehung kaputt = ziehung(QDate(2026, 12, 12), {174, 136, 109, 198, 80}, 149, 236);
    saetze.append(kaputt);
    t.historieSchreiben(saetze);
    TKern& k = t.kern();
    EXPECT_EQ(k.historie().ziehungen(), gesund());
    k.optionen().setDateTimePicker(1, TDatum::aus(QDate(2026, 12, 12)));
    k.pruefung().SpeedButton5Click();
    EXPECT_EQ(k.felder().Datum1, TDatum::aus(QDate(2026, 12, 11)));
    EXPECT_EQ(k.felder().Zahl[1], 21);
    EXPECT_FALSE(k.oberflaeche().text(u"Label29"_s).contains(u"174"_s))
        << k.oberflaeche().text(u"Label29"_s).toStdString();
}
