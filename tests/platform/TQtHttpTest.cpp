#include "platform/TQtHttp.h"
#include "base/TMeldungen.h"
#include "history/TNetzMeldung.h"
#include "support/TTestServer.h"

#include <QTcpServer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

THttpAnfrage an(const QString& adresse)
{
    THttpAnfrage a;
    a.adresse = adresse;
    return a;
}

// A port nobody listens on: bind, note the port, close.
quint16 freierPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

} // namespace

TEST(TQtHttp, SendsTheProgramsHeadersAndReturnsBodyAndStatusLine)
{
    TTestServer server;
    server.beantworter = [](const TServerAnfrage&) { return TServerAntwort{200, "OK", "1,2,3"}; };
    TQtHttp http;
    const THttpAntwort a = http.holen(an(server.basis() + u"/lotto/eurovek.asp?Programm=EuroVek&Datum=20160412"_s));
    EXPECT_FALSE(a.fehler);
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.statusZeile, u"HTTP/1.1 200 OK"_s);
    EXPECT_EQ(a.inhalt, "1,2,3");
    ASSERT_EQ(server.anfragen.size(), 1);
    EXPECT_EQ(server.anfragen[0].pfad, "/lotto/eurovek.asp?Programm=EuroVek&Datum=20160412");
    EXPECT_EQ(server.anfragen[0].kopf.value("user-agent"), "Tippwerk");
    EXPECT_EQ(server.anfragen[0].kopf.value("accept"), "text/html, */*");
}

TEST(TQtHttp, ErrorStatusIsAFailureWithItsStatusLine)
{
    TTestServer server;
    server.beantworter = [](const TServerAnfrage&) { return TServerAntwort{404, "Not Found", "nope"}; };
    TQtHttp http;
    const THttpAntwort a = http.holen(an(server.basis() + u"/x"_s));
    EXPECT_TRUE(a.fehler);
    EXPECT_EQ(a.status, 404);
    EXPECT_EQ(a.statusZeile, u"HTTP/1.1 404 Not Found"_s);
}

TEST(TQtHttp, RefusedConnectionFailsWithoutResponse)
{
    TQtHttp http;
    const THttpAntwort a = http.holen(an(u"http://127.0.0.1:"_s + QString::number(freierPort()) + u"/"_s));
    EXPECT_TRUE(a.fehler);
    EXPECT_EQ(a.status, 0);
    EXPECT_FALSE(a.statusZeile.isEmpty());
}

TEST(TQtHttp, AddressesThatAreNotHttpAreRefusedBeforeAnyRequest)
{
    TQtHttp http;
    for (const QString& adresse : {u"file:///etc/passwd"_s, u"ftp://127.0.0.1/"_s, u"not an address"_s, u""_s}) {
        const THttpAntwort a = http.holen(an(adresse));
        EXPECT_TRUE(a.fehler) << adresse.toStdString();
        EXPECT_EQ(a.status, 0);
    }
}

TEST(TQtHttp, FollowsAtMostFifteenRedirects)
{
    TTestServer server;
    server.beantworter = [&server](const TServerAnfrage& anfrage) {
        const int n = anfrage.pfad.mid(1).toInt();
        if (n == 0)
            return TServerAntwort{200, "OK", "angekommen"};
        return TServerAntwort{
            302, "Found", {}, {{"Location", server.basis().toUtf8() + '/' + QByteArray::number(n - 1)}}};
    };
    TQtHttp http;
    EXPECT_EQ(http.holen(an(server.basis() + u"/15"_s)).inhalt, "angekommen");
    const THttpAntwort zuViele = http.holen(an(server.basis() + u"/16"_s));
    EXPECT_TRUE(zuViele.fehler);
    EXPECT_NE(zuViele.inhalt, "angekommen");
}

TEST(TQtHttp, CookiesAreKeptBetweenRequests)
{
    TTestServer server;
    server.beantworter = [](const TServerAnfrage&) {
        return TServerAntwort{200, "OK", "x", {{"Set-Cookie", "sitzung=42; Path=/"}}};
    };
    TQtHttp http;
    http.holen(an(server.basis() + u"/a"_s));
    http.holen(an(server.basis() + u"/b"_s));
    ASSERT_EQ(server.anfragen.size(), 2);
    EXPECT_EQ(server.anfragen[1].kopf.value("cookie"), "sitzung=42");
}

TEST(TQtHttp, TlsWithATrustedCertificateWorks)
{
    TTestServer server(true);
    server.beantworter = [](const TServerAnfrage&) { return TServerAntwort{200, "OK", "sicher"}; };
    TQtHttp http({TTestZertifikat::einmal().zertifikat});
    const THttpAntwort a = http.holen(an(server.basis() + u"/"_s));
    EXPECT_FALSE(a.fehler) << a.fehlerText.toStdString();
    EXPECT_EQ(a.inhalt, "sicher");
}

TEST(TQtHttp, TlsWithAnUntrustedCertificateIsRefused)
{
    TTestServer server(true);
    server.beantworter = [](const TServerAnfrage&) { return TServerAntwort{200, "OK", "sicher"}; };
    TQtHttp http; // the test certificate is not trusted here
    const THttpAntwort a = http.holen(an(server.basis() + u"/"_s));
    EXPECT_TRUE(a.fehler);
    EXPECT_TRUE(a.inhalt.isEmpty());
}

TEST(TQtHttp, RedirectFromHttpsDownToHttpIsNotFollowed)
{
    TTestServer klar;
    klar.beantworter = [](const TServerAnfrage&) { return TServerAntwort{200, "OK", "klartext"}; };
    TTestServer sicher(true);
    sicher.beantworter = [&klar](const TServerAnfrage&) {
        return TServerAntwort{302, "Found", {}, {{"Location", klar.basis().toUtf8() + "/"}}};
    };
    TQtHttp http({TTestZertifikat::einmal().zertifikat});
    const THttpAntwort a = http.holen(an(sicher.basis() + u"/"_s));
    EXPECT_NE(a.inhalt, "klartext");
    EXPECT_TRUE(klar.anfragen.isEmpty());
}

TEST(TQtHttp, ARefusedProxyFails)
{
    TTestServer server;
    TQtHttp http;
    THttpAnfrage a = an(server.basis() + u"/"_s);
    a.proxyHost = u"127.0.0.1"_s;
    a.proxyPort = freierPort();
    EXPECT_TRUE(http.holen(a).fehler);
    EXPECT_TRUE(server.anfragen.isEmpty());
}

// A body and the limit of the request; the server may announce the body's size or not.
struct TGroessenFall
{
    const char* name;
    qsizetype groesse;
    bool laengeAngeben;
    bool zuGross;
};

void PrintTo(const TGroessenFall& f, std::ostream* os)
{
    *os << f.name;
}

class Groessengrenze : public ::testing::TestWithParam<TGroessenFall>
{};

TEST_P(Groessengrenze, ABodyPastTheLimitIsAFailureAndNothingIsKept)
{
    constexpr qint64 Grenze = 64 * 1024;
    const TGroessenFall& fall = GetParam();
    TTestServer server;
    server.beantworter = [&fall](const TServerAnfrage&) {
        TServerAntwort a{200, "OK", QByteArray(fall.groesse, 'x')};
        a.laengeAngeben = fall.laengeAngeben;
        return a;
    };
    TQtHttp http;
    THttpAnfrage a = an(server.basis() + u"/ziehungen.csv"_s);
    a.maxGroesse = Grenze;
    const THttpAntwort antwort = http.holen(a);
    EXPECT_EQ(antwort.zuGross, fall.zuGross);
    EXPECT_EQ(antwort.fehler, fall.zuGross);
    if (fall.zuGross) {
        EXPECT_TRUE(antwort.inhalt.isEmpty());
        EXPECT_TRUE(antwort.fehlerText.contains(QString::number(Grenze))) << antwort.fehlerText.toStdString();
    } else {
        EXPECT_EQ(antwort.inhalt.size(), fall.groesse);
    }
}

INSTANTIATE_TEST_SUITE_P(TQtHttp, Groessengrenze,
                         ::testing::Values(TGroessenFall{"ExactlyTheLimit", 64 * 1024, true, false},
                                           TGroessenFall{"ExactlyTheLimitUnannounced", 64 * 1024, false, false},
                                           TGroessenFall{"AnnouncedPastTheLimit", 64 * 1024 + 1, true, true},
                                           TGroessenFall{"ArrivingPastTheLimit", 64 * 1024 + 1, false, true},
                                           TGroessenFall{"FarPastTheLimitUnannounced", 8 * 1024 * 1024, false, true}),
                         [](const ::testing::TestParamInfo<TGroessenFall>& info) {
                             return std::string(info.param.name);
                         });

// A request that fails for a reason the status line would hide, and what the player reads.
struct TUrsachenFall
{
    const char* name;
    bool tls;
    bool vertraut; // the client trusts the test certificate
    TServerAntwort antwort;
    qint64 maxGroesse;
    THttpUrsache ursache;
    const char* text; // part of the player's text
};

void PrintTo(const TUrsachenFall& f, std::ostream* os)
{
    *os << f.name;
}

class Ursache : public ::testing::TestWithParam<TUrsachenFall>
{};

TEST_P(Ursache, IsNamedInsteadOfTheStatusLine)
{
    // Short, so that the trickling server costs half a second, not the program's five.
    constexpr int Frist = 500;
    const TUrsachenFall& fall = GetParam();
    TTestServer server(fall.tls);
    server.beantworter = [&fall](const TServerAnfrage&) { return fall.antwort; };
    TQtHttp http(
        fall.vertraut ? QList<QSslCertificate>{TTestZertifikat::einmal().zertifikat} : QList<QSslCertificate>{}, Frist);
    THttpAnfrage a = an(server.basis() + u"/schleife"_s);
    a.maxGroesse = fall.maxGroesse;
    const THttpAntwort antwort = http.holen(a);
    EXPECT_TRUE(antwort.fehler);
    EXPECT_EQ(antwort.ursache, fall.ursache);
    EXPECT_TRUE(antwort.inhalt.isEmpty() || fall.ursache == THttpUrsache::UmleitungSchema ||
                fall.ursache == THttpUrsache::Umleitungen)
        << "a body cut off is not kept";
    const QString text = TNetzMeldung::text(antwort, TMeldungen());
    EXPECT_TRUE(text.contains(QString::fromUtf8(fall.text))) << text.toStdString();
}

// 60 bytes at 50 ms: a client that only waits for silence would take three seconds and
// take the body; the deadline ends the whole request.
TServerAntwort tropfend()
{
    TServerAntwort a{200, "OK", QByteArray(60, '1')};
    a.tropfenMs = 50;
    return a;
}

TServerAntwort endlos()
{
    TServerAntwort a{200, "OK", {}};
    a.endlos = true;
    return a;
}

TServerAntwort umleitung(const QByteArray& ziel)
{
    return TServerAntwort{302, "Found", {}, {{"Location", ziel}}};
}

INSTANTIATE_TEST_SUITE_P(
    TQtHttp, Ursache,
    ::testing::Values(
        TUrsachenFall{"ATricklingServerMeetsTheDeadline", false, false, tropfend(), 0, THttpUrsache::Zeitlimit,
                      "Zeitüberschreitung: keine vollständige Antwort nach 0.5 s"},
        TUrsachenFall{"AnEndlessBodyMeetsTheLimit", false, false, endlos(), 8 * 1024, THttpUrsache::ZuGross,
                      "größer als 8 KB"},
        TUrsachenFall{"ARedirectLoop", false, false, umleitung("/schleife"), 0, THttpUrsache::Umleitungen,
                      "Zu viele Umleitungen (mehr als 15)"},
        TUrsachenFall{"ARedirectToAFile", false, false, umleitung("file:///etc/passwd"), 0,
                      THttpUrsache::UmleitungSchema, "Der Umleitung nach file:///etc/passwd wird nicht gefolgt"},
        TUrsachenFall{"ARedirectFromHttpsDownToHttp", true, true, umleitung("http://127.0.0.1:9/"), 0,
                      THttpUrsache::UmleitungSchema, "Der Umleitung nach http://127.0.0.1:9/ wird nicht gefolgt"},
        TUrsachenFall{"AnUntrustedCertificate", true, false, TServerAntwort{200, "OK", "sicher"}, 0,
                      THttpUrsache::Zertifikat,
                      "Das Zertifikat des Servers wurde abgelehnt: The certificate is self-signed"}),
    [](const ::testing::TestParamInfo<TUrsachenFall>& info) { return std::string(info.param.name); });

// The stop button during a request that trickles: the request ends at once and keeps
// nothing, though the server would have sent a whole body before the deadline.
TEST(TQtHttp, AbbrechenEndsTheRunningRequest)
{
    TTestServer server;
    server.beantworter = [](const TServerAnfrage&) { return tropfend(); };
    TQtHttp http({}, 60 * 1000);
    QTimer::singleShot(200, [&http] { http.abbrechen(); });
    const THttpAntwort antwort = http.holen(an(server.basis() + u"/"_s));
    EXPECT_TRUE(antwort.fehler);
    EXPECT_EQ(antwort.ursache, THttpUrsache::Abgebrochen);
    EXPECT_TRUE(antwort.inhalt.isEmpty());
    // The client works on afterwards.
    server.beantworter = [](const TServerAnfrage&) { return TServerAntwort{200, "OK", "weiter"}; };
    EXPECT_EQ(http.holen(an(server.basis() + u"/"_s)).inhalt, "weiter");
}

// A request may bring its own deadline (the results file gets a minute): it wins over the
// client's, in both directions. The trickling body takes about 3 s in all.
TEST(TQtHttp, TheRequestsOwnDeadlineWinsOverTheClients)
{
    TTestServer server;
    server.beantworter = [](const TServerAnfrage&) { return tropfend(); };
    {
        TQtHttp http({}, 60 * 1000);
        THttpAnfrage a = an(server.basis() + u"/"_s);
        a.frist = 300;
        const THttpAntwort antwort = http.holen(a);
        EXPECT_EQ(antwort.ursache, THttpUrsache::Zeitlimit);
        EXPECT_EQ(antwort.grenze, 300);
    }
    {
        TQtHttp http({}, 300);
        THttpAnfrage a = an(server.basis() + u"/"_s);
        a.frist = 20 * 1000;
        const THttpAntwort antwort = http.holen(a);
        EXPECT_FALSE(antwort.fehler) << antwort.statusZeile.toStdString();
        EXPECT_EQ(antwort.inhalt, QByteArray(60, '1'));
    }
}
