#include "history/TZiehungsAustausch.h"
#include "base/TDatum.h"
#include "base/TFehler.h"
#include "base/TMeldungen.h"
#include "history/TCsvAustausch.h"
#include "platform/TQtHttp.h"
#include "referenz/TTestKern.h"
#include "support/TTestServer.h"

#include <QFile>
#include <QTcpServer>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TZiehungsAustausch, ImportReportsAndSelectsTheNewestDraw)
{
    TTestKern t;
    t.kern().optionen().setDateTimePicker(1, TDatum::aus(QDate(2030, 1, 1)));
    t.fakes().dialoge.dateien.enqueue(datenPfad(u"euromillions.csv"_s));
    t.kern().austausch().BitBtn20Click();
    ASSERT_EQ(t.fakes().dialoge.meldungen.size(), 1);
    EXPECT_TRUE(t.fakes().dialoge.meldungen[0].startsWith(u"1980 Ziehungen hinzugefügt"_s));
    EXPECT_EQ(t.kern().historie().ziehungen().size(), 1980);
    EXPECT_EQ(TDatum::nach(t.kern().felder().Datum1), QDate(2026, 9, 11));
}

// The window's report shows every refused line, a NUL escaped rather than ending the text.
TEST(TZiehungsAustausch, ImportReportShowsLinesWithANulWhole)
{
    TTestKern t;
    QByteArray bytes = "date,n1,n2,n3,n4,n5,s1,s2\n2020-01-03,1,2,3,4,5,1,2";
    bytes += '\0';
    bytes += QByteArray("\n\0\0\0\n", 5);
    const QString pfad = t.kern().felder().Home + u"binaer.csv"_s;
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(bytes);
    datei.close();
    t.fakes().dialoge.dateien.enqueue(pfad);
    t.kern().austausch().BitBtn20Click();
    // The report comes first; the check of the sheet after it may add its own word.
    ASSERT_FALSE(t.fakes().dialoge.meldungen.isEmpty());
    const QStringList zeilen = t.fakes().dialoge.meldungen[0].split(u'\n');
    ASSERT_EQ(zeilen.size(), 3) << t.fakes().dialoge.meldungen[0].toStdString();
    EXPECT_TRUE(zeilen[1].endsWith(u": 2020-01-03,1,2,3,4,5,1,2\\x00"_s)) << zeilen[1].toStdString();
    EXPECT_TRUE(zeilen[2].endsWith(u": \\x00\\x00\\x00"_s)) << zeilen[2].toStdString();
}

TEST(TZiehungsAustausch, CancelledDialogsChangeNothing)
{
    TTestKern t;
    t.kern().austausch().BitBtn20Click();
    t.kern().austausch().BitBtn21Click();
    EXPECT_FALSE(QFile::exists(t.kern().zahlenPfad()));
    EXPECT_TRUE(t.fakes().dialoge.meldungen.isEmpty());
}

TEST(TZiehungsAustausch, ExportWritesEveryDrawAndSaysHowMany)
{
    TTestKern t;
    t.historieSchreiben(
        {ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2), ziehung(QDate(2016, 4, 12), {6, 7, 8, 9, 10}, 3, 4)});
    const QString ziel = t.home() + u"aus.csv"_s;
    t.fakes().dialoge.dateien.enqueue(ziel);
    t.kern().austausch().BitBtn21Click();
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "date,n1,n2,n3,n4,n5,s1,s2\n2016-04-08,1,2,3,4,5,1,2\n2016-04-12,6,7,8,9,10,3,4\n");
    EXPECT_EQ(t.kern().status().panel(1), u"2 Ziehungen exportiert."_s);
}

namespace {

const QByteArray ZweiZiehungenCsv = "date,n1,n2,n3,n4,n5,s1,s2\n"
                                    "2016-04-15,11,12,13,14,15,5,6\n"
                                    "2016-04-16,1,2,3,4,5,1,2\n" // a Saturday: refused
                                    "2016-04-19,21,22,23,24,25,7,8\n";

// A port nobody listens on: bind, note the port, close.
quint16 freierPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A core with the real HTTP client (trusting the test certificate or not) and one stored draw.
class AdressImport : public ::testing::Test
{
protected:
    explicit AdressImport(bool vertraut = true)
        : http(vertraut ? QList<QSslCertificate>{TTestZertifikat::einmal().zertifikat} : QList<QSslCertificate>{})
    {
        TPorts ports = t.fakes().ports();
        ports.http = &http;
        t.kern().setPorts(ports);
        t.historieSchreiben({ziehung(QDate(2016, 4, 12), {1, 2, 3, 4, 5}, 1, 2)});
        t.kern().optionen().setText(u"ProxyPortEdit"_s, u"80"_s);
        t.kern().optionen().setDateTimePicker(1, TDatum::aus(QDate(2030, 1, 1)));
        vorher = inhalt(t.kern().zahlenPfad());
    }

    // The menu item "Von einer Internetadresse…", answered with `adresse`, as the window runs it.
    void importieren(const QString& adresse)
    {
        t.fakes().dialoge.eingaben.enqueue(adresse);
        t.kern().ausfuehren([this] { t.kern().austausch().ImportAdresse1Click(); });
    }
    void nichtsGeschrieben()
    {
        EXPECT_EQ(inhalt(t.kern().zahlenPfad()), vorher);
        EXPECT_TRUE(t.fakes().dialoge.meldungen.isEmpty()) << t.fakes().dialoge.meldungen.join(u'|').toStdString();
    }

    TTestKern t;
    TQtHttp http;
    QByteArray vorher;
};

// One server's answer and what the import makes of it.
struct TAdressFall
{
    const char* name;
    bool tls;
    bool vertraut;
    TServerAntwort antwort;
    // The error the player reads for this address; empty: the draws are imported.
    std::function<QString(const TMeldungen&, const QString& adresse)> fehler;
};

void PrintTo(const TAdressFall& f, std::ostream* os)
{
    *os << f.name;
}

class AdressAntwort : public AdressImport, public ::testing::WithParamInterface<TAdressFall>
{
protected:
    AdressAntwort() : AdressImport(GetParam().vertraut) {}
};

TServerAntwort ohneLaenge(QByteArray inhalt)
{
    TServerAntwort a{200, "OK", std::move(inhalt)};
    a.laengeAngeben = false;
    return a;
}

} // namespace

TEST_P(AdressAntwort, IsMergedAsAFileOrFailsWithoutWriting)
{
    const TAdressFall& fall = GetParam();
    TTestServer server(fall.tls);
    server.beantworter = [&fall](const TServerAnfrage&) { return fall.antwort; };
    const QString adresse = server.basis() + u"/daten/euromillions.csv"_s;
    importieren(adresse);

    ASSERT_EQ(server.anfragen.size(), fall.tls && !fall.vertraut ? 0 : 1);
    EXPECT_EQ(t.kern().felder().ImportAdresse, adresse) << "remembered, whatever came of it";
    if (!fall.fehler) {
        EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.isEmpty()) << t.fakes().dialoge.fehlerTexte.join(u'|').toStdString();
        EXPECT_EQ(server.anfragen[0].pfad, "/daten/euromillions.csv");
        ASSERT_EQ(t.fakes().dialoge.meldungen.size(), 1);
        EXPECT_TRUE(t.fakes().dialoge.meldungen[0].startsWith(
            u"2 Ziehungen hinzugefügt, 0 ersetzt, 0 unverändert, 1 abgelehnt.\nZeile 3: kein Ziehungstag"_s))
            << t.fakes().dialoge.meldungen[0].toStdString();
        EXPECT_EQ(t.kern().historie().ziehungen().size(), 3);
        EXPECT_EQ(TDatum::nach(t.kern().felder().Datum1), QDate(2016, 4, 19)) << "the newest draw is selected";
    } else {
        EXPECT_EQ(t.fakes().dialoge.fehlerTexte, QStringList{fall.fehler(t.kern().meldungen(), adresse)});
        nichtsGeschrieben();
    }
}

INSTANTIATE_TEST_SUITE_P(
    ZiehungsAustausch, AdressAntwort,
    ::testing::Values(
        TAdressFall{"PlainHttp", false, true, {200, "OK", ZweiZiehungenCsv}, {}},
        TAdressFall{"HttpsWithAVerifiedCertificate", true, true, ohneLaenge(ZweiZiehungenCsv), {}},
        TAdressFall{"HttpsWithARefusedCertificate",
                    true,
                    false,
                    {200, "OK", ZweiZiehungenCsv},
                    [](const TMeldungen& m, const QString& adresse) {
                        TQtHttp ohne;
                        THttpAnfrage a;
                        a.adresse = adresse;
                        // The refused certificate is named, with why.
                        return m.Meldung(136).arg(adresse, m.Meldung(177).arg(ohne.holen(a).detail));
                    }},
        TAdressFall{"HttpErrorStatus",
                    false,
                    true,
                    {404, "Not Found", "nope"},
                    [](const TMeldungen& m, const QString& adresse) {
                        return m.Meldung(136).arg(adresse, u"HTTP/1.1 404 Not Found"_s);
                    }},
        TAdressFall{"TooLargeThoughUnannounced", false, true,
                    ohneLaenge(ZweiZiehungenCsv + QByteArray(TCsvAustausch::MaxGroesse, '\n')),
                    [](const TMeldungen& m, const QString& adresse) { return m.Meldung(137).arg(adresse, u"4"_s); }},
        TAdressFall{"TooLargeAsAnnounced", false, true,
                    TServerAntwort{200, "OK", QByteArray(TCsvAustausch::MaxGroesse + 1, '\n')},
                    [](const TMeldungen& m, const QString& adresse) { return m.Meldung(137).arg(adresse, u"4"_s); }}),
    [](const ::testing::TestParamInfo<TAdressFall>& info) { return std::string(info.param.name); });

TEST_F(AdressImport, AddressesThatCannotBeFetchedFailBeforeAnyRequestOrWithTheReason)
{
    importieren(u"ftp://127.0.0.1/euromillions.csv"_s);
    importieren(u"https:///euromillions.csv"_s);
    const QString abgewiesen = u"http://127.0.0.1:"_s + QString::number(freierPort()) + u"/euromillions.csv"_s;
    importieren(abgewiesen);
    const QStringList& fehler = t.fakes().dialoge.fehlerTexte;
    ASSERT_EQ(fehler.size(), 3);
    EXPECT_EQ(fehler[0], t.kern().Meldung(138).arg(u"ftp://127.0.0.1/euromillions.csv"_s));
    EXPECT_EQ(fehler[1], t.kern().Meldung(138).arg(u"https:///euromillions.csv"_s));
    EXPECT_TRUE(fehler[2].startsWith(t.kern().Meldung(136).arg(abgewiesen, QString()))) << fehler[2].toStdString();
    EXPECT_GT(fehler[2].size(), t.kern().Meldung(136).arg(abgewiesen, QString()).size()) << "the reason is given";
    nichtsGeschrieben();
}

TEST_F(AdressImport, TheLastAddressIsPresetAndACancelOrAnEmptyAnswerDoesNothing)
{
    TTestServer server;
    server.beantworter = [](const TServerAnfrage&) { return TServerAntwort{200, "OK", ZweiZiehungenCsv}; };
    const QString adresse = server.basis() + u"/euromillions.csv"_s;
    t.kern().felder().ImportAdresse = adresse;

    t.fakes().dialoge.eingaben.enqueue(std::nullopt);
    t.kern().austausch().ImportAdresse1Click();
    t.fakes().dialoge.eingaben.enqueue(u"  "_s);
    t.kern().austausch().ImportAdresse1Click();
    EXPECT_TRUE(server.anfragen.isEmpty());
    EXPECT_EQ(t.kern().felder().ImportAdresse, adresse);
    nichtsGeschrieben();

    t.kern().austausch().ImportAdresse1Click(); // the preset confirmed as it stands
    EXPECT_EQ(t.fakes().dialoge.eingabeTitel, QStringList(3, t.kern().Meldung(65)));
    ASSERT_EQ(server.anfragen.size(), 1);
    EXPECT_EQ(t.kern().historie().ziehungen().size(), 3);
}

TEST_F(AdressImport, GoesThroughTheProxyOfTheInternetOptions)
{
    TTestServer proxy;
    proxy.beantworter = [](const TServerAnfrage&) { return TServerAntwort{200, "OK", ZweiZiehungenCsv}; };
    t.kern().optionen().setText(u"ProxyHostEdit"_s, u"127.0.0.1"_s);
    t.kern().optionen().setText(u"ProxyPortEdit"_s, QString::number(proxy.port()));
    // A name that resolves nowhere: only the proxy can answer it.
    importieren(u"http://ziehungen.invalid/euromillions.csv"_s);
    ASSERT_EQ(proxy.anfragen.size(), 1);
    EXPECT_EQ(proxy.anfragen[0].pfad, "http://ziehungen.invalid/euromillions.csv");
    EXPECT_EQ(t.kern().historie().ziehungen().size(), 3);

    t.kern().optionen().setText(u"ProxyPortEdit"_s, u"achtzig"_s);
    const QByteArray danach = inhalt(t.kern().zahlenPfad());
    importieren(u"http://ziehungen.invalid/euromillions.csv"_s);
    EXPECT_EQ(t.fakes().dialoge.fehlerTexte, QStringList{t.kern().Meldung(87).arg(u"achtzig"_s)});
    EXPECT_EQ(proxy.anfragen.size(), 1);
    EXPECT_EQ(inhalt(t.kern().zahlenPfad()), danach);
}

// A results file is far larger than a draw reply: its request carries its own size limit and
// a deadline of a minute instead of the services' 5 s.
TEST(TCsvAustausch, AnAddressIsFetchedWithTheLimitsOfAResultsFile)
{
    TFakeHttp http;
    THttpAnfrage anfrage;
    anfrage.adresse = u" https://ergebnisse.example/euromillions.csv "_s;
    EXPECT_THROW(TCsvAustausch::holen(http, anfrage, TMeldungen()), TFehler);
    ASSERT_EQ(http.anfragen.size(), 1);
    EXPECT_EQ(http.anfragen[0].adresse, u"https://ergebnisse.example/euromillions.csv"_s);
    EXPECT_EQ(http.anfragen[0].maxGroesse, TCsvAustausch::MaxGroesse);
    EXPECT_EQ(http.anfragen[0].frist, 60 * 1000);
}
