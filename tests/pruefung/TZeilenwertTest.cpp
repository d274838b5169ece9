#include "pruefung/TZeilenwert.h"
#include "base/TMeldungen.h"
#include "base/TMeldungsNamen.h"
#include "referenz/TBauOrte.h"

#include <QDate>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The odds of every class of today's game, "1 in x" rounded, as the lotteries publish them.
struct TQuote
{
    int zahlen, sterne;
    double einsZu;
};

const TQuote Quoten[] = {{5, 2, 139838160}, {5, 1, 6991908}, {5, 0, 3107515}, {4, 2, 621503}, {4, 1, 31075},
                         {3, 2, 14125},     {4, 0, 13811},   {2, 2, 985},     {3, 1, 706},    {3, 0, 314},
                         {1, 2, 188},       {2, 1, 49},      {2, 0, 22}};

} // namespace

TEST(Zeilenwert, KenntChanceUndAnteilJederKlasseDesHeutigenSpiels)
{
    const auto w = TZeilenwert::berechnen(15e6, std::nullopt);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->klassen.size(), 13);
    double anteile = 0;
    for (int i = 0; i < 13; ++i) {
        const TKlassenWert& k = w->klassen[i];
        EXPECT_EQ(k.zahlen, Quoten[i].zahlen) << i;
        EXPECT_EQ(k.sterne, Quoten[i].sterne) << i;
        EXPECT_EQ(std::round(1.0 / k.chance), Quoten[i].einsZu) << k.zahlen << "+" << k.sterne;
        anteile += k.anteil;
    }
    EXPECT_NEAR(anteile, 0.90, 1e-12) << "jackpot 50 %, the others 40 %, the booster fund the rest";
    EXPECT_NEAR(1.0 / w->gewinnChance, 12.97, 0.01) << "one row in 13 wins something";
}

TEST(Zeilenwert, JackpotTeilIstDerErwarteteAnteilBeiPoissonVerteiltenMitgewinnern)
{
    const double n = 50e6;
    const auto w = TZeilenwert::berechnen(100e6, n);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->reihenGeschaetzt);
    EXPECT_EQ(w->reihen, n);
    EXPECT_NEAR(w->lambda, n / 139838160.0, 1e-15);
    EXPECT_NEAR(w->jackpotTeil, 100e6 * (1 - std::exp(-n / 139838160.0)) / n, 1e-12);
    // Few rows sold: nearly nobody shares, a row is worth about J times its chance.
    const auto wenig = TZeilenwert::berechnen(100e6, 1000.0);
    EXPECT_NEAR(wenig->jackpotTeil, 100e6 / 139838160.0, 1e-5);
    // The more rows sold, the more winners share: each row is worth less.
    EXPECT_LT(TZeilenwert::berechnen(100e6, 400e6)->jackpotTeil, w->jackpotTeil);
}

TEST(Zeilenwert, UntereKlassenErhaltenVierzigProzentDesFondsJeGebiet)
{
    for (TGebiet g : {TGebiet::UK, TGebiet::Euroraum}) {
        const auto w = TZeilenwert::berechnen(15e6, 30e6, g);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->preis, 2.50);
        EXPECT_EQ(w->fonds, w->einsatz / 2);
        EXPECT_NEAR(w->untereTeil, 0.40 * w->fonds, 1e-12);
        EXPECT_NEAR(w->summe, w->untereTeil + w->jackpotTeil, 1e-12);
        EXPECT_NEAR(w->anteilAmPreis, w->summe / 2.50, 1e-12);
    }
    EXPECT_EQ(TZeilenwert::einsatzVon(TGebiet::UK), 1.65);
    EXPECT_EQ(TZeilenwert::einsatzVon(TGebiet::Euroraum), 2.20);
}

TEST(Zeilenwert, VerweigertWasKeinBetragUeberNullIst)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double j : {0.0, -1.0, nan, inf})
        EXPECT_FALSE(TZeilenwert::berechnen(j, std::nullopt)) << j;
    for (double n : {0.0, -5.0, nan, inf})
        EXPECT_FALSE(TZeilenwert::berechnen(15e6, n)) << n;
}

TEST(Zeilenwert, GeschaetzteReihenWachsenMitDemJackpot)
{
    const auto klein = TZeilenwert::berechnen(15e6, std::nullopt);
    const auto gross = TZeilenwert::berechnen(200e6, std::nullopt);
    ASSERT_TRUE(klein && gross);
    EXPECT_TRUE(klein->reihenGeschaetzt);
    EXPECT_GT(gross->reihen, klein->reihen);
    EXPECT_EQ(klein->reihen, TZeilenwert::reihenSchaetzung(15e6, TGebiet::UK));
    // The same jackpot in euros is fewer stakes' worth, so fewer rows.
    EXPECT_LT(TZeilenwert::reihenSchaetzung(100e6, TGebiet::Euroraum),
              TZeilenwert::reihenSchaetzung(100e6, TGebiet::UK));
}

// The estimate of the rows sold and the stake are taken from the shipped UK prize table: the
// growth of rolled-over jackpots, and the prizes the lowest classes paid.
class Gewinntabelle : public ::testing::Test
{
protected:
    struct TZeile
    {
        QDate datum;
        QStringList felder;
    };

    void SetUp() override
    {
        QFile datei(QStringLiteral(EUROVEK_DATEN) + u"/euromillions_prizes_uk.csv"_s);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const QStringList zeilen = QString::fromUtf8(datei.readAll()).split(u'\n', Qt::SkipEmptyParts);
        kopf = zeilen.first().trimmed().split(u',');
        for (qsizetype i = 1; i < zeilen.size(); ++i) {
            const QStringList f = zeilen[i].trimmed().split(u',');
            tabelle.append({QDate::fromString(f[0], Qt::ISODate), f});
        }
    }
    double wert(const TZeile& z, const QString& spalte) const
    {
        return z.felder.value(kopf.indexOf(spalte)).toDouble();
    }

    QStringList kopf;
    QVector<TZeile> tabelle;
};

TEST_F(Gewinntabelle, DieSchaetzungDerVerkauftenReihenFolgtDemWachstumDerJackpots)
{
    // Least squares of the growth on the jackpot, 4 Feb 2020 to 17 Feb 2026, rollovers only.
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (qsizetype i = 1; i < tabelle.size(); ++i) {
        const TZeile& vor = tabelle[i - 1];
        if (tabelle[i].datum < QDate(2020, 2, 4) || tabelle[i].datum > QDate(2026, 2, 17))
            continue;
        const double x = wert(vor, u"5+2"_s);
        const double y = wert(tabelle[i], u"5+2"_s) - x;
        if (y <= 0 || y >= 30e6)
            continue;
        ++n, sx += x, sy += y, sxx += x * x, sxy += x * y;
    }
    ASSERT_GT(n, 400);
    const double b = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double a = (sy - b * sx) / n;
    // A quarter of the UK stake of each row sold goes to the jackpot.
    const double jeReihe = TZeilenwert::einsatzVon(TGebiet::UK) / 4;
    for (double jackpot : {15e6, 100e6, 200e6})
        EXPECT_NEAR(TZeilenwert::reihenSchaetzung(jackpot, TGebiet::UK), (a + b * jackpot) / jeReihe, 0.2e6) << jackpot;
}

TEST_F(Gewinntabelle, DieNiedrigstenKlassenZahlenImMittelWasDerEinsatzErgibt)
{
    // 3 + 0, 1 + 2, 2 + 1 and 2 + 0 have thousands of winners each draw: their prize is close
    // to its share of the fund divided by its chance.
    const auto w = TZeilenwert::berechnen(15e6, std::nullopt);
    ASSERT_TRUE(w);
    for (const TKlassenWert& k : w->klassen) {
        if (k.zahlen + k.sterne > 3 || k.zahlen == 0)
            continue;
        const QString spalte =
            k.sterne == 0 ? QString::number(k.zahlen) : QString::number(k.zahlen) + u'+' + QString::number(k.sterne);
        QVector<double> preise;
        for (const TZeile& z : tabelle)
            if (z.datum >= QDate(2020, 2, 4) && wert(z, spalte) > 0)
                preise.append(wert(z, spalte));
        ASSERT_GT(preise.size(), 100) << spalte.toStdString();
        std::sort(preise.begin(), preise.end());
        const double median = preise[preise.size() / 2];
        EXPECT_NEAR(k.jeGewinner / median, 1.0, 0.30)
            << spalte.toStdString() << ": model " << k.jeGewinner << ", median paid " << median;
    }
}

TEST(Zeilenwert, TextNenntSummeTeileUndQuellen)
{
    TMeldungen m;
    const auto w = TZeilenwert::berechnen(15e6, std::nullopt);
    const QStringList text = w->text(m);
    EXPECT_EQ(text.first(), m(WertZusammenfassung)
                                .arg(u"£2.50"_s, TZeilenwert::betrag(w->summe, TGebiet::UK),
                                     QString::number(std::round(100 * w->anteilAmPreis))));
    EXPECT_TRUE(text.contains(m(WertQuelleUK)));
    EXPECT_TRUE(text.contains(m(WertQuelleFonds)));
    EXPECT_EQ(text.filter(u"Chance 1 zu"_s).size(), 13);
    EXPECT_TRUE(std::any_of(text.cbegin(), text.cend(),
                            [&](const QString& z) { return z.startsWith(m(WertGeschaetzt).left(20)); }));

    const auto euro = TZeilenwert::berechnen(15e6, 30e6, TGebiet::Euroraum);
    const QStringList euroText = euro->text(m);
    EXPECT_TRUE(euroText.contains(m(WertQuelleEuro)));
    EXPECT_TRUE(euroText.first().contains(u"€2.50"_s));
    EXPECT_FALSE(std::any_of(euroText.cbegin(), euroText.cend(), [&](const QString& z) {
        return z.startsWith(m(WertGeschaetzt).left(20));
    })) << "rows given, nothing estimated";
}

struct TBetragFall
{
    const char* text;
    std::optional<double> wert;
};

class BetragAus : public ::testing::TestWithParam<TBetragFall>
{};

TEST_P(BetragAus, LiestWasEinSpielerTippt)
{
    const std::optional<double> wert = TZeilenwert::betragAus(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(wert.has_value(), GetParam().wert.has_value()) << GetParam().text;
    if (wert && GetParam().wert) {
        EXPECT_DOUBLE_EQ(*wert, *GetParam().wert) << GetParam().text;
    }
}

INSTANTIATE_TEST_SUITE_P(Schreibweisen, BetragAus,
                         ::testing::Values(TBetragFall{"15000000", 15e6}, TBetragFall{"15,000,000", 15e6},
                                           TBetragFall{"15.000.000", 15e6}, TBetragFall{"15 000 000", 15e6},
                                           TBetragFall{" £15m ", 15e6}, TBetragFall{"€1.5bn", 1.5e9},
                                           TBetragFall{"200 Million", 200e6}, TBetragFall{"1500.5", 1500.5},
                                           TBetragFall{"15,000,000.50", 15000000.5}, TBetragFall{"1.5", 1.5},
                                           TBetragFall{"", std::nullopt}, TBetragFall{"-5", std::nullopt},
                                           TBetragFall{"1e9", std::nullopt}, TBetragFall{"15,00", std::nullopt},
                                           TBetragFall{"lots", std::nullopt}, TBetragFall{"15m m", std::nullopt}));
