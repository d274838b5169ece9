#include "TKonsolenProzess.h"

#include "referenz/TTestKern.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PruefBefehl : public ::testing::Test
{
protected:
    PruefBefehl()
    {
        k.historieSchreiben({ziehung(QDate(2020, 1, 3), {1, 2, 3, 4, 5}, 1, 2),
                             ziehung(QDate(2020, 1, 7), {10, 20, 30, 40, 50}, 3, 4)});
        tipps = k.dateiSchreiben(u"t.zlt"_s, "5,1,10,11,12,1,7\r\n20,30,40,50,10,3,4\r\n");
    }
    TKonsolenProzess k;
    QString tipps;
};

struct TPruefFall
{
    const char* datum; // empty: no --date
    const char* ziehung;
    const char* treffer1;
    bool gewinnt1;
    const char* treffer2;
    // Hit classes [number hits, star hits] with a row each.
    std::pair<int, int> klasse1;
    std::pair<int, int> klasse2;
};

class PruefDatum : public PruefBefehl, public ::testing::WithParamInterface<TPruefFall>
{};

} // namespace

TEST_P(PruefDatum, ChecksTheRowsAgainstTheDrawTheDateSelects)
{
    const TPruefFall& fall = GetParam();
    QStringList argumente{u"check"_s, u"--tips"_s, tipps, u"--json"_s};
    if (*fall.datum)
        argumente += {u"--date"_s, QString::fromUtf8(fall.datum)};
    const TProzessErgebnis lauf = k.starten(argumente);
    ASSERT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    const QJsonObject json = lauf.json();

    EXPECT_EQ(json[u"draw"_s][u"date"_s].toString(), QString::fromUtf8(fall.ziehung));
    const QJsonArray reihen = json[u"rows"_s].toArray();
    ASSERT_EQ(reihen.size(), 12);
    EXPECT_EQ(reihen[0][u"hits"_s].toString(), QString::fromUtf8(fall.treffer1));
    EXPECT_EQ(reihen[0][u"winning"_s].toBool(), fall.gewinnt1);
    EXPECT_EQ(reihen[1][u"hits"_s].toString(), QString::fromUtf8(fall.treffer2));
    EXPECT_EQ(reihen[2][u"hits"_s].toString(), QString()) << "an empty row has no hits";

    const QJsonArray klassen = json[u"hitClasses"_s].toArray();
    ASSERT_EQ(klassen.size(), 8);
    int summe = 0;
    for (const QJsonValue& zeile : klassen)
        for (const QJsonValue& anzahl : zeile.toArray())
            summe += anzahl.toInt();
    EXPECT_EQ(summe, 2) << "two readable rows";
    EXPECT_EQ(klassen[fall.klasse1.first][fall.klasse1.second].toInt(), 1);
    EXPECT_EQ(klassen[fall.klasse2.first][fall.klasse2.second].toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Daten, PruefDatum,
                         ::testing::Values(TPruefFall{"2020-01-01", "2020-01-03", "2 + S1", true, "0", {2, 1}, {0, 0}},
                                           TPruefFall{
                                               "05.01.2020", "2020-01-07", "1", false, "5 + S1 + S2", {1, 0}, {5, 2}},
                                           // Today lies after the history: its last draw.
                                           TPruefFall{"", "2020-01-07", "1", false, "5 + S1 + S2", {1, 0}, {5, 2}}));

TEST_F(PruefBefehl, TextShowsTheDrawTheSortedRowsAndTheTable)
{
    const TProzessErgebnis lauf = k.starten({u"check"_s, u"--tips"_s, tipps, u"--date"_s, u"2020-01-03"_s});
    ASSERT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    const QStringList z = lauf.zeilen();
    ASSERT_EQ(z.size(), 1 + 12 + 1 + 8) << lauf.text().toStdString();
    EXPECT_EQ(z[0], u"draw 2020-01-03    1  2  3  4  5 +  1  2"_s);
    // 2 + 1 is tier 12 since May 2011; the UK paid £6.00 for it on 3 Jan 2020.
    EXPECT_EQ(z[1], u"row  1:  1  5 10 11 12   1  7  sum  39  hits 2 + S1 (win)  tier 12 (2 + 1) £6.00"_s);
    EXPECT_EQ(z[2], u"row  2: 10 20 30 40 50   3  4  sum 150  hits 0"_s) << "no tier for a row that wins nothing";
    EXPECT_EQ(z[13], u"hits 0 stars  1 star 2 stars"_s);
    EXPECT_EQ(z[14], u"0          1       0       0"_s);
    EXPECT_EQ(z[16], u"2          0       1       0"_s);
}
