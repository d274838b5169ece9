#include "TKonsolenProzess.h"

#include "base/TDatum.h"
#include "base/TMeldungen.h"
#include "history/TAktualisierung.h"
#include "history/TCsvAustausch.h"
#include "history/TProzessSperre.h"
#include "history/TZiehungsDatei.h"
#include "platform/TQtHttp.h"
#include "referenz/TTestKern.h"
#include "support/TTestServer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QByteArray csvVon(const QVector<TZiehung>& ziehungen)
{
    return TCsvAustausch::exportText(ziehungen);
}

QVector<TZiehung> historieVon(const QString& pfad)
{
    return QFile::exists(pfad) ? TZiehungsDatei(pfad).lesen() : QVector<TZiehung>();
}

// True once the process has ended; it may have ended already while an event loop ran.
bool beendet(QProcess& prozess)
{
    return prozess.state() == QProcess::NotRunning || prozess.waitForFinished(60000);
}

QStringList orte(const TKonsolenProzess& k)
{
    return {u"--home"_s, k.home(), u"--settings"_s, k.einstellungen()};
}

} // namespace

// Two imports started together into a history of 1000 draws, 490 new draws each: each
// waits for the other's write, so the history ends with all 1980 draws in every run.
TEST(ZweiSchreiber, TwoImportsStartedTogetherLoseNoDraw)
{
    constexpr int Laeufe = 20;
    TKonsolenProzess k;
    const QVector<TZiehung> echt = echteHistorie();
    ASSERT_EQ(echt.size(), 1980);
    const QVector<TZiehung> anfang = echt.mid(0, 1000);
    const QString teilA = k.dateiSchreiben(u"partA.csv"_s, csvVon(echt.mid(1000, 490)));
    const QString teilB = k.dateiSchreiben(u"partB.csv"_s, csvVon(echt.mid(1490, 490)));

    int verloren = 0;
    for (int lauf = 1; lauf <= Laeufe; ++lauf) {
        k.historieSchreiben(anfang);
        const auto a = k.imHintergrund(QStringList{u"import"_s, teilA} + orte(k));
        const auto b = k.imHintergrund(QStringList{u"import"_s, teilB} + orte(k));
        ASSERT_TRUE(beendet(*a) && beendet(*b));
        EXPECT_EQ(a->exitCode(), 0) << a->readAllStandardError().toStdString();
        EXPECT_EQ(b->exitCode(), 0) << b->readAllStandardError().toStdString();
        if (historieVon(k.historienPfad()) != echt)
            ++verloren;
    }
    EXPECT_EQ(verloren, 0) << verloren << " of " << Laeufe << " runs lost draws";
}

// While another program holds the history, a writer waits a little, then says who holds it
// and writes nothing; once it is free the same import goes through.
TEST(ZweiSchreiber, ASecondWriterWaitsThenSaysTheHistoryIsBusyAndWritesNothing)
{
    TKonsolenProzess k;
    const QVector<TZiehung> echt = echteHistorie();
    k.historieSchreiben(echt.mid(0, 10));
    const QString csv = k.dateiSchreiben(u"neu.csv"_s, csvVon(echt.mid(10, 5)));
    QLockFile halter(TProzessSperre::sperrPfad(k.historienPfad()));
    ASSERT_TRUE(halter.tryLock(0));

    const TProzessErgebnis belegt = k.starten({u"import"_s, csv});
    EXPECT_EQ(belegt.status, 1);
    EXPECT_TRUE(belegt.fehlerText().startsWith(u"eurovek-cli: "_s + TMeldungen().Meldung(162).section(u'(', 0, 0)))
        << belegt.fehlerText().toStdString();
    EXPECT_TRUE(belegt.fehlerText().contains(u"PID "_s + QString::number(QCoreApplication::applicationPid())))
        << belegt.fehlerText().toStdString();
    EXPECT_EQ(historieVon(k.historienPfad()), echt.mid(0, 10));

    halter.unlock();
    const TProzessErgebnis frei = k.starten({u"import"_s, csv});
    EXPECT_EQ(frei.status, 0) << frei.fehlerText().toStdString();
    EXPECT_EQ(historieVon(k.historienPfad()), echt.mid(0, 15));
}

// A lock file left by a program that was killed: it names a process that is gone, or it is
// empty (the kill came between making the file and writing the holder into it). The next
// writer takes it over instead of waiting and refusing.
class ZurueckgelasseneSperre : public ::testing::TestWithParam<bool>
{};

TEST_P(ZurueckgelasseneSperre, IsTakenOverByTheNextWriter)
{
    const bool leer = GetParam();
    TKonsolenProzess k;
    const QVector<TZiehung> echt = echteHistorie();
    k.historieSchreiben(echt.mid(0, 10));
    const QString csv = k.dateiSchreiben(u"neu.csv"_s, csvVon(echt.mid(10, 5)));

    QFile sperre(TProzessSperre::sperrPfad(k.historienPfad()));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    if (!leer) {
        QProcess weg;
        weg.start(u"/bin/true"_s);
        ASSERT_TRUE(weg.waitForStarted());
        const qint64 pid = weg.processId();
        ASSERT_TRUE(weg.waitForFinished());
        sperre.write(QByteArray::number(pid) + "\neurovek-cli\n" + QSysInfo::machineHostName().toUtf8() + '\n' +
                     QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n');
    }
    // Made a while ago, as by a program killed before this one started.
    ASSERT_TRUE(sperre.setFileTime(QDateTime::currentDateTime().addSecs(-10), QFileDevice::FileModificationTime));
    sperre.close();

    const TProzessErgebnis lauf = k.starten({u"import"_s, csv});
    EXPECT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    EXPECT_EQ(historieVon(k.historienPfad()), echt.mid(0, 15));
    EXPECT_FALSE(QFile::exists(sperre.fileName())) << "the lock stays behind after the import";
}

INSTANTIATE_TEST_SUITE_P(ZweiSchreiber, ZurueckgelasseneSperre, testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Empty" : "NamesAProcessThatIsGone");
                         });

// The update of the window program while companions import into the same history: every
// draw of the update and of the imports is there afterwards, in date order.
TEST(ZweiSchreiber, TheWindowsUpdateAndCompanionImportsLoseNoDraw)
{
    constexpr int Abgerufen = 80; // draws the update fetches
    constexpr int Einfuhren = 8;  // imports started during it, one every ten requests
    const QVector<TZiehung> echt = echteHistorie();
    TTestKern t;
    TTestServer dienst;
    TQtHttp http;
    TPorts ports = t.fakes().ports();
    ports.http = &http;
    t.kern().setPorts(ports);
    t.kern().optionen().setText(u"HostEdit2"_s, dienst.host());
    t.historieSchreiben(echt.mid(0, 1000));
    t.fakes().uhr.zeit = QDateTime(TDatum::nach(echt.at(1000 + Abgerufen - 1).Datum), QTime(20, 0));

    QHash<QString, QByteArray> antwort;
    for (int i = 1000; i < 1000 + Abgerufen; ++i) {
        const TZiehung& z = echt.at(i);
        QByteArray zeile = "x";
        for (int s : {1, 2, 3, 4, 5, 7, 8})
            zeile += ',' + QByteArray::number(z.Zahlen[s]);
        antwort.insert(TDatum::kompakt(TDatum::nach(z.Datum)), zeile);
    }

    TKonsolenProzess k;
    const QStringList orteDesFensters{u"--home"_s, t.home(), u"--settings"_s, k.einstellungen()};
    const QVector<TZiehung> eingefuehrt = echt.mid(1200);
    QStringList teile;
    const qsizetype stueck = (eingefuehrt.size() + Einfuhren - 1) / Einfuhren;
    for (int i = 0; i < Einfuhren; ++i)
        teile.append(k.dateiSchreiben(u"teil%1.csv"_s.arg(i), csvVon(eingefuehrt.mid(i * stueck, stueck))));

    std::vector<std::unique_ptr<QProcess>> einfuhren;
    dienst.beantworter = [&](const TServerAnfrage& anfrage) {
        if (dienst.anfragen.size() % 10 == 1 && einfuhren.size() < size_t(Einfuhren))
            einfuhren.push_back(
                k.imHintergrund(QStringList{u"import"_s, teile.at(qsizetype(einfuhren.size()))} + orteDesFensters));
        const QString pfad = QString::fromLatin1(anfrage.pfad);
        const QString datum = QUrlQuery(pfad.section(u'?', 1)).queryItemValue(u"Datum"_s);
        return TServerAntwort{200, "OK", antwort.value(datum)};
    };

    EXPECT_TRUE(t.kern().ausfuehren([&] { t.kern().aktualisierung().TippWerkClick(); }))
        << t.fakes().dialoge.fehlerTexte.join(u'\n').toStdString();
    ASSERT_EQ(einfuhren.size(), size_t(Einfuhren));
    for (const auto& einfuhr : einfuhren) {
        ASSERT_TRUE(beendet(*einfuhr));
        EXPECT_EQ(einfuhr->exitCode(), 0) << einfuhr->readAllStandardError().toStdString();
    }

    const QVector<TZiehung> erwartet = echt.mid(0, 1000 + Abgerufen) + eingefuehrt;
    const QVector<TZiehung> danach = historieVon(t.kern().zahlenPfad());
    EXPECT_EQ(danach.size(), erwartet.size());
    EXPECT_TRUE(danach == erwartet) << "draws were lost or stored out of date order";
}
