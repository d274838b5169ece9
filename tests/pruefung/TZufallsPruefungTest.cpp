#include "pruefung/TZufallsPruefung.h"
#include "base/TDatum.h"
#include "base/TMeldungen.h"
#include "base/TMeldungsNamen.h"
#include "generator/TSpielregeln.h"
#include "pruefung/TSimulierteHistorie.h"
#include "pruefung/TVerteilungen.h"
#include "referenz/TTestKern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Draws on successive Fridays from 2020 on (twelve stars), numbers and stars given per draw.
QVector<TZiehung> freitage(int anzahl, const std::function<std::array<int, 7>(int)>& zahlen)
{
    QVector<TZiehung> z;
    QDate tag(2020, 1, 3);
    for (int i = 0; i < anzahl; ++i, tag = tag.addDays(7)) {
        const std::array<int, 7> w = zahlen(i);
        z.append(ziehung(tag, {w[0], w[1], w[2], w[3], w[4]}, w[5], w[6]));
    }
    return z;
}

// Every number exactly once in ten draws, the stars in turn: as even as a history can be.
std::array<int, 7> gleichmaessig(int i)
{
    const int block = i % 10;
    return {block * 5 + 1, block * 5 + 2,    block * 5 + 3,       block * 5 + 4,
            block * 5 + 5, (2 * i) % 12 + 1, (2 * i + 1) % 12 + 1};
}

} // namespace

TEST(Verteilungen, ChiQuadratUndHypergeometrischStimmenMitBekanntenWertenUeberein)
{
    EXPECT_NEAR(TVerteilungen::chiQuadratRest(3.841459, 1), 0.05, 1e-6);
    EXPECT_NEAR(TVerteilungen::chiQuadratRest(66.3386, 49), 0.05, 1e-4);
    EXPECT_EQ(TVerteilungen::chiQuadratRest(0, 49), 1.0);
    EXPECT_EQ(TVerteilungen::chiQuadratRest(INFINITY, 49), 0.0);

    // Repeats of five of 50 from the previous draw: 1221759, 744975, 141900, 9900, 225, 1 of 2118760.
    const double alle = 2118760;
    const double erwartet[] = {1221759, 744975, 141900, 9900, 225, 1};
    double mittel = 0;
    for (int r = 0; r <= 5; ++r) {
        EXPECT_NEAR(TVerteilungen::hypergeometrisch(r, 50, 5, 5), erwartet[r] / alle, 1e-12) << r;
        mittel += r * TVerteilungen::hypergeometrisch(r, 50, 5, 5);
    }
    EXPECT_NEAR(mittel, 0.5, 1e-12);
    EXPECT_EQ(TVerteilungen::hypergeometrisch(6, 50, 5, 5), 0.0);
    EXPECT_NEAR(TVerteilungen::geometrisch(3, 0.1), 0.9 * 0.9 * 0.1, 1e-15);
}

struct TMischFall
{
    double x, a, fa, b, fb;
};

class GewichteteChiQuadrat : public ::testing::TestWithParam<TMischFall>
{};

// Equal weights make the sum one chi-square: a·χ²(fa + fb).
TEST_P(GewichteteChiQuadrat, GleicheGewichteGebenEineChiQuadratVerteilung)
{
    const TMischFall f = GetParam();
    EXPECT_NEAR(TVerteilungen::gewichteteChiQuadratRest(f.x, f.a, f.fa, f.b, f.fb),
                TVerteilungen::chiQuadratRest(f.x / f.a, f.fa + f.fb), 1e-7);
}

INSTANTIATE_TEST_SUITE_P(Faelle, GewichteteChiQuadrat,
                         ::testing::Values(TMischFall{1224, 1, 49, 1, 1175}, TMischFall{1300, 1, 49, 1, 1175},
                                           TMischFall{40, 2, 3, 2, 7}, TMischFall{2000, 0.9, 49, 0.9, 1175},
                                           TMischFall{5, 2, 2, 2, 2}));

TEST(Verteilungen, UngleicheGewichteTreffenDieSimulierteVerteilung)
{
    // 3.75·χ²(49) + 0.878·χ²(1175), the null distribution of the pair statistic, simulated.
    std::mt19937_64 gen(7);
    std::chi_squared_distribution<double> klein(49), gross(1175);
    const int laeufe = 100000;
    const double schwelle = 1330;
    int darueber = 0;
    for (int l = 0; l < laeufe; ++l)
        darueber += 3.75 * klein(gen) + 0.87766 * gross(gen) >= schwelle;
    const double p = TVerteilungen::gewichteteChiQuadratRest(schwelle, 3.75, 49, 0.87766, 1175);
    const double anteil = double(darueber) / laeufe;
    const double streuung = 4 * std::sqrt(p * (1 - p) / laeufe);
    EXPECT_NEAR(anteil, p, streuung) << "formula " << p << ", simulated " << anteil;
    // A plain chi-square with 1224 degrees of freedom misses it: the test would not be calibrated.
    EXPECT_GT(std::abs(TVerteilungen::chiQuadratRest(schwelle, 1224) - anteil), streuung);
}

// The weights hold the two eigenvalues of the pair indicators' covariance (divided by a
// pair's expected count); they must give its trace and its squared Frobenius norm, counted
// here from every possible draw.
TEST(PaarGewichte, StimmenMitDerAusgezaehltenKovarianzUeberein)
{
    for (auto [n, k] : {std::pair{8, 3}, std::pair{10, 4}, std::pair{12, 5}}) {
        std::vector<std::pair<int, int>> paare;
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                paare.push_back({a, b});
        const size_t m = paare.size();
        std::vector<double> summe(m, 0), produkt(m * m, 0);
        double ziehungen = 0;
        for (int maske = 0; maske < (1 << n); ++maske) {
            if (__builtin_popcount(unsigned(maske)) != k)
                continue;
            ++ziehungen;
            std::vector<int> drin;
            for (size_t i = 0; i < m; ++i)
                if ((maske >> paare[i].first & 1) && (maske >> paare[i].second & 1))
                    drin.push_back(int(i));
            for (int i : drin) {
                summe[size_t(i)] += 1;
                for (int j : drin)
                    produkt[size_t(i) * m + size_t(j)] += 1;
            }
        }
        const double mu = summe[0] / ziehungen;
        double spur = 0, frobenius = 0;
        for (size_t i = 0; i < m; ++i)
            for (size_t j = 0; j < m; ++j) {
                const double c = (produkt[i * m + j] / ziehungen - summe[i] * summe[j] / ziehungen / ziehungen) / mu;
                frobenius += c * c;
                if (i == j)
                    spur += c;
            }
        const auto w = TZufallsPruefung::paarGewichte(n, k);
        const double d1 = n - 1, d2 = n * (n - 3) / 2.0;
        EXPECT_NEAR(d1 * w[0] + d2 * w[1], spur, 1e-9) << n << " " << k;
        EXPECT_NEAR(d1 * w[0] * w[0] + d2 * w[1] * w[1], frobenius, 1e-9) << n << " " << k;
    }
    const auto w = TZufallsPruefung::paarGewichte(50, 5);
    EXPECT_NEAR(w[0], 3.75, 1e-12);
    EXPECT_NEAR(w[1], 0.87766, 1e-5);
}

struct TBhFall
{
    std::vector<double> p;
    std::vector<double> q;
};

class BenjaminiHochberg : public ::testing::TestWithParam<TBhFall>
{};

TEST_P(BenjaminiHochberg, KorrigiertJedenDurchgefuehrtenTest)
{
    const TBhFall& f = GetParam();
    QVector<TPruefung> t;
    for (double p : f.p) {
        TPruefung x;
        x.durchgefuehrt = p >= 0;
        x.p = p >= 0 ? p : 1;
        t.append(x);
    }
    TZufallsPruefung::benjaminiHochberg(t);
    for (size_t i = 0; i < f.q.size(); ++i)
        EXPECT_NEAR(t[qsizetype(i)].q, f.q[i], 1e-12) << i;
}

INSTANTIATE_TEST_SUITE_P(Faelle, BenjaminiHochberg,
                         ::testing::Values(TBhFall{{0.01, 0.04, 0.03, 0.5}, {0.04, 0.04 * 4 / 3, 0.04 * 4 / 3, 0.5}},
                                           // A test not run (-1) neither counts nor gets a correction.
                                           TBhFall{{0.01, -1, 0.02}, {0.02, 1, 0.02}}, TBhFall{{0.9, 0.8}, {0.9, 0.9}},
                                           TBhFall{{0.001}, {0.001}}));

TEST(ZufallsPruefung, GleichmaessigeZiehungenBestehenDieHaeufigkeitGeballteNicht)
{
    const TZufallsBericht gleich = TZufallsPruefung::pruefen(freitage(600, gleichmaessig), {}, {});
    const TPruefung* z = gleich.pruefung(TPruefArt::Zahlen);
    ASSERT_TRUE(z && z->durchgefuehrt);
    EXPECT_EQ(z->statistik, 0.0);
    EXPECT_EQ(z->p, 1.0);
    EXPECT_EQ(z->freiheitsgrade, 49);
    ASSERT_EQ(z->beobachtet.size(), 50);
    EXPECT_EQ(z->beobachtet[0], 60);
    EXPECT_EQ(z->erwartet[49], 60);

    // Number 1 in every draw: counts 600, then 2400 spread evenly over 49 numbers.
    auto geballt = [](int i) {
        std::array<int, 7> w = gleichmaessig(i);
        if (std::find(w.begin(), w.begin() + 5, 1) == w.begin() + 5)
            w[0] = 1;
        return w;
    };
    const TZufallsBericht b = TZufallsPruefung::pruefen(freitage(600, geballt), {}, {});
    const TPruefung* g = b.pruefung(TPruefArt::Zahlen);
    ASSERT_TRUE(g && g->durchgefuehrt);
    double x2 = 0;
    for (qsizetype i = 0; i < 50; ++i)
        x2 += std::pow(g->beobachtet[i] - 60, 2) / 60;
    EXPECT_NEAR(g->statistik, x2 * 49 / 45, 1e-9) << "corrected for drawing without replacement";
    EXPECT_LT(g->p, 1e-10);
    EXPECT_LT(g->q, 0.05);
}

TEST(ZufallsPruefung, SterneWerdenJeAbschnittDesSternbereichsGeprueft)
{
    QVector<TZiehung> z;
    auto anhaengen = [&](QDate tag, int anzahl, int sternMax, int schritt) {
        for (int i = 0; i < anzahl; ++i, tag = tag.addDays(schritt)) {
            const std::array<int, 7> w = gleichmaessig(i);
            z.append(ziehung(tag, {w[0], w[1], w[2], w[3], w[4]}, i % sternMax + 1, (i + 1) % sternMax + 1));
        }
    };
    anhaengen(QDate(2010, 1, 1), 60, 9, 7);  // Fridays
    anhaengen(QDate(2012, 1, 3), 60, 11, 7); // Tuesdays
    anhaengen(QDate(2017, 1, 3), 60, 12, 7);
    const TZufallsBericht b = TZufallsPruefung::pruefen(z, {}, {});
    for (auto [sternMax, von] :
         {std::pair{9, QDate(2010, 1, 1)}, std::pair{11, QDate(2012, 1, 3)}, std::pair{12, QDate(2017, 1, 3)}}) {
        const TPruefung* s = b.pruefung(TPruefArt::Sterne, sternMax);
        ASSERT_TRUE(s) << sternMax;
        EXPECT_EQ(s->ziehungen, 60);
        EXPECT_EQ(s->von, von);
        EXPECT_EQ(s->beobachtet.size(), sternMax);
        EXPECT_EQ(s->freiheitsgrade, sternMax - 1);
        EXPECT_TRUE(s->durchgefuehrt);
    }
    // The window cuts into the middle era and holds it alone.
    const TZufallsBericht teil = TZufallsPruefung::pruefen(z, QDate(2012, 3, 1), QDate(2016, 1, 1));
    EXPECT_FALSE(teil.pruefung(TPruefArt::Sterne, 9));
    EXPECT_FALSE(teil.pruefung(TPruefArt::Sterne, 12));
    ASSERT_TRUE(teil.pruefung(TPruefArt::Sterne, 11));
    EXPECT_EQ(teil.pruefung(TPruefArt::Sterne, 11)->von, QDate(2012, 3, 6));
}

TEST(ZufallsPruefung, ZiehungenDieDieRegelnBrechenWerdenUebergangen)
{
    QVector<TZiehung> z = freitage(100, gleichmaessig);
    z[3].Zahlen[1] = 0;  // no number
    z[4].Zahlen[2] = 51; // beyond the range
    z[5].Zahlen[2] = z[5].Zahlen[1];
    z[6].Zahlen[7] = 13; // no star of 2020
    z[7].Zahlen[8] = z[7].Zahlen[7];
    const TZufallsBericht b = TZufallsPruefung::pruefen(z, {}, {});
    EXPECT_EQ(b.ziehungen, 95);
}

TEST(ZufallsPruefung, WiederholteZiehungenFallenBeiDenWiederholungenAuf)
{
    // Each pair of draws alike: half of the successive pairs repeat all five numbers.
    const TZufallsBericht b =
        TZufallsPruefung::pruefen(freitage(400, [](int i) { return gleichmaessig(i / 2); }), {}, {});
    const TPruefung* w = b.pruefung(TPruefArt::Wiederholungen);
    ASSERT_TRUE(w && w->durchgefuehrt);
    // Classes 0, 1 and "2 or more" for 399 successive pairs: 3 or more would expect 1.9.
    ASSERT_EQ(w->beobachtet.size(), 3);
    EXPECT_EQ(w->beobachtet[0], 199);
    EXPECT_EQ(w->beobachtet[2], 200);
    EXPECT_EQ(w->freiheitsgrade, 2);
    EXPECT_NEAR(w->erwartet[0] + w->erwartet[1] + w->erwartet[2], 399, 1e-9);
    EXPECT_LT(w->p, 1e-10);
}

TEST(ZufallsPruefung, RegelmaessigeAbstaendeFallenBeiDenAbstaendenAuf)
{
    TZufallsOptionen optionen;
    optionen.simulationen = 50;
    const TZufallsBericht b = TZufallsPruefung::pruefen(freitage(600, gleichmaessig), {}, {}, optionen);
    const TPruefung* a = b.pruefung(TPruefArt::Abstaende);
    ASSERT_TRUE(a && a->durchgefuehrt);
    // Every gap is 10 draws long.
    EXPECT_EQ(a->beobachtet[9], 50 * 59);
    EXPECT_EQ(a->simulationen, 50);
    EXPECT_DOUBLE_EQ(a->p, 1.0 / 51) << "no simulated history comes near";
    // Each number comes back after missing exactly nine draws, never earlier or later.
    for (const TFaelligkeit& f : b.faelligkeit) {
        const bool zehn = f.abwesendAb <= 9 && (f.abwesendBis < 0 || f.abwesendBis >= 9);
        EXPECT_EQ(f.treffer > 0, zehn) << f.abwesendAb;
    }
}

TEST(ZufallsPruefung, ZuWenigeZiehungenLassenDieTestsAusUndAusDerKorrektur)
{
    const TZufallsBericht b = TZufallsPruefung::pruefen(freitage(60, gleichmaessig), {}, {});
    const TPruefung* paare = b.pruefung(TPruefArt::Paare);
    ASSERT_TRUE(paare);
    EXPECT_FALSE(paare->durchgefuehrt) << "60 draws give each pair half a count";
    EXPECT_EQ(paare->q, 1.0);
    EXPECT_TRUE(b.pruefung(TPruefArt::Zahlen)->durchgefuehrt);
    EXPECT_LT(b.durchgefuehrt(), b.pruefungen.size());

    TMeldungen m;
    EXPECT_EQ(TZufallsPruefung::urteil(*paare, b.durchgefuehrt(), m), m(ZufallZuWenige));
    const TZufallsBericht leer = TZufallsPruefung::pruefen(freitage(60, gleichmaessig), QDate(2030, 1, 1), {});
    EXPECT_EQ(leer.ziehungen, 0);
    EXPECT_TRUE(leer.pruefungen.isEmpty());
    EXPECT_EQ(TZufallsPruefung::text(leer, m), QStringList{m(ZufallKeineZiehung)});
}

struct TUrteilFall
{
    double p, q;
    TMeldungsName meldung;
    bool mitAnzahl; // the verdict names the number of tests
};

class ZufallsUrteil : public ::testing::TestWithParam<TUrteilFall>
{};

TEST_P(ZufallsUrteil, SagtInWortenWasDerKorrigierteWertHeisst)
{
    TMeldungen m;
    TPruefung t;
    t.durchgefuehrt = true;
    t.p = GetParam().p;
    t.q = GetParam().q;
    const QString text = m(GetParam().meldung);
    EXPECT_EQ(TZufallsPruefung::urteil(t, 7, m), GetParam().mitAnzahl ? text.arg(7) : text);
}

INSTANTIATE_TEST_SUITE_P(Stufen, ZufallsUrteil,
                         ::testing::Values(TUrteilFall{0.4, 0.8, ZufallVereinbar, false},
                                           TUrteilFall{0.03, 0.2, ZufallNurEinzeln, true},
                                           TUrteilFall{0.05, 0.05, ZufallAuffaellig, true},
                                           TUrteilFall{0.001, 0.007, ZufallAuffaellig, true}));

TEST(ZufallsPruefung, DieEchteHistorieErgibtEinenVollstaendigenBericht)
{
    const QVector<TZiehung> alle = echteHistorie();
    ASSERT_GT(alle.size(), 1900);
    TZufallsOptionen optionen;
    optionen.simulationen = 20;
    const TZufallsBericht b = TZufallsPruefung::pruefen(alle, {}, {}, optionen);
    EXPECT_EQ(b.ziehungen, alle.size());
    // Numbers, three eras of stars, pairs, repeats, gaps: all with enough draws.
    EXPECT_EQ(b.pruefungen.size(), 7);
    EXPECT_EQ(b.durchgefuehrt(), 7);
    int sterneGesamt = 0;
    for (int s : {9, 11, 12})
        sterneGesamt += b.pruefung(TPruefArt::Sterne, s)->ziehungen;
    EXPECT_EQ(sterneGesamt, alle.size());
    EXPECT_EQ(b.pruefung(TPruefArt::Sterne, 11)->von, QDate(2011, 5, 10));
    EXPECT_EQ(b.pruefung(TPruefArt::Sterne, 12)->von, QDate(2016, 9, 27));
    for (const TPruefung& t : b.pruefungen) {
        EXPECT_GE(t.p, 0.0);
        EXPECT_LE(t.p, 1.0);
        EXPECT_GE(t.q, t.p);
    }
    TMeldungen m;
    const QStringList text = TZufallsPruefung::text(b, m);
    EXPECT_TRUE(text.first().startsWith(u"Zufälligkeit der Ziehungen vom 13.02.2004"_s)) << text.first().toStdString();
    EXPECT_EQ(text.filter(u"Urteil:"_s).size(), 7);
}

// Histories of pure chance with the real dates: each test flags about 5 % of them. The full
// figure over 1,000 histories comes from the benchmark program; this checks the order of it.
TEST(ZufallsKalibrierung, ReineZufallsHistorienWerdenSeltenAuffaellig)
{
    const QVector<TZiehung> vorbild = echteHistorie();
    ASSERT_GT(vorbild.size(), 1900);
    TSimulierteHistorie zufall(1);
    TZufallsOptionen optionen;
    optionen.simulationen = 40;
    const int historien = 100;
    std::map<int, int> markiert;
    int tests = 0, gesamtMarkiert = 0;
    for (int h = 0; h < historien; ++h) {
        const TZufallsBericht b = TZufallsPruefung::pruefen(zufall.wie(vorbild), {}, {}, optionen);
        for (int i = 0; i < b.pruefungen.size(); ++i) {
            const bool m = b.pruefungen[i].p <= TZufallsPruefung::Niveau;
            markiert[i] += m;
            gesamtMarkiert += m;
            ++tests;
        }
    }
    EXPECT_EQ(tests, 7 * historien);
    const double anteil = double(gesamtMarkiert) / tests;
    EXPECT_GE(anteil, 0.015);
    EXPECT_LE(anteil, 0.095);
    // No single test flags a fifth of pure chance, as an uncalibrated one would.
    for (auto [i, n] : markiert)
        EXPECT_LE(n, 20) << "test " << i;
}

TEST(SimulierteHistorie, BehaeltDatenUndRegelnUndWiederholtSichMitDemStartwert)
{
    const QVector<TZiehung> vorbild = echteHistorie();
    ASSERT_FALSE(vorbild.isEmpty());
    TSimulierteHistorie a(42), b(42), c(43);
    const QVector<TZiehung> x = a.wie(vorbild);
    EXPECT_EQ(x, b.wie(vorbild));
    EXPECT_NE(x, c.wie(vorbild));
    ASSERT_EQ(x.size(), vorbild.size());
    for (qsizetype i = 0; i < x.size(); ++i) {
        EXPECT_EQ(x[i].Datum, vorbild[i].Datum);
        const int sternMax = TSpielregeln::sternMaxAm(TDatum::nach(x[i].Datum));
        ASSERT_TRUE(x[i].werteGueltig(sternMax)) << i;
        std::set<int> zahlen;
        for (int k = 1; k <= 5; ++k)
            zahlen.insert(x[i].Zahlen[k]);
        EXPECT_EQ(zahlen.size(), 5u);
        EXPECT_NE(x[i].Zahlen[7], x[i].Zahlen[8]);
    }
}
