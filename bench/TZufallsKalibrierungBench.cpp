#include "pruefung/TSimulierteHistorie.h"
#include "pruefung/TZufallsPruefung.h"
#include "referenz/TTestKern.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

namespace {

// The calibration of the randomness report: 1,000 histories of pure chance with the real
// dates (so the real eras and draw counts), fixed seed. Each test should flag about 5 % of
// them at the 5 % level. Run it on its own, it is CPU-heavy:
//   eurovek_bench --benchmark_filter=ZufallsKalibrierung
// Counters: the share of all test results flagged (anteil), per test (anteil_<n>, in report
// order), the share of histories with any test flagged after the Benjamini–Hochberg
// correction, and for the gap test the share its simulated null distribution (1,000
// histories) would flag instead of the chi-square formula the report uses.
void ZufallsKalibrierung(benchmark::State& state)
{
    const QVector<TZiehung> vorbild = echteHistorie();
    const int historien = int(state.range(0));
    for (auto _ : state) {
        TSimulierteHistorie zufall(20260911);
        TZufallsOptionen optionen;
        optionen.simulationen = 1000;
        std::map<int, int> markiert;
        int tests = 0, gesamt = 0, simuliert = 0, familie = 0;
        for (int h = 0; h < historien; ++h) {
            const TZufallsBericht b = TZufallsPruefung::pruefen(zufall.wie(vorbild), {}, {}, optionen);
            for (int i = 0; i < b.pruefungen.size(); ++i) {
                const TPruefung& t = b.pruefungen[i];
                // As the report has it: the gap test by its formula.
                const bool abstand = t.art == TPruefArt::Abstaende;
                const bool m = (abstand ? t.pFormel : t.p) <= TZufallsPruefung::Niveau;
                markiert[i] += m;
                gesamt += m;
                ++tests;
                if (abstand)
                    simuliert += t.p <= TZufallsPruefung::Niveau;
            }
            // The correction as the report makes it, with the formula's p for the gaps.
            QVector<TPruefung> wieBericht = b.pruefungen;
            for (TPruefung& t : wieBericht)
                if (t.art == TPruefArt::Abstaende)
                    t.p = t.pFormel;
            TZufallsPruefung::benjaminiHochberg(wieBericht);
            familie += std::any_of(wieBericht.cbegin(), wieBericht.cend(), [](const TPruefung& t) {
                return t.durchgefuehrt && t.q <= TZufallsPruefung::Niveau;
            });
        }
        state.counters["historien"] = historien;
        state.counters["tests"] = tests;
        state.counters["anteil"] = double(gesamt) / tests;
        for (auto [i, n] : markiert)
            state.counters["anteil_" + std::to_string(i)] = double(n) / historien;
        state.counters["anteil_abstand_simuliert"] = double(simuliert) / historien;
        state.counters["anteil_bh_familie"] = double(familie) / historien;
    }
}

} // namespace

BENCHMARK(ZufallsKalibrierung)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);
