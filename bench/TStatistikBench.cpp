#include "base/TDatum.h"
#include "kern/TKern.h"
#include "platform/IEreignisse.h"
#include "platform/TPorts.h"
#include "referenz/TTestKern.h"
#include "stats/TStatistiken.h"

#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class TStilleEreignisse : public IEreignisse
{
public:
    void verarbeiten() override {}
    void neuZeichnen() override {}
    void sanduhr(bool) override {}
    int spaeter(int, std::function<void()>) override { return 0; }
    void absagen(int) override {}
};

// A core over a temporary Home holding the real history, the window spanning all of it.
struct TBenchKern
{
    QTemporaryDir ordner;
    TStilleEreignisse ereignisse;
    std::unique_ptr<TKern> kern;

    TBenchKern()
    {
        TOrte orte;
        orte.programmOrdner = ordner.path() + u'/';
        orte.Home = orte.programmOrdner;
        orte.datenOrdner = {orte.programmOrdner};
        kern = std::make_unique<TKern>(orte);
        TPorts ports;
        ports.ereignisse = &ereignisse;
        kern->setPorts(ports);
        const QVector<TZiehung> alle = echteHistorie();
        TZiehungsDatei(kern->zahlenPfad()).neuSchreiben(alle);
        kern->optionen().setDateTimePicker(2, TDatum::aus(TDatum::Erstziehung));
        kern->optionen().setDateTimePicker(1, alle.last().Datum);
        kern->historie().ziehungen(); // the first read fills the cache, as at start-up
    }
};

TBenchKern& benchKern()
{
    static TBenchKern k;
    return k;
}

template <void (TStatistiken::*Op)()>
void statistik(benchmark::State& state)
{
    TKern& kern = *benchKern().kern;
    for (auto _ : state) {
        (kern.statistik().*Op)();
        benchmark::DoNotOptimize(kern.diagramm().Series2().constData());
    }
    state.counters["Ziehungen"] = static_cast<double>(kern.historie().ziehungen().size());
}

} // namespace

BENCHMARK(statistik<&TStatistiken::SpeedButton2Click>)->Name("Zahlenverteilung");
BENCHMARK(statistik<&TStatistiken::SpeedButton9Click>)->Name("Quersummen");
BENCHMARK(statistik<&TStatistiken::Button2Click>)->Name("Paare");
BENCHMARK(statistik<&TStatistiken::Button3Click>)->Name("Dreier");
BENCHMARK(statistik<&TStatistiken::Button4Click>)->Name("Vierer");
BENCHMARK(statistik<&TStatistiken::Button5Click>)->Name("Ueberfaellig");
BENCHMARK(statistik<&TStatistiken::SpeedButton3Click>)->Name("Sterne");
BENCHMARK(statistik<&TStatistiken::Button8Click>)->Name("SterneOffen");
BENCHMARK(statistik<&TStatistiken::Button6Click>)->Name("Tippverteilung");
