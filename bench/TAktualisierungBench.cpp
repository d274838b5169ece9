#include "base/TDatum.h"
#include "history/TAktualisierung.h"
#include "history/TZiehungsDatei.h"
#include "platform/TQtHttp.h"
#include "referenz/TTestKern.h"
#include "support/TTestServer.h"

#include <QHash>
#include <QUrlQuery>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// A full rebuild of the real history from the first draw on, one request per draw day,
// against a local server that answers from the real history. `tls`: through the primary
// host over https; otherwise through the plain fallback host only.
void vollerAufbau(benchmark::State& state, bool tls)
{
    const QVector<TZiehung> echt = echteHistorie();
    QHash<QByteArray, QByteArray> nachTag;
    for (const TZiehung& z : echt) {
        QByteArray zeile = ",";
        for (int i : {1, 2, 3, 4, 5, 7, 8})
            zeile += QByteArray::number(z.Zahlen[i]) + (i == 8 ? "\r\n" : ",");
        nachTag.insert(TDatum::kompakt(TDatum::nach(z.Datum)).toLatin1(), zeile);
    }
    TTestServer server(tls);
    server.beantworter = [&nachTag](const TServerAnfrage& anfrage) {
        const QByteArray pfad = anfrage.pfad;
        const QString datum =
            QUrlQuery(QString::fromLatin1(pfad.mid(pfad.indexOf('?') + 1))).queryItemValue(u"Datum"_s);
        return TServerAntwort{200, "OK", nachTag.value(datum.toLatin1())};
    };
    TQtHttp http({TTestZertifikat::einmal().zertifikat});

    qsizetype anfragen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<TTestKern>();
        TPorts ports = t->fakes().ports();
        ports.http = &http;
        t->kern().setPorts(ports);
        t->kern().optionen().setText(tls ? u"HostEdit"_s : u"HostEdit2"_s, server.host());
        t->fakes().uhr.zeit = QDateTime(TDatum::nach(echt.constLast().Datum), QTime(22, 0));
        t->historieSchreiben({echt.constFirst()}); // the pickers refuse the week before the first draw
        server.anfragen.clear();
        state.ResumeTiming();

        const bool ok = t->kern().ausfuehren([&] { t->kern().aktualisierung().TippWerkClick(); });

        state.PauseTiming();
        anfragen = server.anfragen.size();
        const QVector<TZiehung> gelesen = TZiehungsDatei(t->kern().zahlenPfad()).lesen();
        if (!ok || gelesen != echt)
            state.SkipWithError("the rebuilt history differs from the real one");
        t.reset();
        state.ResumeTiming();
    }
    state.counters["requests"] = double(anfragen);
    state.counters["draws"] = double(echt.size());
}

} // namespace

BENCHMARK_CAPTURE(vollerAufbau, https_primary, true)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(vollerAufbau, http_fallback, false)->Unit(benchmark::kMillisecond)->Iterations(2);
