#include "platform/IEreignisse.h"
#include "platform/TPorts.h"
#include "shell/TDatum.h"
#include "shell/TKern.h"
#include "stats/TStatistiken.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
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

QVector<TZiehung> echteHistorie()
{
    QFile datei(QStringLiteral(EUROVEK_DATEN "/euromillions.csv"));
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::cerr << "cannot read " << datei.fileName().toStdString() << '\n';
        std::exit(1);
    }
    QVector<TZiehung> alle;
    QTextStream ein(&datei);
    ein.readLine(); // header
    while (!ein.atEnd()) {
        const QStringList f = ein.readLine().split(u',');
        if (f.size() != 8)
            continue;
        TZiehung z;
        z.Datum = TDatum::aus(QDate::fromString(f[0], Qt::ISODate));
        for (int i = 1; i <= 5; ++i)
            z.Zahlen[i] = static_cast<quint8>(f[i].toInt());
        z.Zahlen[7] = static_cast<quint8>(f[6].toInt());
        z.Zahlen[8] = static_cast<quint8>(f[7].toInt());
        alle.append(z);
    }
    return alle;
}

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
