#include "TKonsolenProzess.h"

#include "base/TDatum.h"
#include "history/TCsvAustausch.h"
#include "history/TZiehungsDatei.h"
#include "referenz/TTestKern.h"
#include "support/TTestServer.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray bytesVon(const QVector<TZiehung>& ziehungen)
{
    QByteArray b;
    for (const TZiehung& z : ziehungen)
        b += z.alsBytes();
    return b;
}

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return f.readAll();
}

// Kill moments spread over a run of `dauer` ms and a little beyond, from the very start.
QList<int> momente(qint64 dauer, int anzahl)
{
    QList<int> ms;
    for (int i = 0; i < anzahl; ++i)
        ms.append(int(dauer * 12 / 10 * i / (anzahl - 1)));
    return ms;
}

// The program still starts on what a kill left: a statistic reads the whole history.
void startetNormal(const TKonsolenProzess& k, int ms)
{
    const TProzessErgebnis lauf = k.starten({u"stats"_s, u"numbers"_s});
    EXPECT_EQ(lauf.status, 0) << "after a kill at " << ms << " ms: " << lauf.fehlerText().toStdString();
}

} // namespace

// The import rewrites the history once, atomically: a kill at any moment leaves the old
// file or the new one, never a mixture or a shorter one.
TEST(Absturz, AnImportKilledAtAnyMomentLeavesTheOldOrTheNewHistory)
{
    TKonsolenProzess k;
    const QVector<TZiehung> echt = echteHistorie();
    const QVector<TZiehung> alt = echt.mid(0, echt.size() / 2);
    k.historieSchreiben(alt);
    const QByteArray altBytes = inhalt(k.historienPfad());

    QFile csv(datenPfad(u"euromillions.csv"_s));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString csvPfad = k.dateiSchreiben(u"alles.csv"_s, csv.readAll());
    QVector<TZiehung> erwartet = alt;
    TCsvAustausch::zusammenfuehren(erwartet, TCsvAustausch::lesen(inhalt(csvPfad)));
    const QByteArray neuBytes = bytesVon(erwartet);
    ASSERT_NE(neuBytes, altBytes);

    QElapsedTimer uhr;
    uhr.start();
    ASSERT_EQ(k.starten({u"import"_s, csvPfad}).status, 0);
    const qint64 dauer = uhr.elapsed();
    ASSERT_EQ(inhalt(k.historienPfad()), neuBytes);

    int alteGesehen = 0;
    for (const int ms : momente(dauer, 30)) {
        k.historieSchreiben(alt);
        k.toetenNach({u"import"_s, csvPfad}, ms);
        const QByteArray danach = inhalt(k.historienPfad());
        EXPECT_TRUE(danach == altBytes || danach == neuBytes)
            << "after a kill at " << ms << " ms the history holds " << danach.size() << " bytes";
        alteGesehen += danach == altBytes;
        startetNormal(k, ms);
    }
    EXPECT_GT(alteGesehen, 0) << "no kill came before the file was replaced";
}

// The internet update appends one draw day at a time: a kill leaves the old history with
// whole new records after it and at most a fragment of one record, which readers ignore.
TEST(Absturz, AnUpdateKilledAtAnyMomentOnlyAppendsWholeDraws)
{
    TKonsolenProzess k;
    TTestServer server;
    server.beantworter = [](const TServerAnfrage&) { return TServerAntwort{200, "OK", ",4,15,26,37,48,5,9\r\n"}; };
    k.einstellungenSchreiben({u"\"HostEdit2\"=\""_s + server.host() + u'"'});

    // The history ends in 2016, so the update has about a thousand draw days to append.
    const QVector<TZiehung> echt = echteHistorie();
    QVector<TZiehung> alt;
    for (const TZiehung& z : echt)
        if (z.Datum < TDatum::aus(QDate(2016, 10, 1)))
            alt.append(z);
    k.historieSchreiben(alt);
    const QByteArray altBytes = inhalt(k.historienPfad());

    QElapsedTimer uhr;
    uhr.start();
    ASSERT_EQ(k.starten({u"update"_s}).status, 0);
    const qint64 dauer = uhr.elapsed();
    const qsizetype voll = TZiehungsDatei(k.historienPfad()).lesen().size();
    ASSERT_GT(voll, alt.size() + 100);

    int mitteGesehen = 0;
    for (const int ms : momente(dauer, 30)) {
        k.historieSchreiben(alt);
        k.toetenNach({u"update"_s}, ms);
        const QByteArray danach = inhalt(k.historienPfad());
        ASSERT_TRUE(danach.startsWith(altBytes)) << "after a kill at " << ms << " ms the old draws changed";
        const QVector<TZiehung> gelesen = TZiehungsDatei(k.historienPfad()).lesen();
        ASSERT_EQ(gelesen.size(), danach.size() / TZiehung::Groesse) << "a trailing fragment is ignored";
        for (qsizetype i = alt.size(); i < gelesen.size(); ++i) {
            EXPECT_TRUE(gelesen[i].werteGueltig(12)) << "record " << i << " after a kill at " << ms << " ms";
            EXPECT_GT(gelesen[i].Datum, gelesen[i - 1].Datum);
        }
        EXPECT_LE(gelesen.size(), voll);
        mitteGesehen += gelesen.size() > alt.size() && gelesen.size() < voll;
        startetNormal(k, ms);
    }
    EXPECT_GT(mitteGesehen, 0) << "no kill came in the middle of the update";
}
