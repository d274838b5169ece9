#include "base/TDatum.h"
#include "generator/TBerechnung.h"
#include "generator/TZahlenwahl.h"
#include "referenz/TLiteraleBerechnung.h"
#include "referenz/TTestKern.h"
#include "support/TBerechnungsZustand.h"

#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

// The calculation against its literal transcription over the real history: random seeds and
// random option sets must give the same sheet, status, run count and every side effect.

namespace {

const QVector<TZiehung>& historie()
{
    static const QVector<TZiehung> alle = echteHistorie();
    return alle;
}

// One random case: options, dates, locked rows, dialog answer, stop press and seed, all drawn
// from the case number so that a failing case can be run alone.
struct TFall
{
    int nummer = 0;
    int budget = 1;          // UpDown7
    bool vieleZiele = false; // options chosen to make the run long
    bool elfSterne = false;  // the star range of 2011-2016
};

void einrichten(TTestKern& t, const TFall& fall)
{
    std::mt19937 g(static_cast<unsigned>(fall.nummer) * 7919u + 17u);
    auto wurf = [&g](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(g); };
    auto ja = [&g](double p) { return std::bernoulli_distribution(p)(g); };

    TKern& k = t.kern();
    t.historieSchreiben(historie());
    TOptionen& o = k.optionen();
    k.oberflaeche().setText(u"BitBtn4"_s, u"Tipps berechnen"_s);

    for (int n : {1, 2, 6, 7, 10, 11, 12, 13, 14, 19})
        o.setCheckBox(n, ja(0.25));
    o.setCheckBox(15, ja(0.2));
    o.setCheckBox(29, ja(0.1));
    o.setCheckBox(30, ja(0.15));
    o.setUpDown(12, wurf(5, 75));
    o.setUpDown(13, wurf(5, 75));
    o.setUpDown(14, wurf(5, 75));

    o.setCheckBox(3, ja(0.7));
    o.setCheckBox(24, ja(0.6));
    o.setCheckBox(27, ja(0.4));
    o.setUpDown(3, wurf(1, 5));
    o.setUpDown(9, wurf(0, o.UpDown(3)));
    for (int n : {4, 5, 23})
        o.setCheckBox(n, ja(0.6));
    o.setUpDown(4, wurf(0, 3));
    o.setUpDown(5, wurf(0, 3));
    o.setUpDown(11, wurf(0, 3));
    o.setCheckBox(31, ja(0.3));
    o.setUpDownMax(6, o.CheckBox(31) || ja(0.5) ? 7 : 5); // as start-up leaves it
    o.setUpDown(6, wurf(3, 7));
    o.setCheckBox(9, ja(0.6));
    o.setCheckBox(28, ja(0.5));
    o.setUpDown(17, wurf(2, 6));
    o.setUpDown(18, wurf(4, 128));

    o.setUpDown(1, wurf(21, 110));
    o.setUpDown(2, wurf(120, 239));
    o.setCheckBox(22, ja(0.3));
    o.setUpDown(10, wurf(0, 3));
    o.setCheckBox(25, ja(0.2));
    o.setCheckBox(26, ja(0.2));
    o.setUpDown(15, wurf(0, 3));
    o.setUpDown(16, wurf(0, 3));
    o.setCheckBox(8, ja(0.3));
    o.setCheckBox(18, ja(0.6));

    o.setRadioGroup(1, wurf(0, 2));
    o.setRadioGroup(2, wurf(0, 2));
    o.setCheckBox(16, ja(0.3));
    o.setCheckBox(17, ja(0.3));
    o.setUpDown(19, wurf(1, 3));
    o.setUpDown(20, wurf(1, 3));

    o.setUpDown(8, wurf(1, 12));
    o.setUpDown(7, fall.budget);

    const QVector<TZiehung>& alle = historie();
    const qsizetype ende = wurf(0, 9) == 0 ? alle.size() - 1 : wurf(40, int(alle.size()) - 1);
    o.setDateTimePicker(1, alle[ende].Datum + (ja(0.2) ? wurf(0, 6) : 0));
    o.setDateTimePicker(2, alle[wurf(0, int(ende) - 30)].Datum + wurf(-3, 3));

    if (fall.vieleZiele) {
        // Every earlier row must share exactly one or two numbers: late rows need many attempts.
        o.setUpDown(8, 12);
        o.setCheckBox(27, true);
        o.setUpDown(3, 2);
        o.setUpDown(9, 1);
        o.setCheckBox(8, true);
        o.setCheckBox(9, true);
        o.setUpDownMax(6, 7);
        o.setUpDown(6, 4);
        o.setCheckBox(25, true);
        o.setCheckBox(26, true);
        o.setUpDown(15, 2);
        o.setUpDown(16, 2);
    }

    TTippSchein& schein = k.schein();
    const int gesperrt = wurf(0, 3) == 0 ? wurf(1, 2) : 0;
    for (int i = 0; i < gesperrt; ++i) {
        const int r = wurf(1, 12);
        std::vector<int> zahlen;
        while (zahlen.size() < 5) {
            const int z = wurf(1, 50);
            if (std::find(zahlen.begin(), zahlen.end(), z) == zahlen.end())
                zahlen.push_back(z);
        }
        for (int sp = 0; sp < 5; ++sp)
            schein.setZelle(r, sp, QString::number(zahlen[static_cast<size_t>(sp)]));
        schein.setZelle(r, 5, QString::number(wurf(1, 6)));
        schein.setZelle(r, 6, QString::number(wurf(7, k.regeln().SternMax())));
        schein.setGesperrt(r, true);
    }

    // Sometimes the pool is shown; the user confirms, rebuilds, or rebuilds after a change.
    if (ja(0.12)) {
        o.setCheckBox(20, true);
        const int antwort = wurf(0, 2);
        const int box = wurf(1, 50);
        const int gewicht = wurf(0, 6);
        t.fakes().zahlenwahl.beimZeigen = [&k, antwort, box, gewicht] {
            if (antwort == 0)
                return TDialogErgebnis::Ok;
            if (antwort == 2) {
                k.zahlenwahl().setCheckBox(box, true);
                k.zahlenwahl().setHint(box, QString::number(gewicht));
            }
            return TDialogErgebnis::Rechnen;
        };
    }

    k.zufall().setzen(static_cast<qint32>(g()));
    k.felder().sortieren = true;
}

// Presses the start button again during the given event pass, as the window would.
template <typename Druecken>
void stoppBei(TTestKern& t, int durchlauf, Druecken druecken)
{
    t.fakes().ereignisse.beiDurchlauf = [durchlauf, druecken](int n) {
        if (n == durchlauf)
            druecken();
    };
}

void vergleiche(const TFall& fall)
{
    const TSpielregeln regeln = fall.elfSterne ? TSpielregeln::elfSterne() : TSpielregeln::aktuell();
    TTestKern literal(regeln);
    TTestKern schnell(regeln);
    einrichten(literal, fall);
    einrichten(schnell, fall);
    std::mt19937 g(static_cast<unsigned>(fall.nummer) + 99991u);
    if (std::uniform_int_distribution<int>(0, 9)(g) == 0) {
        const int bei = std::uniform_int_distribution<int>(1, 300)(g);
        TLiteraleBerechnung* l = nullptr;
        stoppBei(literal, bei, [&l] { l->Label28Click(); });
        stoppBei(schnell, bei, [&schnell] { schnell.kern().berechnung().Label28Click(); });
        TLiteraleBerechnung ref(literal.kern());
        l = &ref;
        ref.Label28Click();
    } else {
        TLiteraleBerechnung ref(literal.kern());
        ref.Label28Click();
    }
    schnell.kern().berechnung().Label28Click();

    const auto erwartet = berechnungsZustand(literal.kern(), &literal.fakes());
    const auto gefunden = berechnungsZustand(schnell.kern(), &schnell.fakes());
    EXPECT_TRUE(erwartet == gefunden) << "case " << fall.nummer << unterschiede(erwartet, gefunden);
}

class Gleichheit : public ::testing::TestWithParam<int>
{};

// Changes the user makes while the run processes events: options, dates, the tip count.
void eingreifen(TKern& k, int durchlauf)
{
    TOptionen& o = k.optionen();
    switch (durchlauf) {
    case 15:
        o.setCheckBox(9, !o.CheckBox(9));
        break;
    case 30:
        o.setDateTimePicker(2, o.DateTimePicker(2) + 400);
        break;
    case 45:
        o.setUpDown(8, o.UpDown(8) + 3);
        break;
    case 60:
        o.setCheckBox(31, !o.CheckBox(31));
        o.setUpDown(6, 6);
        break;
    case 75:
        o.setDateTimePicker(1, o.DateTimePicker(1) - 200);
        break;
    case 90:
        o.setRadioGroup(1, (o.RadioGroup(1) + 1) % 3);
        o.setCheckBox(28, true);
        o.setUpDown(18, o.UpDown(18) + 10);
        break;
    case 105:
        o.setUpDown(7, 3); // the window follows a new budget at once
        k.UpDown7Changing();
        break;
    case 120:
        o.setCheckBox(16, !o.CheckBox(16));
        o.setCheckBox(27, !o.CheckBox(27));
        break;
    default:
        break;
    }
}

} // namespace

// Small budgets: 25 blocks of 8 random cases.
TEST_P(Gleichheit, SameAsTheLiteralStepsOnASmallBudget)
{
    for (int i = 0; i < 8; ++i)
        vergleiche({GetParam() * 8 + i, 1, false});
}

INSTANTIATE_TEST_SUITE_P(Zufall, Gleichheit, ::testing::Range(0, 25));

// With the star range of the 2011-2016 rules the star choice draws from 1-11.
TEST(GleichheitElfSterne, SameAsTheLiteralStepsWithElevenStars)
{
    for (int i = 0; i < 8; ++i)
        vergleiche({3000 + i, 1, false, true});
}

// Options changed while the run processes its events take effect where the literal steps read them.
TEST(GleichheitEingriffe, SameAsTheLiteralStepsWhenTheUserChangesOptions)
{
    for (int i = 0; i < 12; ++i) {
        const TFall fall{2000 + i, 2, false};
        TTestKern literal;
        TTestKern schnell;
        einrichten(literal, fall);
        einrichten(schnell, fall);
        literal.fakes().ereignisse.beiDurchlauf = [&literal](int n) { eingreifen(literal.kern(), n); };
        schnell.fakes().ereignisse.beiDurchlauf = [&schnell](int n) { eingreifen(schnell.kern(), n); };
        TLiteraleBerechnung(literal.kern()).Label28Click();
        schnell.kern().berechnung().Label28Click();
        const auto erwartet = berechnungsZustand(literal.kern(), &literal.fakes());
        const auto gefunden = berechnungsZustand(schnell.kern(), &schnell.fakes());
        EXPECT_TRUE(erwartet == gefunden) << "case " << fall.nummer << unterschiede(erwartet, gefunden);
    }
}

// The default budget of 50 000 attempts, with options that keep the run going to its end.
// These cases were picked because they use the whole budget and fire the half-way rule and
// relaxation steps: UpDown4 and UpDown5 at LaufMax - 10000 or - 5000, UpDown6 at - 20000.
class GleichheitVollesBudget : public ::testing::TestWithParam<int>
{};

TEST_P(GleichheitVollesBudget, SameAsTheLiteralStepsOnTheDefaultBudget)
{
    vergleiche({GetParam(), 50, true});
}

INSTANTIATE_TEST_SUITE_P(Zufall, GleichheitVollesBudget, ::testing::Values(1021, 1028, 1070, 1075));
