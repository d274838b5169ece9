#include "TKonsolenProzess.h"

#include "base/TDatum.h"
#include "referenz/TTestKern.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDate A(2016, 4, 1);  // 1 2 3 4 6, stars 1 2
const QDate B(2016, 4, 5);  // 3 5 7 20 44, stars 2 9
const QDate C(2016, 4, 8);  // 10 11 12 13 14, stars 3 4
const QDate D(2016, 4, 12); // 15 16 17 18 19, stars 5 6

// Row 1 has two numbers of A, four numbers and both stars of B; row 2 two numbers of A,
// three numbers and both stars of C.
class SuchBefehl : public ::testing::Test
{
protected:
    SuchBefehl()
    {
        k.historieSchreiben({ziehung(A, {1, 2, 3, 4, 6}, 1, 2), ziehung(B, {3, 5, 7, 20, 44}, 2, 9),
                             ziehung(C, {10, 11, 12, 13, 14}, 3, 4), ziehung(D, {15, 16, 17, 18, 19}, 5, 6)});
        tipps = k.dateiSchreiben(u"t.zlt"_s, "3,5,7,20,1,2,9\r\n10,11,12,1,2,3,4\r\n");
    }

    TProzessErgebnis suchen(int schwelle, const QStringList& mehr = {}) const
    {
        return k.starten(QStringList{u"search"_s, u"--tips"_s, tipps, u"--threshold"_s, QString::number(schwelle)} +
                         mehr);
    }

    TKonsolenProzess k;
    QString tipps;
};

QStringList trefferDaten(const QJsonObject& json)
{
    QStringList daten;
    for (const QJsonValue& treffer : json[u"hits"_s].toArray())
        daten.append(treffer[u"date"_s].toString());
    return daten;
}

QList<int> erreicht(const QJsonObject& json)
{
    QList<int> anzahl;
    for (const QJsonValue& reihe : json[u"rows"_s].toArray())
        anzahl.append(reihe[u"reached"_s].toInt());
    return anzahl;
}

struct TSuchFall
{
    const char* name;
    bool sterne; // the stars count towards the threshold (setting)
    int schwelle;
    std::vector<QDate> treffer;
    int reihe1;
    int reihe2;
};

class SuchSchwelle : public SuchBefehl, public ::testing::WithParamInterface<TSuchFall>
{};

} // namespace

// Every question is answered "go on": each row that reaches the threshold at a draw is
// listed, and the rows count their draws.
TEST_P(SuchSchwelle, ListsEveryDrawARowReachedAndCountsThemPerRow)
{
    const TSuchFall& fall = GetParam();
    if (fall.sterne)
        k.einstellungenSchreiben({u"\"Chekcbox31\"=dword:00000001"_s});
    const TProzessErgebnis lauf = suchen(fall.schwelle, {u"--json"_s});
    ASSERT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    EXPECT_TRUE(lauf.fehler.isEmpty()) << lauf.fehlerText().toStdString();
    const QJsonObject json = lauf.json();

    EXPECT_EQ(json[u"threshold"_s].toInt(), fall.schwelle);
    EXPECT_EQ(json[u"starsCounted"_s].toBool(), fall.sterne);
    QStringList erwartet;
    for (const QDate& tag : fall.treffer)
        erwartet.append(tag.toString(Qt::ISODate));
    EXPECT_EQ(trefferDaten(json), erwartet);
    QList<int> anzahl(12, 0);
    anzahl[0] = fall.reihe1;
    anzahl[1] = fall.reihe2;
    EXPECT_EQ(erreicht(json), anzahl);
}

INSTANTIATE_TEST_SUITE_P(Suche, SuchSchwelle,
                         ::testing::Values(TSuchFall{"BothRowsAtTheFirstDraw", false, 2, {A, A, B, C}, 2, 2},
                                           TSuchFall{"NumbersFromThree", false, 3, {B, C}, 1, 1},
                                           TSuchFall{"NumbersFromFour", false, 4, {B}, 1, 0},
                                           TSuchFall{"NumbersNeverSix", false, 6, {}, 0, 0},
                                           TSuchFall{"StarsCountedFromFive", true, 5, {B, C}, 1, 1},
                                           TSuchFall{"StarsCountedFromSix", true, 6, {B}, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SuchBefehl, TextListsTheWindowTheHitsAndTheRows)
{
    const TProzessErgebnis lauf = suchen(2);
    ASSERT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    const QStringList z = lauf.zeilen();
    ASSERT_EQ(z.size(), 1 + 4 + 12 + 13 + 1) << lauf.text().toStdString();
    EXPECT_TRUE(z[0].startsWith(u"draws "_s)) << z[0].toStdString();
    EXPECT_TRUE(z[0].contains(u" to "_s) && z[0].endsWith(u", threshold 2 (numbers)"_s)) << z[0].toStdString();
    // Both rows reached two numbers of the first draw; each hit names its row, its tier in the
    // 2011-2016 order and what the UK paid for the tier at that draw.
    EXPECT_EQ(z[1], u"hit 2016-04-01    1  2  3  4  6 +  1  2  row 1  tier 12 (2 + 1) £5.60"_s);
    EXPECT_EQ(z[2], u"hit 2016-04-01    1  2  3  4  6 +  1  2  row 2  tier 13 (2 + 0) £2.90"_s);
    EXPECT_EQ(z[3], u"hit 2016-04-05    3  5  7 20 44 +  2  9  row 1  tier 4 (4 + 2) £1,582.90"_s);
    EXPECT_EQ(z[4], u"hit 2016-04-08   10 11 12 13 14 +  3  4  row 2  tier 7 (3 + 2) £55.00"_s);
    EXPECT_EQ(z[5], u"row  1:  1  3  5  7 20   2  9  reached 2"_s);
    EXPECT_EQ(z[6], u"row  2:  1  2 10 11 12   3  4  reached 2"_s);
    EXPECT_EQ(z[7], u"row  3:"_s + QString(22, u' ') + u"  reached 0"_s);
    // The tiers in today's order, then two rows at four draws against £2.50 a row.
    EXPECT_EQ(z[17], u"class 5 + 2: 0"_s);
    EXPECT_EQ(z[20], u"class 4 + 2: 1"_s);
    EXPECT_EQ(z[22], u"class 3 + 2: 1"_s);
    EXPECT_EQ(z[28], u"class 2 + 1: 1"_s);
    EXPECT_EQ(z[29], u"class 2 + 0: 1"_s);
    EXPECT_EQ(z[30], u"won £1,646.40 with 8 rows at £2.50: stake £20.00, balance £1,626.40"_s);
}

// The last draw and one from years before, each searched with all five numbers: found at
// their own date and nowhere else.
TEST_F(SuchBefehl, FindsTwoRealDrawsAtTheirDatesOnly)
{
    const QVector<TZiehung> alle = echteHistorie();
    ASSERT_GT(alle.size(), 600);
    k.historieSchreiben(alle);
    const TZiehung& alt = alle[alle.size() - 500];
    const TZiehung& letzte = alle.constLast();
    QByteArray datei;
    for (const TZiehung* z : {&letzte, &alt}) {
        QStringList zahlen;
        for (int i : {1, 2, 3, 4, 5, 7, 8})
            zahlen.append(QString::number(z->Zahlen[i]));
        datei += zahlen.join(u',').toUtf8() + "\r\n";
    }
    tipps = k.dateiSchreiben(u"t.zlt"_s, datei);

    const TProzessErgebnis lauf = suchen(5, {u"--json"_s});
    ASSERT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    const QJsonObject json = lauf.json();
    EXPECT_EQ(trefferDaten(json), (QStringList{TDatum::nach(alt.Datum).toString(Qt::ISODate),
                                               TDatum::nach(letzte.Datum).toString(Qt::ISODate)}));
    EXPECT_EQ(erreicht(json).mid(0, 3), (QList<int>{1, 1, 0}));
    EXPECT_EQ(json[u"hits"_s][1][u"numbers"_s].toArray().size(), 5);
}
