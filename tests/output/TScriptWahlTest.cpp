#include "output/TScriptWahl.h"
#include "output/TAutomat.h"
#include "platform/TQtHttp.h"
#include "referenz/TTestKern.h"
#include "support/TTestServer.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Alt = "KLICK alt\r\n";
const QByteArray Neu = "KLICK neu\r\nMELDUNG [MELDUNGFERTIG]\r\n";
// The local script's modification time; the service's answers are dated around it.
const QDateTime Stand(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC);

void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray httpDatum(const QDateTime& zeit)
{
    return QLocale::c().toString(zeit.toUTC(), u"ddd, dd MMM yyyy hh:mm:ss 'GMT'"_s).toLatin1();
}

quint16 freierPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

class Scriptwahl : public ::testing::Test
{
protected:
    Scriptwahl() : server(true), http({TTestZertifikat::einmal().zertifikat})
    {
        TPorts ports = t.fakes().ports();
        ports.http = &http;
        t.kern().setPorts(ports);
        t.kern().optionen().setText(u"ScriptHostEdit"_s, server.host());
    }

    TScriptWahl& wahl() { return t.kern().automat().skriptWahl(); }
    QString skript(const QString& name) const { return t.home() + u"Script/"_s + name; }
    // A local script dated Stand.
    void lokal(const QString& pfad)
    {
        schreiben(pfad, Alt);
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(Stand, QFileDevice::FileModificationTime));
    }

    TTestKern t;
    TTestServer server;
    TQtHttp http;
};

TEST_F(Scriptwahl, ListsTheScriptsAndTakesTheLastWhenNoneIsChosen)
{
    for (const QString& name : {u"b.zks"_s, u"a.zks"_s, u"C.ZKS"_s, u"notiz.txt"_s})
        schreiben(skript(name), Alt);
    QDir().mkpath(skript(u"ordner.zks"_s));

    wahl().FormShow();
    const QStringList erwartet{skript(u"a.zks"_s), skript(u"b.zks"_s), skript(u"C.ZKS"_s)};
    EXPECT_EQ(wahl().liste.join(u'\n').toStdString(), erwartet.join(u'\n').toStdString());
    EXPECT_EQ(wahl().LabeledEdit1, skript(u"C.ZKS"_s));

    wahl().LabeledEdit1 = u"/anderswo/mein.zks"_s;
    wahl().FormShow();
    EXPECT_EQ(wahl().liste.size(), 3);
    EXPECT_EQ(wahl().LabeledEdit1, u"/anderswo/mein.zks"_s) << "a chosen script stays";
}

TEST_F(Scriptwahl, OffersTheShippedSampleWhenTheUserHasNoScripts)
{
    wahl().FormShow();
    ASSERT_EQ(wahl().liste.size(), 1);
    EXPECT_TRUE(wahl().liste.at(0).endsWith(u"/Script/Beispiel.zks"_s)) << wahl().liste.at(0).toStdString();
    EXPECT_TRUE(QFileInfo(wahl().LabeledEdit1).isFile());
}

TEST_F(Scriptwahl, BrowsingPutsTheChosenFileIntoTheField)
{
    wahl().ordner = t.home() + u"Script"_s;
    wahl().LabeledEdit1 = u"vorher.zks"_s;
    t.fakes().dialoge.dateien.enqueue(u"/daten/gewaehlt.zks"_s);
    wahl().BitBtn1Click();
    EXPECT_EQ(wahl().LabeledEdit1, u"/daten/gewaehlt.zks"_s);
    ASSERT_EQ(t.fakes().dialoge.dateiDialoge.size(), 1);
    const TDateiDialog& d = t.fakes().dialoge.dateiDialoge.at(0);
    EXPECT_EQ(d.ordner, t.home() + u"Script"_s);
    EXPECT_EQ(d.filter, u"Zandvorms Click Script|*.zks"_s);
    EXPECT_EQ(d.endung, u"ZKS"_s);

    wahl().BitBtn1Click(); // cancelled
    EXPECT_EQ(wahl().LabeledEdit1, u"/daten/gewaehlt.zks"_s);
}

struct TNullFall
{
    QString zahl1, zahl2, erwartet1, erwartet2;
};

class ScriptwahlSchliessen : public ::testing::TestWithParam<TNullFall>
{};

TEST_P(ScriptwahlSchliessen, EmptyNumbersBecomeZero)
{
    TTestKern t;
    TScriptWahl& w = t.kern().automat().skriptWahl();
    w.ZAHL1 = GetParam().zahl1;
    w.ZAHL2 = GetParam().zahl2;
    w.FormClose();
    EXPECT_EQ(w.ZAHL1, GetParam().erwartet1);
    EXPECT_EQ(w.ZAHL2, GetParam().erwartet2);
}

INSTANTIATE_TEST_SUITE_P(Felder, ScriptwahlSchliessen,
                         ::testing::Values(TNullFall{{}, {}, u"0"_s, u"0"_s}, TNullFall{u"5"_s, {}, u"5"_s, u"0"_s},
                                           TNullFall{{}, u"7"_s, u"0"_s, u"7"_s},
                                           TNullFall{u" "_s, u"x"_s, u" "_s, u"x"_s}));

TEST_F(Scriptwahl, ANewerScriptFromTheServiceReplacesTheLocalOne)
{
    const QString pfad = skript(u"Beispiel.zks"_s);
    lokal(pfad);
    server.beantworter = [](const TServerAnfrage&) {
        return TServerAntwort{200, "OK", Neu, {{"Last-Modified", httpDatum(Stand.addSecs(60))}}};
    };
    // The script service is asked without the proxy, which would refuse.
    t.kern().optionen().setText(u"ProxyHostEdit"_s, u"127.0.0.1"_s);
    t.kern().optionen().setText(u"ProxyPortEdit"_s, QString::number(freierPort()));
    wahl().LabeledEdit1 = pfad;
    wahl().BitBtn2Click();

    ASSERT_EQ(server.anfragen.size(), 1);
    EXPECT_EQ(server.anfragen[0].pfad, "/scripts/Beispiel.zks.txt");
    EXPECT_EQ(lesen(pfad), Neu);
    EXPECT_EQ(QDir(skript({})).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";
    EXPECT_TRUE(t.fakes().dialoge.meldungen.isEmpty());
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.isEmpty());
}

TEST_F(Scriptwahl, TheScriptsNameCannotChangeTheRequest)
{
    const QString pfad = skript(u"mein script#2?x=1.zks"_s);
    lokal(pfad);
    wahl().LabeledEdit1 = pfad;
    wahl().BitBtn2Click();
    ASSERT_EQ(server.anfragen.size(), 1);
    EXPECT_EQ(server.anfragen[0].pfad, "/scripts/mein%20script%232%3Fx%3D1.zks.txt");
}

struct TBleibtFall
{
    const char* name;
    TServerAntwort antwort;
};

class ScriptBleibt : public Scriptwahl, public ::testing::WithParamInterface<TBleibtFall>
{};

TEST_P(ScriptBleibt, TheLocalScriptStaysAndNothingIsSaid)
{
    const QString pfad = skript(u"Beispiel.zks"_s);
    lokal(pfad);
    server.beantworter = [antwort = GetParam().antwort](const TServerAnfrage&) { return antwort; };
    wahl().LabeledEdit1 = pfad;
    wahl().BitBtn2Click();
    EXPECT_EQ(server.anfragen.size(), 1);
    EXPECT_EQ(lesen(pfad), Alt);
    EXPECT_TRUE(t.fakes().dialoge.meldungen.isEmpty());
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.isEmpty());
    EXPECT_EQ(t.kern().status().panel(1), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Antworten, ScriptBleibt,
    ::testing::Values(TBleibtFall{"Older", {200, "OK", Neu, {{"Last-Modified", httpDatum(Stand.addDays(-1))}}}},
                      TBleibtFall{"SameTime", {200, "OK", Neu, {{"Last-Modified", httpDatum(Stand)}}}},
                      TBleibtFall{"Undated", {200, "OK", Neu}},
                      TBleibtFall{"NotFound",
                                  {404, "Not Found", Neu, {{"Last-Modified", httpDatum(Stand.addDays(1))}}}}),
    [](const ::testing::TestParamInfo<TBleibtFall>& info) { return std::string(info.param.name); });

TEST_F(Scriptwahl, AMissingLocalScriptIsNeitherRequestedNorCreated)
{
    const QString pfad = skript(u"fehlt.zks"_s);
    wahl().LabeledEdit1 = pfad;
    wahl().BitBtn2Click();
    EXPECT_TRUE(server.anfragen.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pfad));
}

TEST_F(Scriptwahl, WithoutAHostNothingIsSentAndTheStatusBarSaysSo)
{
    t.kern().optionen().setText(u"ScriptHostEdit"_s, {});
    const QString pfad = skript(u"Beispiel.zks"_s);
    lokal(pfad);
    wahl().LabeledEdit1 = pfad;
    wahl().BitBtn2Click();
    EXPECT_TRUE(server.anfragen.isEmpty());
    EXPECT_EQ(lesen(pfad), Alt);
    EXPECT_EQ(t.kern().status().panel(1), t.kern().Meldung(101));
    EXPECT_FALSE(t.kern().Meldung(101).isEmpty());
}

} // namespace
