#include "evaluation/TAnalyse.h"
#include "referenz/TLiteraleBerechnung.h"
#include "referenz/TTestKern.h"
#include "support/TBerechnungsZustand.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The analysis of the parameters against the same analysis whose rounds run the literal
// transcription of the calculation: the same report, sheet, current draw and random state.
// A few rounds at the end of the real history with a small budget, as the literal steps are slow.

namespace {

struct TFall
{
    qint32 glueckszahl;
    int abEnde; // the analysis starts on this draw counted from the end (1 = the last)
    int budget; // UpDown7
    int tipps;  // UpDown8
};

void einrichten(TTestKern& t, const TFall& fall)
{
    static const QVector<TZiehung> alle = echteHistorie();
    t.historieSchreiben(alle);
    TOptionen& o = t.kern().optionen();
    o.setUpDownMax(6, 5);
    o.setUpDown(7, fall.budget);
    o.setUpDown(8, fall.tipps);
    o.setDateTimePicker(1, alle[alle.size() - fall.abEnde].Datum);
    t.kern().oberflaeche().setText(u"BitBtn4"_s, u"Tipps berechnen"_s);
    t.kern().felder().sortieren = true;
    t.fakes().dialoge.eingaben.enqueue(QString::number(fall.glueckszahl));
}

class AnalyseGleichheit : public ::testing::TestWithParam<TFall>
{};

TEST_P(AnalyseGleichheit, SameReportAsReplayingTheLiteralCalculationRoundByRound)
{
    TTestKern literal;
    TTestKern schnell;
    einrichten(literal, GetParam());
    einrichten(schnell, GetParam());
    TLiteraleBerechnung ref(literal.kern());
    int runden = 0;
    literal.kern().analyse().setBerechnung([&] {
        ++runden;
        ref.Label28Click();
    });

    literal.kern().analyse().BitBtn9Click();
    schnell.kern().analyse().BitBtn9Click();

    EXPECT_GE(runden, 2);
    EXPECT_TRUE(literal.fakes().dialoge.fehlerTexte.isEmpty());
    EXPECT_EQ(schnell.kern().analyse().RichEdit1(), literal.kern().analyse().RichEdit1());
    const auto erwartet = berechnungsZustand(literal.kern());
    const auto gefunden = berechnungsZustand(schnell.kern());
    EXPECT_TRUE(erwartet == gefunden) << unterschiede(erwartet, gefunden);
}

INSTANTIATE_TEST_SUITE_P(Analyse, AnalyseGleichheit,
                         ::testing::Values(TFall{42, 3, 1, 6}, TFall{-5, 4, 1, 12}, TFall{123456789, 3, 2, 3}));

} // namespace
