#include "stats/TStatistiken.h"
#include "referenz/TTestKern.h"

#include "base/TDatum.h"

#include <QDate>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using TOperation = void (TStatistiken::*)();

const std::set<int> Primzahlen{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47};

// Test parameters print as their case name.
template <typename T>
requires requires(const T& t)
{
    t.name;
}
void PrintTo(const T& fall, std::ostream* aus)
{
    *aus << fall.name;
}

double tag(int j, int m, int t)
{
    return TDatum::aus(QDate(j, m, t));
}

// Records the busy cursor so a test can see that it was shown and put back.
class TSanduhrZaehler : public TFakeEreignisse
{
public:
    int an = 0;
    bool sichtbar = false;
    void sanduhr(bool zeigen) override
    {
        if (zeigen)
            ++an;
        sichtbar = zeigen;
    }
};

// A core with a history, the two pickers and a recording busy cursor.
class TStatistikKern : public TTestKern
{
public:
    explicit TStatistikKern(const TSpielregeln& regeln = TSpielregeln::aktuell()) : TTestKern(regeln)
    {
        TPorts ports = fakes().ports();
        ports.ereignisse = &sanduhr;
        kern().setPorts(ports);
        kern().oberflaeche().zeigeSeite(u"TabSheet1"_s);
    }

    void fenster(double start, double ende)
    {
        EXPECT_TRUE(kern().optionen().setDateTimePicker(2, start));
        EXPECT_TRUE(kern().optionen().setDateTimePicker(1, ende));
    }

    void ausfuehren(TOperation op) { (kern().statistik().*op)(); }

    const QVector<TPunkt>& punkte() { return kern().diagramm().Series2(); }
    std::vector<double> xWerte()
    {
        std::vector<double> x;
        for (const TPunkt& p : punkte())
            x.push_back(p.x);
        return x;
    }
    std::vector<double> yWerte()
    {
        std::vector<double> y;
        for (const TPunkt& p : punkte())
            y.push_back(p.y);
        return y;
    }

    TSanduhrZaehler sanduhr;
};

std::vector<double> folge(int von, int bis)
{
    std::vector<double> x;
    for (int i = von; i <= bis; ++i)
        x.push_back(i);
    return x;
}

// Bar heights for X = von..bis: the listed items, every other item `sonst`.
std::vector<double> balken(int von, int bis, const std::map<int, int>& werte, int sonst = 0)
{
    std::vector<double> y;
    for (int i = von; i <= bis; ++i) {
        const auto it = werte.find(i);
        y.push_back(it == werte.end() ? sonst : it->second);
    }
    return y;
}

std::map<int, int> jeEins(std::initializer_list<int> items)
{
    std::map<int, int> m;
    for (int i : items)
        m[i] = 1;
    return m;
}

// The small history most cases use. Window: 3 January (A, on the start date) to
// 10 January 2020 (C, on the end date); Z lies before it, D after it.
const QDate TagZ(2019, 12, 31);
const QDate TagA(2020, 1, 3);
const QDate TagB(2020, 1, 7);
const QDate TagC(2020, 1, 10);
const QDate TagD(2020, 1, 14);

QVector<TZiehung> kleineHistorie()
{
    return {
        ziehung(TagZ, {6, 7, 8, 9, 40}, 6, 7),     ziehung(TagA, {3, 4, 5, 20, 30}, 1, 2), // cross sum 62
        ziehung(TagB, {10, 11, 12, 13, 42}, 2, 3),                                         // cross sum 88
        ziehung(TagC, {1, 2, 3, 47, 48}, 1, 12),                                           // cross sum 101
        ziehung(TagD, {7, 20, 30, 31, 50}, 4, 5),
    };
}

enum class TFaerbung { Primzahlen, Serie };
enum class TFeldWahl { Keins, Start, StartUndEnde };

struct TErgebnis
{
    const char* name;
    TOperation op;
    int vonX;
    int bisX;
    std::map<int, int> werte;
    int sonst;
    TFaerbung farbe;
    bool automatisch;
    double minimum;
    double maximum;
    const char16_t* titel;
    TFeldWahl felder;
    bool diagrammSeite;
};

class Statistik : public ::testing::TestWithParam<TErgebnis>
{};

// Each statistic over the small history: bars, colours, axes, caption, the window fields
// it writes and the page it shows. A on the start date counts only for the number
// distribution and the star counts; C on the end date counts for all.
TEST_P(Statistik, SchreibtDasDiagrammWieBeschrieben)
{
    const TErgebnis& e = GetParam();
    TStatistikKern t;
    t.historieSchreiben(kleineHistorie());
    t.fenster(TDatum::aus(TagA), TDatum::aus(TagC));
    TFormFelder& f = t.kern().felder();
    f.aktDatum = -1;
    f.dfb = -1;
    TDiagramm& d = t.kern().diagramm();
    d.setSeriesAktiv(false, true);
    d.hinzufuegen(99, 99, TFarben::Schwarz);

    t.ausfuehren(e.op);

    EXPECT_TRUE(d.Series2Aktiv());
    EXPECT_FALSE(d.Series1Aktiv());
    EXPECT_EQ(t.xWerte(), folge(e.vonX, e.bisX));
    EXPECT_EQ(t.yWerte(), balken(e.vonX, e.bisX, e.werte, e.sonst));
    for (const TPunkt& p : t.punkte()) {
        const bool rot = e.farbe == TFaerbung::Primzahlen && Primzahlen.count(static_cast<int>(p.x));
        EXPECT_EQ(p.farbe, rot ? TFarben::Rot : TFarben::Gruen) << "bar " << p.x;
    }
    EXPECT_EQ(d.links().automatisch, e.automatisch);
    if (!e.automatisch) {
        EXPECT_EQ(d.links().minimum, e.minimum);
        EXPECT_EQ(d.links().maximum, e.maximum);
    }
    EXPECT_TRUE(d.untenAutomatisch());
    EXPECT_EQ(d.titel(), QString::fromUtf16(e.titel));

    EXPECT_EQ(f.aktDatum, e.felder == TFeldWahl::Keins ? -1 : TDatum::aus(TagA));
    EXPECT_EQ(f.dfb, e.felder == TFeldWahl::StartUndEnde ? TDatum::aus(TagC) : -1);
    EXPECT_EQ(t.kern().oberflaeche().seite(), e.diagrammSeite ? u"TabSheet5"_s : u"TabSheet1"_s);
    EXPECT_GT(t.sanduhr.an, 0);
    EXPECT_FALSE(t.sanduhr.sichtbar);
}

INSTANTIATE_TEST_SUITE_P(
    KleineHistorie, Statistik,
    ::testing::Values(
        // 251 / 3 = 83.7 -> 84
        TErgebnis{"Zahlenverteilung",
                  &TStatistiken::SpeedButton2Click,
                  1,
                  50,
                  {{1, 1},
                   {2, 1},
                   {3, 2},
                   {4, 1},
                   {5, 1},
                   {10, 1},
                   {11, 1},
                   {12, 1},
                   {13, 1},
                   {20, 1},
                   {30, 1},
                   {42, 1},
                   {47, 1},
                   {48, 1}},
                  0,
                  TFaerbung::Primzahlen,
                  false,
                  0,
                  2,
                  u"Zahlenverteilung     Ziehungen : 3    Quersumme: 84",
                  TFeldWahl::StartUndEnde,
                  false},
        // 189 / 2 = 94.5 rounds to the even 94
        TErgebnis{"Quersummen",
                  &TStatistiken::SpeedButton9Click,
                  88,
                  101,
                  {{88, 1}, {101, 1}},
                  0,
                  TFaerbung::Serie,
                  true,
                  0,
                  0,
                  u"Quersummenverteilung    Ziehungen : 2     Quersumme: 94",
                  TFeldWahl::StartUndEnde,
                  false},
        TErgebnis{"Paare", &TStatistiken::Button2Click, 1, 49, jeEins({1, 2, 10, 11, 12, 47}), 0, TFaerbung::Serie,
                  false, 0, 1, u"Ziehungen : 2        Paare gefunden :  6", TFeldWahl::Start, true},
        TErgebnis{"Dreier", &TStatistiken::Button3Click, 1, 48, jeEins({1, 10, 11}), 0, TFaerbung::Serie, false, 0, 1,
                  u"Ziehungen : 2        Dreier gefunden :  3", TFeldWahl::StartUndEnde, true},
        TErgebnis{"Vierer", &TStatistiken::Button4Click, 1, 50, jeEins({10}), 0, TFaerbung::Serie, true, 0, 0,
                  u"Ziehungen : 2        Vierer gefunden :  1", TFeldWahl::StartUndEnde, true},
        // C's numbers 1, B's numbers 2, all others (A's too) N + 1 = 3
        TErgebnis{"Ueberfaellig",
                  &TStatistiken::Button5Click,
                  1,
                  50,
                  {{1, 1}, {2, 1}, {3, 1}, {47, 1}, {48, 1}, {10, 2}, {11, 2}, {12, 2}, {13, 2}, {42, 2}},
                  3,
                  TFaerbung::Primzahlen,
                  false,
                  1,
                  3,
                  u"Welche Zahl ist überfällig, wurde also seit wievielen Ziehungen nicht gezogen?",
                  TFeldWahl::StartUndEnde,
                  true},
        TErgebnis{"Sterne",
                  &TStatistiken::SpeedButton3Click,
                  1,
                  12,
                  {{1, 2}, {2, 2}, {3, 1}, {12, 1}},
                  0,
                  TFaerbung::Serie,
                  false,
                  0,
                  2,
                  u"Wie oft wurden die einzelnen Sternenzahlen gezogen?",
                  TFeldWahl::Start,
                  false},
        // C's stars 1, every other star N = 2
        TErgebnis{"SterneOffen",
                  &TStatistiken::Button8Click,
                  1,
                  12,
                  {{1, 1}, {12, 1}},
                  2,
                  TFaerbung::Serie,
                  false,
                  1,
                  2,
                  u"Welche Sternenzahl wurde am längsten nicht gezogen?",
                  TFeldWahl::Start,
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

struct TLauf
{
    const char* name;
    std::array<int, 5> zahlen;
    std::map<int, int> paare;
    std::map<int, int> dreier;
    std::map<int, int> vierer;
};

class Laeufe : public ::testing::TestWithParam<TLauf>
{};

// One draw in the window; a run of k numbers counts as k-1 pairs, k-2 triples, k-3 quads.
TEST_P(Laeufe, ZaehltJedenStartEinesLaufs)
{
    const TLauf& l = GetParam();
    TStatistikKern t;
    t.historieSchreiben({ziehung(TagB, {l.zahlen[0], l.zahlen[1], l.zahlen[2], l.zahlen[3], l.zahlen[4]}, 1, 2)});
    t.fenster(TDatum::aus(TagA), TDatum::aus(TagC));

    t.ausfuehren(&TStatistiken::Button2Click);
    EXPECT_EQ(t.yWerte(), balken(1, 49, l.paare));
    t.ausfuehren(&TStatistiken::Button3Click);
    EXPECT_EQ(t.yWerte(), balken(1, 48, l.dreier));
    t.ausfuehren(&TStatistiken::Button4Click);
    EXPECT_EQ(t.yWerte(), balken(1, 50, l.vierer));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Laeufe,
    ::testing::Values(
        TLauf{"DreiVierFuenf", {{3, 4, 5, 20, 30}}, jeEins({3, 4}), jeEins({3}), {}},
        TLauf{"Ungeordnet", {{30, 5, 3, 20, 4}}, jeEins({3, 4}), jeEins({3}), {}},
        // The last quad start is 47: bars 48-50 stay 0.
        TLauf{"BisFuenfzig", {{47, 48, 49, 50, 10}}, jeEins({47, 48, 49}), jeEins({47, 48}), jeEins({47})},
        TLauf{"FuenfInFolge", {{20, 21, 22, 23, 24}}, jeEins({20, 21, 22, 23}), jeEins({20, 21, 22}), jeEins({20, 21})},
        TLauf{"KeinLauf", {{1, 3, 5, 7, 9}}, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TVergleich
{
    const char* name;
    TOperation op;
    TZiehung letzte;  // stored between the other two
    TZiehung gesehen; // the last draw of the window the statistics read
    int gewinn;
    std::array<bool, 5> treffer;
    bool zusatz;
    bool super;
};

class RestDesVergleichs : public ::testing::TestWithParam<TVergleich>
{};

// The run statistics leave Zahl at the last draw of the window and the comparison results
// of its last row (49 50 | 48 49 50 | 48 49 50 51, the rest "0"), as the sheet check sees them.
TEST_P(RestDesVergleichs, IstDieLetzteZiehungDesFensters)
{
    const TVergleich& v = GetParam();
    TStatistikKern t;
    t.historieSchreiben({ziehung(TagB, {1, 2, 3, 4, 5}, 1, 2), v.letzte, ziehung(TagD, {6, 7, 8, 9, 10}, 3, 4)});
    t.fenster(TDatum::aus(TagA), TDatum::aus(TagC));
    TFormFelder& f = t.kern().felder();
    f.Treffer[7] = true;

    t.ausfuehren(v.op);

    for (int i = 1; i <= 8; ++i)
        EXPECT_EQ(f.Zahl[i], v.gesehen.Zahlen[i]) << "slot " << i;
    EXPECT_EQ(f.Gewinn, v.gewinn);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(f.Treffer[k], v.treffer[static_cast<size_t>(k - 1)]) << "tip number " << k;
    EXPECT_TRUE(f.Treffer[7]) << "the comparison clears only the five number hits";
    EXPECT_EQ(f.Zusatz, v.zusatz);
    EXPECT_EQ(f.Super, v.super);
}

const TZiehung Letzte = ziehung(TagC, {10, 20, 30, 48, 49}, 1, 2);
// A damaged record (a number and a star slot of 0) is passed over: the window ends at the
// draw before it.
const TZiehung Beschaedigt = ziehung(TagC, {0, 20, 30, 48, 49}, 0, 2);
const TZiehung Davor = ziehung(TagB, {1, 2, 3, 4, 5}, 1, 2);

INSTANTIATE_TEST_SUITE_P(
    Faelle, RestDesVergleichs,
    ::testing::Values(
        TVergleich{
            "Paare", &TStatistiken::Button2Click, Letzte, Letzte, 1, {true, false, false, false, false}, false, false},
        TVergleich{
            "Dreier", &TStatistiken::Button3Click, Letzte, Letzte, 2, {true, true, false, false, false}, false, false},
        TVergleich{
            "Vierer", &TStatistiken::Button4Click, Letzte, Letzte, 2, {true, true, false, false, false}, false, false},
        TVergleich{"PaareBeschaedigt",
                   &TStatistiken::Button2Click,
                   Beschaedigt,
                   Davor,
                   0,
                   {false, false, false, false, false},
                   false,
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

struct TLeer
{
    const char* name;
    TOperation op;
    int balken;
    double hoehe;
    bool automatisch;
    const char16_t* titel; // nullptr: the statistic's fixed caption
};

class LeeresFenster : public ::testing::TestWithParam<TLeer>
{};

// No draw in the window: flat bars, no division by zero, and the current draw untouched.
TEST_P(LeeresFenster, ZeigtFlacheBalken)
{
    const TLeer& l = GetParam();
    TStatistikKern t;
    t.historieSchreiben(kleineHistorie());
    t.fenster(tag(2020, 2, 1), tag(2020, 3, 1));
    TFormFelder& f = t.kern().felder();
    for (int i = 1; i <= 8; ++i)
        f.Zahl[i] = 40 + i;
    f.Gewinn = 5;

    t.ausfuehren(l.op);

    ASSERT_EQ(t.punkte().size(), l.balken);
    for (const TPunkt& p : t.punkte())
        EXPECT_EQ(p.y, l.hoehe) << "bar " << p.x;
    const TAchse& achse = t.kern().diagramm().links();
    EXPECT_EQ(achse.automatisch, l.automatisch);
    if (!l.automatisch) {
        EXPECT_EQ(achse.minimum, l.hoehe);
        EXPECT_EQ(achse.maximum, l.hoehe);
    }
    if (l.titel) {
        EXPECT_EQ(t.kern().diagramm().titel(), QString::fromUtf16(l.titel));
    }
    EXPECT_EQ(f.Zahl[1], 41);
    EXPECT_EQ(f.Zahl[8], 48);
    EXPECT_EQ(f.Gewinn, 5);
}

INSTANTIATE_TEST_SUITE_P(Faelle, LeeresFenster,
                         ::testing::Values(TLeer{"Zahlenverteilung", &TStatistiken::SpeedButton2Click, 50, 0, false,
                                                 u"Zahlenverteilung     Ziehungen : 0    Quersumme: 0"},
                                           TLeer{"Quersummen", &TStatistiken::SpeedButton9Click, 0, 0, true,
                                                 u"Quersummenverteilung    Ziehungen : 0     Quersumme: 0"},
                                           TLeer{"Paare", &TStatistiken::Button2Click, 49, 0, false,
                                                 u"Ziehungen : 0        Paare gefunden :  0"},
                                           TLeer{"Dreier", &TStatistiken::Button3Click, 48, 0, false,
                                                 u"Ziehungen : 0        Dreier gefunden :  0"},
                                           TLeer{"Vierer", &TStatistiken::Button4Click, 50, 0, true,
                                                 u"Ziehungen : 0        Vierer gefunden :  0"},
                                           TLeer{"Ueberfaellig", &TStatistiken::Button5Click, 50, 1, false, nullptr},
                                           TLeer{"Sterne", &TStatistiken::SpeedButton3Click, 12, 0, false, nullptr},
                                           TLeer{"SterneOffen", &TStatistiken::Button8Click, 12, 0, false, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TAchsenfolge
{
    const char* name;
    TOperation op;
    double boden;
};

class Achsenfolge : public ::testing::TestWithParam<TAchsenfolge>
{};

// The range is set minimum-below-everything, maximum, minimum: starting from a range far
// above the new counts, the maximum must never be set below the current minimum.
TEST_P(Achsenfolge, SetztDenBodenZuerst)
{
    TStatistikKern t;
    t.historieSchreiben(kleineHistorie());
    t.fenster(TDatum::aus(TagA), TDatum::aus(TagC));
    TDiagramm& d = t.kern().diagramm();
    d.setLinksMinimum(500);
    d.setLinksMaximum(900);
    d.gezeichnet();

    // Every change fires the signal when the view has drawn the previous one.
    std::vector<TAchse> folge{d.links()};
    QObject::connect(&d, &TDiagramm::geaendert, [&] {
        const TAchse a = d.links();
        if (a.automatisch != folge.back().automatisch || a.minimum != folge.back().minimum ||
            a.maximum != folge.back().maximum)
            folge.push_back(a);
        d.gezeichnet();
    });

    t.ausfuehren(GetParam().op);

    ASSERT_GE(folge.size(), 3u);
    EXPECT_EQ(folge[1].minimum, GetParam().boden);
    EXPECT_EQ(folge[1].maximum, 900);
    for (const TAchse& a : folge)
        EXPECT_LE(a.minimum, a.maximum) << "range [" << a.minimum << ", " << a.maximum << "]";
    EXPECT_FALSE(folge.back().automatisch);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Achsenfolge,
                         ::testing::Values(TAchsenfolge{"Zahlenverteilung", &TStatistiken::SpeedButton2Click, 0},
                                           TAchsenfolge{"Paare", &TStatistiken::Button2Click, 0},
                                           TAchsenfolge{"Dreier", &TStatistiken::Button3Click, 0},
                                           TAchsenfolge{"Ueberfaellig", &TStatistiken::Button5Click, 0},
                                           TAchsenfolge{"Sterne", &TStatistiken::SpeedButton3Click, -100},
                                           TAchsenfolge{"SterneOffen", &TStatistiken::Button8Click, -100},
                                           TAchsenfolge{"Tippverteilung", &TStatistiken::Button6Click, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TSternfenster
{
    const char* name;
    TSpielregeln regeln;
    double picker;
    double startZaehlung; // aktDatum after the star counts
    int stern1;           // count of star 1
    int stern2Offen;      // overdue value of star 2, drawn only in 2010
};

class Sternfenster : public ::testing::TestWithParam<TSternfenster>
{};

// The star counts never start before the current star rules; the overdue stars start at
// the picker date.
TEST_P(Sternfenster, BeginntNichtVorDenSternregeln)
{
    const TSternfenster& s = GetParam();
    TStatistikKern t(s.regeln);
    t.historieSchreiben(
        {ziehung(QDate(2010, 6, 4), {1, 2, 3, 4, 5}, 1, 2), ziehung(QDate(2015, 3, 6), {1, 2, 3, 4, 5}, 1, 3),
         ziehung(QDate(2017, 1, 6), {1, 2, 3, 4, 5}, 1, 4), ziehung(QDate(2020, 1, 10), {1, 2, 3, 4, 5}, 5, 6)});
    t.fenster(s.picker, tag(2020, 1, 10));

    t.ausfuehren(&TStatistiken::SpeedButton3Click);
    EXPECT_EQ(t.kern().felder().aktDatum, s.startZaehlung);
    ASSERT_EQ(t.punkte().size(), s.regeln.SternMax());
    EXPECT_EQ(t.punkte()[0].y, s.stern1);

    t.ausfuehren(&TStatistiken::Button8Click);
    EXPECT_EQ(t.kern().felder().aktDatum, s.picker);
    ASSERT_EQ(t.punkte().size(), s.regeln.SternMax());
    EXPECT_EQ(t.punkte()[1].y, s.stern2Offen);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Sternfenster,
    ::testing::Values(
        TSternfenster{"ZwoelfSterneAb2005", TSpielregeln::aktuell(), tag(2005, 1, 1), tag(2016, 9, 27), 1, 4},
        TSternfenster{"ElfSterneAb2005", TSpielregeln::elfSterne(), tag(2005, 1, 1), tag(2011, 5, 1), 2, 4},
        TSternfenster{"ElfSterneAb2016", TSpielregeln::elfSterne(), tag(2016, 1, 1), tag(2016, 1, 1), 1, 2},
        // Star 2 never drawn in a window of 1 draw shows 1 (N, not N + 1).
        TSternfenster{"ZwoelfSterneAb2018", TSpielregeln::aktuell(), tag(2018, 1, 1), tag(2018, 1, 1), 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Statistik, NieGezogenZeigtBeiZahlenNPlusEinsBeiSternenN)
{
    TStatistikKern t;
    t.historieSchreiben({ziehung(TagB, {1, 2, 3, 4, 5}, 1, 2), ziehung(TagC, {1, 6, 7, 8, 9}, 3, 4),
                         ziehung(TagD, {1, 10, 11, 12, 13}, 3, 5)});
    t.fenster(TDatum::aus(TagA), TDatum::aus(TagD));

    t.ausfuehren(&TStatistiken::Button5Click);
    EXPECT_EQ(t.punkte()[0].y, 1);  // in the last draw
    EXPECT_EQ(t.punkte()[5].y, 2);  // 6: one draw before the last
    EXPECT_EQ(t.punkte()[1].y, 3);  // 2: two draws before the last
    EXPECT_EQ(t.punkte()[49].y, 4); // 50: never, N + 1

    t.ausfuehren(&TStatistiken::Button8Click);
    EXPECT_EQ(t.punkte()[2].y, 1);  // star 3 in the last draw
    EXPECT_EQ(t.punkte()[3].y, 2);  // star 4
    EXPECT_EQ(t.punkte()[0].y, 3);  // star 1 in the first draw
    EXPECT_EQ(t.punkte()[11].y, 3); // star 12: never, N
}

TEST(Statistik, GleicheQuersummenGebenEinenBalken)
{
    TStatistikKern t;
    t.historieSchreiben({ziehung(TagB, {10, 20, 25, 30, 35}, 1, 2), ziehung(TagC, {2, 8, 30, 35, 45}, 3, 4),
                         ziehung(TagD, {5, 15, 25, 35, 40}, 3, 5)});
    t.fenster(TDatum::aus(TagA), TDatum::aus(TagD));

    t.ausfuehren(&TStatistiken::SpeedButton9Click);
    EXPECT_EQ(t.xWerte(), std::vector<double>{120});
    EXPECT_EQ(t.yWerte(), std::vector<double>{3});
    EXPECT_EQ(t.kern().diagramm().titel(), u"Quersummenverteilung    Ziehungen : 3     Quersumme: 120"_s);
}

// Values that no valid draw holds are not counted and index nothing out of range.
// A record with values outside their range is damaged: every statistic passes it over whole,
// and no value of it is counted.
TEST(Statistik, WerteAusserhalbDesBereichsZaehlenNicht)
{
    TStatistikKern t;
    TZiehung kaputt = ziehung(TagC, {0, 51, 255, 7, 7}, 0, 255);
    kaputt.Zahlen[6] = 200; // cross sum 520, beyond the table
    t.historieSchreiben({ziehung(TagB, {1, 2, 3, 4, 5}, 1, 2), kaputt});
    t.fenster(TDatum::aus(TagA), TDatum::aus(TagC));

    t.ausfuehren(&TStatistiken::SpeedButton2Click);
    EXPECT_EQ(t.yWerte(), balken(1, 50, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));

    t.ausfuehren(&TStatistiken::SpeedButton9Click);
    EXPECT_EQ(t.xWerte(), std::vector<double>{15});
    EXPECT_EQ(t.kern().diagramm().titel(), u"Quersummenverteilung    Ziehungen : 1     Quersumme: 15"_s);

    t.ausfuehren(&TStatistiken::Button5Click);
    EXPECT_EQ(t.yWerte(), balken(1, 50, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, 2));

    t.ausfuehren(&TStatistiken::SpeedButton3Click);
    EXPECT_EQ(t.yWerte(), balken(1, 12, {{1, 1}, {2, 1}}));

    t.ausfuehren(&TStatistiken::Button8Click);
    EXPECT_EQ(t.yWerte(), balken(1, 12, {}, 1));

    t.ausfuehren(&TStatistiken::Button2Click);
    EXPECT_EQ(t.yWerte(), balken(1, 49, jeEins({1, 2, 3, 4})));
}

struct TUnlesbar
{
    const char* name;
    TOperation op;
};

class UnlesbareHistorie : public ::testing::TestWithParam<TUnlesbar>
{};

// A missing history file ends the statistic with the system's error; chart and window
// fields stay as they were and the busy cursor is put back.
TEST_P(UnlesbareHistorie, MeldetDenFehler)
{
    TStatistikKern t;
    t.fenster(TDatum::aus(TagA), TDatum::aus(TagC));
    TFormFelder& f = t.kern().felder();
    f.aktDatum = -1;
    f.dfb = -1;
    TDiagramm& d = t.kern().diagramm();
    d.hinzufuegen(7, 7, TFarben::Schwarz);
    d.setTitel(u"vorher"_s);

    EXPECT_FALSE(t.kern().ausfuehren([&] { t.ausfuehren(GetParam().op); }));

    ASSERT_EQ(t.fakes().dialoge.fehlerTexte.size(), 1);
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.first().contains(u"ZahlenEU.dat"_s));
    EXPECT_EQ(d.Series2().size(), 1);
    EXPECT_EQ(d.titel(), u"vorher"_s);
    EXPECT_EQ(f.aktDatum, -1);
    EXPECT_EQ(f.dfb, -1);
    EXPECT_GT(t.sanduhr.an, 0);
    EXPECT_FALSE(t.sanduhr.sichtbar);
}

INSTANTIATE_TEST_SUITE_P(Faelle, UnlesbareHistorie,
                         ::testing::Values(TUnlesbar{"Zahlenverteilung", &TStatistiken::SpeedButton2Click},
                                           TUnlesbar{"Quersummen", &TStatistiken::SpeedButton9Click},
                                           TUnlesbar{"Paare", &TStatistiken::Button2Click},
                                           TUnlesbar{"Dreier", &TStatistiken::Button3Click},
                                           TUnlesbar{"Vierer", &TStatistiken::Button4Click},
                                           TUnlesbar{"Ueberfaellig", &TStatistiken::Button5Click},
                                           TUnlesbar{"Sterne", &TStatistiken::SpeedButton3Click},
                                           TUnlesbar{"SterneUeberLink", &TStatistiken::SuperseltenClick}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Statistik, SterneOffenZeigtBeiUnlesbarerHistorieEinLeeresFenster)
{
    TStatistikKern t;
    t.fenster(TDatum::aus(TagA), TDatum::aus(TagC));

    EXPECT_TRUE(t.kern().ausfuehren([&] { t.kern().statistik().Button8Click(); }));

    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.isEmpty());
    EXPECT_EQ(t.yWerte(), balken(1, 12, {}));
    EXPECT_EQ(t.kern().diagramm().links().maximum, 0);
    EXPECT_EQ(t.kern().diagramm().titel(), u"Welche Sternenzahl wurde am längsten nicht gezogen?"_s);
    EXPECT_EQ(t.kern().oberflaeche().seite(), u"TabSheet5"_s);
    EXPECT_FALSE(t.sanduhr.sichtbar);
}

struct TLink
{
    const char* name;
    TOperation link;
    TOperation statistik;
    bool berechnungLaeuft;
    bool diagrammSeite;
};

class Links : public ::testing::TestWithParam<TLink>
{};

// A link draws the same chart as its statistic; the page-first links show the chart page
// even while a calculation runs.
TEST_P(Links, ZeichnenIhreStatistik)
{
    const TLink& l = GetParam();
    TStatistikKern direkt;
    direkt.historieSchreiben(kleineHistorie());
    direkt.fenster(TDatum::aus(TagA), TDatum::aus(TagC));
    direkt.ausfuehren(l.statistik);

    TStatistikKern t;
    t.historieSchreiben(kleineHistorie());
    t.fenster(TDatum::aus(TagA), TDatum::aus(TagC));
    t.kern().felder().Berechnunglaeuft = l.berechnungLaeuft;
    t.ausfuehren(l.link);

    EXPECT_EQ(t.punkte(), direkt.punkte());
    EXPECT_EQ(t.kern().diagramm().titel(), direkt.kern().diagramm().titel());
    EXPECT_EQ(t.kern().oberflaeche().seite(), l.diagrammSeite ? u"TabSheet5"_s : u"TabSheet1"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Links,
    ::testing::Values(
        TLink{"SpeedButton26", &TStatistiken::SpeedButton26Click, &TStatistiken::SpeedButton2Click, true, true},
        TLink{"Label88", &TStatistiken::Label88Click, &TStatistiken::SpeedButton9Click, true, true},
        TLink{"Label89", &TStatistiken::Label89Click, &TStatistiken::Button2Click, false, true},
        TLink{"Label90", &TStatistiken::Label90Click, &TStatistiken::Button4Click, false, true},
        TLink{"Label91", &TStatistiken::Label91Click, &TStatistiken::Button3Click, false, true},
        TLink{"Superselten", &TStatistiken::SuperseltenClick, &TStatistiken::SpeedButton3Click, true, true},
        TLink{"SuperAus", &TStatistiken::SuperAusClick, &TStatistiken::Button8Click, false, true},
        TLink{"SuperAusWaehrendBerechnung", &TStatistiken::SuperAusClick, &TStatistiken::Button8Click, true, false},
        TLink{"SterneOffenWaehrendBerechnung", &TStatistiken::Button8Click, &TStatistiken::Button8Click, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct TTippFall
{
    const char* name;
    std::function<void(TTippSchein&)> fuellen;
    std::map<int, int> werte;
};

class Tippverteilung : public ::testing::TestWithParam<TTippFall>
{};

TEST_P(Tippverteilung, ZaehltDieZahlenDesScheinsBisZumErstenLeerenFeld)
{
    const TTippFall& fall = GetParam();
    TStatistikKern t;
    fall.fuellen(t.kern().schein());

    t.kern().statistik().Button6Click();

    EXPECT_EQ(t.xWerte(), folge(1, 50));
    const std::vector<double> erwartet = balken(1, 50, fall.werte);
    EXPECT_EQ(t.yWerte(), erwartet);
    for (const TPunkt& p : t.punkte())
        EXPECT_EQ(p.farbe, Primzahlen.count(static_cast<int>(p.x)) ? TFarben::Rot : TFarben::Gruen);
    const TAchse& achse = t.kern().diagramm().links();
    EXPECT_FALSE(achse.automatisch);
    EXPECT_EQ(achse.minimum, *std::min_element(erwartet.begin(), erwartet.end()));
    EXPECT_EQ(achse.maximum, *std::max_element(erwartet.begin(), erwartet.end()));
    EXPECT_EQ(t.kern().diagramm().titel(), u"Zahlenverteilung des Tipps"_s);
    EXPECT_EQ(t.kern().oberflaeche().seite(), u"TabSheet5"_s);
    EXPECT_FALSE(t.sanduhr.sichtbar);
}

// Row r holds r, r+10, r+20, r+30, r+40 and the stars 5 and 6.
void volleReihen(TTippSchein& s)
{
    for (int r = 1; r <= TTippSchein::Reihen; ++r) {
        for (int spalte = 0; spalte < 5; ++spalte)
            s.setZelle(r, spalte, QString::number(std::min(r, 10) + 10 * spalte));
        s.setZelle(r, TTippSchein::S1, u"5"_s);
        s.setZelle(r, TTippSchein::S2, u"6"_s);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Tippverteilung,
                         ::testing::Values(TTippFall{"LeererSchein", [](TTippSchein&) {}, {}},
                                           // The third field of row 3 ends the counting; the stars never count.
                                           TTippFall{"Reihe3Unterbrochen",
                                                     [](TTippSchein& s) {
                                                         volleReihen(s);
                                                         s.setZelle(3, 2, QString());
                                                     },
                                                     jeEins({1, 11, 21, 31, 41, 2, 12, 22, 32, 42, 3, 13})},
                                           TTippFall{"JedeReiheGleich",
                                                     [](TTippSchein& s) {
                                                         for (int r = 1; r <= TTippSchein::Reihen; ++r)
                                                             for (int spalte = 0; spalte < 5; ++spalte)
                                                                 s.setZelle(r, spalte, QString::number(7 + spalte));
                                                     },
                                                     {{7, 12}, {8, 12}, {9, 12}, {10, 12}, {11, 12}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Facts of the real history, counted here straight from the published draws.
TEST(Statistik, EchteHistorie)
{
    const QVector<TZiehung> alle = echteHistorie();
    ASSERT_GT(alle.size(), 1000);
    TStatistikKern t;
    t.historieSchreiben(alle);
    const double start = tag(2016, 1, 1);
    const double ende = alle.last().Datum;
    t.fenster(start, ende);

    std::map<int, int> anzahl;
    int qsMin = 1000;
    int qsMax = 0;
    std::vector<const TZiehung*> offenFenster;
    for (const TZiehung& z : alle) {
        if (z.Datum >= start) {
            for (int i = 1; i <= 5; ++i)
                ++anzahl[z.Zahlen[i]];
        }
        if (z.Datum > start) {
            const int qs = z.Zahlen[1] + z.Zahlen[2] + z.Zahlen[3] + z.Zahlen[4] + z.Zahlen[5];
            qsMin = std::min(qsMin, qs);
            qsMax = std::max(qsMax, qs);
            offenFenster.push_back(&z);
        }
    }
    int haeufigste = 0;
    int meiste = 0;
    for (const auto& [zahl, n] : anzahl) {
        if (n > meiste) {
            haeufigste = zahl;
            meiste = n;
        }
    }

    t.ausfuehren(&TStatistiken::SpeedButton2Click);
    EXPECT_EQ(t.punkte()[haeufigste - 1].y, meiste) << "most frequent number " << haeufigste;
    EXPECT_EQ(t.kern().diagramm().links().maximum, meiste);

    t.ausfuehren(&TStatistiken::SpeedButton9Click);
    EXPECT_EQ(t.xWerte().front(), qsMin);
    EXPECT_EQ(t.xWerte().back(), qsMax);

    // The most overdue star: the one whose last appearance lies furthest back.
    int laengsterStern = 0;
    int laengsteZeit = 0;
    for (int stern = 1; stern <= 12; ++stern) {
        int seit = static_cast<int>(offenFenster.size());
        for (int k = static_cast<int>(offenFenster.size()) - 1; k >= 0; --k) {
            const TZiehung& z = *offenFenster[static_cast<size_t>(k)];
            if (z.Zahlen[7] == stern || z.Zahlen[8] == stern) {
                seit = static_cast<int>(offenFenster.size()) - k;
                break;
            }
        }
        if (seit > laengsteZeit) {
            laengsteZeit = seit;
            laengsterStern = stern;
        }
    }
    t.ausfuehren(&TStatistiken::Button8Click);
    EXPECT_EQ(t.punkte()[laengsterStern - 1].y, laengsteZeit) << "most overdue star " << laengsterStern;
    EXPECT_EQ(t.kern().diagramm().links().maximum, laengsteZeit);
}

} // namespace
