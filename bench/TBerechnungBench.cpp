#include "base/TDatum.h"
#include "generator/TBerechnung.h"
#include "referenz/TLiteraleBerechnung.h"
#include "referenz/TTestKern.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

// The calculation over the real history beside its literal transcription, in the same run:
// (a) the default options with twelve tips, (b) options that can never be met, so the whole
// default budget of 50 000 attempts is spent.

namespace {

enum class TFall { Standard, Unerfuellbar };

std::unique_ptr<TTestKern> kernFuer(TFall fall)
{
    static const QVector<TZiehung> alle = echteHistorie();
    auto t = std::make_unique<TTestKern>();
    TKern& k = t->kern();
    t->historieSchreiben(alle);
    TOptionen& o = k.optionen();
    // As start-up leaves them: the history's whole span, the database-hit count up to 5 while stars
    // do not count as hits.
    o.setDateTimePicker(TDatumsfeld::Statistikbeginn, TDatum::aus(TDatum::Erstziehung));
    o.setDateTimePicker(TDatumsfeld::Enddatum, alle.last().Datum);
    o.setUpDownMax(TZaehler::DatenbankTreffer, 5);
    o.setUpDown(TZaehler::Tippanzahl, 12);
    if (fall == TFall::Unerfuellbar) {
        o.setCheckBox(TSchalter::MindestGerade, true);
        o.setCheckBox(TSchalter::MindestUngerade, true);
        o.setUpDown(TZaehler::MindestGerade, 3);
        o.setUpDown(TZaehler::MindestUngerade, 3);
    }
    k.oberflaeche().setText(u"BitBtn4"_s, u"Tipps berechnen"_s);
    k.felder().sortieren = true;
    k.historie().ziehungen();
    return t;
}

template <TFall Fall, bool Literal>
void berechnung(benchmark::State& state)
{
    const std::unique_ptr<TTestKern> t = kernFuer(Fall);
    TKern& k = t->kern();
    TLiteraleBerechnung literal(k);
    for (auto _ : state) {
        k.zufall().setzen(42);
        if (Literal)
            literal.Label28Click();
        else
            k.berechnung().Label28Click();
        benchmark::DoNotOptimize(k.felder().Lauf);
    }
    state.counters["Lauf"] = k.felder().Lauf;
    int reihen = 0;
    for (int r = 1; r <= TTippSchein::Reihen; ++r)
        reihen += k.schein().zelle(r, 0).isEmpty() ? 0 : 1;
    state.counters["Reihen"] = reihen;
}

// The same over fifty lucky numbers in turn, one calculation per lucky number.
template <bool Literal>
void saatMix(benchmark::State& state)
{
    const std::unique_ptr<TTestKern> t = kernFuer(TFall::Standard);
    TKern& k = t->kern();
    TLiteraleBerechnung literal(k);
    qint64 laeufe = 0;
    qint64 rechnungen = 0;
    for (auto _ : state) {
        for (qint32 saat = 1; saat <= 50; ++saat) {
            k.zufall().setzen(saat);
            if (Literal)
                literal.Label28Click();
            else
                k.berechnung().Label28Click();
            laeufe += k.felder().Lauf;
            ++rechnungen;
        }
    }
    state.counters["LaufJeRechnung"] = double(laeufe) / double(rechnungen);
    state.counters["Rechnungen"] = benchmark::Counter(double(rechnungen), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(berechnung<TFall::Standard, false>)
    ->Name("Berechnung/Standard")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(berechnung<TFall::Standard, true>)
    ->Name("Berechnung/Standard/literal")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(berechnung<TFall::Unerfuellbar, false>)
    ->Name("Berechnung/Unerfuellbar")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(berechnung<TFall::Unerfuellbar, true>)
    ->Name("Berechnung/Unerfuellbar/literal")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(saatMix<false>)
    ->Name("Berechnung/Standard/50Saaten")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(saatMix<true>)
    ->Name("Berechnung/Standard/50Saaten/literal")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
