#include "TKonsolenProzess.h"

#include "referenz/TTestKern.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Three draws; the window from 7 to 10 January holds the last two.
QVector<TZiehung> dreiZiehungen()
{
    return {ziehung(QDate(2020, 1, 3), {1, 2, 3, 4, 5}, 1, 2), ziehung(QDate(2020, 1, 7), {1, 2, 3, 4, 6}, 3, 4),
            ziehung(QDate(2020, 1, 10), {1, 7, 8, 9, 10}, 3, 12)};
}

class StatistikBefehl : public ::testing::Test
{
protected:
    StatistikBefehl() { k.historieSchreiben(dreiZiehungen()); }
    TKonsolenProzess k;
};

} // namespace

TEST_F(StatistikBefehl, NumbersOverTheChosenWindowPrintCaptionAxisAndOneLinePerBar)
{
    const TProzessErgebnis lauf =
        k.starten({u"stats"_s, u"numbers"_s, u"--from"_s, u"2020-01-07"_s, u"--to"_s, u"10.01.2020"_s});
    ASSERT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    const QStringList z = lauf.zeilen();
    ASSERT_EQ(z.size(), 2 + 50) << lauf.text().toStdString();
    // (1+2+3+4+6 + 1+7+8+9+10) / 2 draws = 25.5, rounded to the even 26.
    EXPECT_EQ(z[0], u"Zahlenverteilung     Ziehungen : 2    Quersumme: 26"_s);
    EXPECT_EQ(z[1], u"axis 0 .. 2"_s);
    EXPECT_EQ(z[2], u"1 2 #008000"_s);
    EXPECT_EQ(z[3], u"2 1 #ff0000"_s) << "primes are red";
    EXPECT_EQ(z[6], u"5 0 #ff0000"_s) << "the draw of 3 January lies before the window";
    EXPECT_EQ(z[7], u"6 1 #008000"_s);
    EXPECT_EQ(z[51], u"50 0 #008000"_s);
}

struct TStatistikFall
{
    const char* name;
    qsizetype punkte;
    const char* titelAnfang;
};

class JedeStatistik : public StatistikBefehl, public ::testing::WithParamInterface<TStatistikFall>
{};

// Each name reaches its own statistic: the bars and the caption tell them apart.
TEST_P(JedeStatistik, DrawsItsOwnChart)
{
    const TStatistikFall& fall = GetParam();
    const TProzessErgebnis lauf = k.starten({u"stats"_s, QString::fromUtf8(fall.name), u"--from"_s, u"2020-01-01"_s,
                                             u"--to"_s, u"2020-01-31"_s, u"--json"_s});
    ASSERT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    const QJsonObject json = lauf.json();
    EXPECT_EQ(json[u"statistic"_s].toString(), QString::fromUtf8(fall.name));
    EXPECT_EQ(json[u"points"_s].toArray().size(), fall.punkte);
    EXPECT_TRUE(json[u"caption"_s].toString().startsWith(QString::fromUtf8(fall.titelAnfang)))
        << json[u"caption"_s].toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Namen, JedeStatistik,
    ::testing::Values(TStatistikFall{"numbers", 50, "Zahlenverteilung"},
                      // Cross sums 15, 16 and 35: every sum between the smallest and largest is a bar.
                      TStatistikFall{"cross-sums", 21, "Quersummenverteilung"},
                      TStatistikFall{"pairs", 49, "Ziehungen : 3        Paare gefunden :  "},
                      TStatistikFall{"triples", 48, "Ziehungen : 3        Dreier gefunden :  "},
                      TStatistikFall{"quads", 50, "Ziehungen : 3        Vierer gefunden :  "},
                      TStatistikFall{"overdue-numbers", 50, "Welche Zahl ist überfällig"},
                      TStatistikFall{"stars", 12, "Wie oft wurden die einzelnen Sternenzahlen gezogen?"},
                      TStatistikFall{"overdue-stars", 12, "Welche Sternenzahl wurde am längsten nicht gezogen?"}),
    [](const auto& info) {
        QString name = QString::fromUtf8(info.param.name);
        name.remove(u'-');
        return name.toStdString();
    });

TEST_F(StatistikBefehl, TipsDistributionCountsTheNumbersOfATipFile)
{
    const QString tipps = k.dateiSchreiben(u"t.zlt"_s, "1,2,3,4,5,1,2\r\n1,10,20,30,40,3,4\r\n");
    const TProzessErgebnis lauf = k.starten({u"stats"_s, u"tips-distribution"_s, u"--tips"_s, tipps, u"--json"_s});
    ASSERT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    const QJsonArray punkte = lauf.json()[u"points"_s].toArray();
    ASSERT_EQ(punkte.size(), 50);
    EXPECT_EQ(punkte[0][u"y"_s].toDouble(), 2);
    EXPECT_EQ(punkte[9][u"y"_s].toDouble(), 1);
    EXPECT_EQ(punkte[10][u"y"_s].toDouble(), 0);
    EXPECT_EQ(lauf.json()[u"caption"_s].toString(), u"Zahlenverteilung des Tipps"_s);
}
