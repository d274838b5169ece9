#include "base/TDatum.h"
#include "evaluation/TSuche.h"
#include "kern/TStart.h"
#include "referenz/TTestKern.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

using namespace Qt::StringLiterals;

// The search of the tip page over the whole real history with twelve full rows, each row
// given its prize class and amount at every draw; a threshold no row reaches, so nothing asks.

namespace {

std::unique_ptr<TTestKern> kern()
{
    static const QVector<TZiehung> alle = echteHistorie();
    auto t = std::make_unique<TTestKern>();
    t->historieSchreiben(alle);
    TKern& k = t->kern();
    k.start().FormCreate();
    k.optionen().setDateTimePicker(TDatumsfeld::Statistikbeginn, TDatum::aus(QDate(2004, 2, 13)));
    k.optionen().setDateTimePicker(TDatumsfeld::Enddatum, TDatum::aus(QDate(2026, 9, 11)));
    for (int r = 1; r <= TTippSchein::Reihen; ++r) {
        for (int s = 0; s < 5; ++s)
            k.schein().setZelle(r, s, QString::number(1 + (r * 7 + s * 9) % 50));
        k.schein().setZelle(r, TTippSchein::S1, QString::number(1 + r % 9));
        k.schein().setZelle(r, TTippSchein::S2, QString::number(1 + (r + 4) % 9));
    }
    return t;
}

void suche(benchmark::State& state)
{
    double gewonnen = 0;
    double reihen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::unique_ptr<TTestKern> t = kern();
        t->fakes().dialoge.eingaben.enqueue(u"99"_s);
        state.ResumeTiming();
        t->kern().suche().SpeedButton4Click();
        state.PauseTiming();
        gewonnen = double(t->kern().suche().bilanz().gewonnen) / 100.0;
        reihen = double(t->kern().suche().bilanz().reihen);
        state.ResumeTiming();
    }
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    state.counters["Reihen"] = reihen;
    state.counters["GewonnenGBP"] = gewonnen;
    state.counters["SpitzeMB"] = double(r.ru_maxrss) / 1024.0; // peak resident size of the whole process
}

} // namespace

BENCHMARK(suche)->Name("Suche/MitGewinnklassen/ganzeHistorie")->Unit(benchmark::kMillisecond)->Iterations(3);
