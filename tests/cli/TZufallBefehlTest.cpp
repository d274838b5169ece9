#include "TKonsolenProzess.h"

#include "referenz/TTestKern.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

class ZufallBefehl : public ::testing::Test
{
protected:
    TKonsolenProzess k;
};

TEST_F(ZufallBefehl, DieGanzeHistorieErgibtSiebenPruefungenMitKorrigiertenWerten)
{
    k.historieSchreiben(echteHistorie());
    const TProzessErgebnis lauf = k.starten({u"randomness"_s, u"--json"_s});
    ASSERT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    const QJsonObject json = lauf.json();
    EXPECT_EQ(json[u"command"_s].toString(), u"randomness"_s);
    EXPECT_EQ(json[u"draws"_s].toInt(), 1980);
    const QJsonArray tests = json[u"tests"_s].toArray();
    ASSERT_EQ(tests.size(), 7);
    QStringList arten;
    for (const QJsonValue& v : tests) {
        const QJsonObject t = v.toObject();
        arten.append(t[u"test"_s].toString());
        EXPECT_TRUE(t[u"run"_s].toBool());
        EXPECT_GE(t[u"pCorrected"_s].toDouble(), t[u"p"_s].toDouble());
        EXPECT_FALSE(t[u"verdict"_s].toString().isEmpty());
    }
    EXPECT_EQ(arten,
              (QStringList{u"numbers"_s, u"stars"_s, u"stars"_s, u"stars"_s, u"pairs"_s, u"repeats"_s, u"gaps"_s}));
    const QJsonObject zahlen = tests[0].toObject();
    EXPECT_EQ(zahlen[u"observed"_s].toArray().size(), 50);
    EXPECT_DOUBLE_EQ(zahlen[u"expected"_s].toArray()[0].toDouble(), 198.0);

    // The text says the same, line for line.
    const TProzessErgebnis text = k.starten({u"randomness"_s});
    ASSERT_EQ(text.status, 0);
    EXPECT_EQ(text.zeilen().first(),
              u"Zufälligkeit der Ziehungen vom 13.02.2004 bis 11.09.2026: 1980 Ziehungen, 7 Prüfungen"_s);
    EXPECT_EQ(text.zeilen().filter(u"Urteil:"_s).size(), 7);
}

TEST_F(ZufallBefehl, DasFensterBegrenztDieZiehungen)
{
    k.historieSchreiben({ziehung(QDate(2020, 1, 3), {1, 2, 3, 4, 5}, 1, 2),
                         ziehung(QDate(2020, 1, 7), {1, 2, 3, 4, 6}, 3, 4),
                         ziehung(QDate(2020, 1, 10), {1, 7, 8, 9, 10}, 3, 12)});
    const TProzessErgebnis lauf =
        k.starten({u"randomness"_s, u"--from"_s, u"2020-01-07"_s, u"--to"_s, u"10.01.2020"_s, u"--json"_s});
    ASSERT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    const QJsonObject json = lauf.json();
    EXPECT_EQ(json[u"draws"_s].toInt(), 2);
    for (const QJsonValue& t : json[u"tests"_s].toArray())
        EXPECT_FALSE(t.toObject()[u"run"_s].toBool()) << "two draws are too few for any test";

    const TProzessErgebnis leer = k.starten({u"randomness"_s, u"--from"_s, u"2021-01-01"_s});
    EXPECT_EQ(leer.status, 3) << "no draw in the window: nothing tested";
    EXPECT_EQ(leer.zeilen().first(), u"Im gewählten Zeitraum liegt keine Ziehung."_s);
}

struct TFalscherAufruf
{
    std::vector<const char*> argumente;
    const char* meldung;
};

class FalscherAufruf : public ZufallBefehl, public ::testing::WithParamInterface<TFalscherAufruf>
{};

TEST_P(FalscherAufruf, WirdMitStatusZweiAbgelehnt)
{
    k.historieSchreiben({ziehung(QDate(2020, 1, 3), {1, 2, 3, 4, 5}, 1, 2)});
    QStringList argumente;
    for (const char* a : GetParam().argumente)
        argumente.append(QString::fromUtf8(a));
    const TProzessErgebnis lauf = k.starten(argumente);
    EXPECT_EQ(lauf.status, 2) << lauf.text().toStdString();
    EXPECT_TRUE(lauf.fehlerText().contains(QString::fromUtf8(GetParam().meldung))) << lauf.fehlerText().toStdString();
    EXPECT_TRUE(lauf.aus.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FalscherAufruf,
    ::testing::Values(TFalscherAufruf{{"randomness", "--from", "2020-02-30"}, "is no date"},
                      TFalscherAufruf{{"randomness", "--from", "2021-01-01", "--to", "2020-01-01"}, "lies after --to"},
                      TFalscherAufruf{{"randomness", "extra"}, "unexpected argument 'extra'"},
                      TFalscherAufruf{{"value"}, "value needs --jackpot"},
                      TFalscherAufruf{{"value", "--jackpot", "lots"}, "is no amount above 0"},
                      TFalscherAufruf{{"value", "--jackpot", "0"}, "is no amount above 0"},
                      TFalscherAufruf{{"value", "--jackpot", "-5m"}, "is no amount above 0"},
                      TFalscherAufruf{{"value", "--jackpot", "1e400"}, "is no amount above 0"},
                      TFalscherAufruf{{"value", "--jackpot", "15m", "--rows-sold", "0"}, "no number of rows"},
                      TFalscherAufruf{{"value", "--jackpot", "15m", "--area", "mars"}, "neither uk nor euro"}));

struct TJackpotText
{
    const char* text;
    double wert;
};

class JackpotText : public ZufallBefehl, public ::testing::WithParamInterface<TJackpotText>
{};

TEST_P(JackpotText, WirdAlsBetragGelesen)
{
    const TProzessErgebnis lauf =
        k.starten({u"value"_s, u"--jackpot"_s, QString::fromUtf8(GetParam().text), u"--json"_s});
    ASSERT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    EXPECT_DOUBLE_EQ(lauf.json()[u"jackpot"_s].toDouble(), GetParam().wert);
}

INSTANTIATE_TEST_SUITE_P(Schreibweisen, JackpotText,
                         ::testing::Values(TJackpotText{"15000000", 15e6}, TJackpotText{"15,000,000", 15e6},
                                           TJackpotText{"15m", 15e6}, TJackpotText{"£15 million", 15e6},
                                           TJackpotText{"1.5bn", 1.5e9}, TJackpotText{"200M", 200e6}));

TEST_F(ZufallBefehl, WertEinerReiheNenntSummeTeileUndGeschaetzteReihen)
{
    const TProzessErgebnis lauf = k.starten({u"value"_s, u"--jackpot"_s, u"15m"_s, u"--json"_s});
    ASSERT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    const QJsonObject j = lauf.json();
    EXPECT_EQ(j[u"price"_s].toDouble(), 2.5);
    EXPECT_EQ(j[u"currency"_s].toString(), u"£"_s);
    EXPECT_TRUE(j[u"rowsSoldEstimated"_s].toBool());
    EXPECT_NEAR(j[u"perRow"_s].toDouble(), j[u"jackpotPart"_s].toDouble() + j[u"lowerClassesPart"_s].toDouble(), 1e-12);
    const double n = j[u"rowsSold"_s].toDouble();
    EXPECT_NEAR(j[u"jackpotPart"_s].toDouble(), 15e6 * -std::expm1(-n / 139838160.0) / n, 1e-12);
    EXPECT_EQ(j[u"classes"_s].toArray().size(), 13);

    const TProzessErgebnis gegeben =
        k.starten({u"value"_s, u"--jackpot"_s, u"15m"_s, u"--rows-sold"_s, u"40000000"_s, u"--area"_s, u"euro"_s});
    ASSERT_EQ(gegeben.status, 0) << gegeben.fehlerText().toStdString();
    EXPECT_TRUE(gegeben.zeilen().first().startsWith(u"Von €2.50 bekommen Sie im Mittel €"_s))
        << gegeben.zeilen().first().toStdString();
    EXPECT_TRUE(gegeben.text().contains(u"40,000,000"_s));
}
