#include "base/TDatum.h"
#include "evaluation/TAnalyse.h"
#include "kern/TStart.h"
#include "referenz/TTestKern.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

using namespace Qt::StringLiterals;

// The analysis of the parameters in the core without windows: the options as the program
// starts with an empty settings store (6 tips), from the first draw of 2016 to the end of the
// real history, one calculation per week, with the prize classes and winnings of every round.
// Reports the rounds, the rows played, the total won and the process's peak memory.

namespace {

std::unique_ptr<TTestKern> kern()
{
    static const QVector<TZiehung> alle = echteHistorie();
    auto t = std::make_unique<TTestKern>();
    t->historieSchreiben(alle);
    TKern& k = t->kern();
    k.start().FormCreate();
    k.oberflaeche().setText(u"BitBtn4"_s, u"Tipps berechnen"_s);
    k.optionen().setDateTimePicker(TDatumsfeld::Enddatum, TDatum::aus(QDate(2016, 1, 1)));
    t->fakes().dialoge.eingaben.enqueue(u"42"_s);
    return t;
}

void parameter(benchmark::State& state)
{
    int runden = 0;
    double gewonnen = 0;
    double reihen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::unique_ptr<TTestKern> t = kern();
        state.ResumeTiming();
        t->kern().analyse().BitBtn9Click();
        state.PauseTiming();
        if (!t->fakes().dialoge.fehlerTexte.isEmpty())
            state.SkipWithError(t->fakes().dialoge.fehlerTexte.constFirst().toStdString().c_str());
        runden = ohneGeld(t->kern().analyse().RichEdit1()).constLast().section(u' ', 2, 2).toInt();
        gewonnen = double(t->kern().analyse().bilanz().gewonnen) / 100.0;
        reihen = double(t->kern().analyse().bilanz().reihen);
        state.ResumeTiming();
    }
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    state.counters["Runden"] = runden;
    state.counters["Reihen"] = reihen;
    state.counters["GewonnenGBP"] = gewonnen;
    state.counters["SpitzeMB"] = double(r.ru_maxrss) / 1024.0; // peak resident size of the whole process
}

} // namespace

BENCHMARK(parameter)
    ->Name("Analyse/Parameter/ab2016")
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
