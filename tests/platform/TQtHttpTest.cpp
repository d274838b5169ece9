#include "platform/TQtHttp.h"
#include "support/TTestServer.h"

#include <QTcpServer>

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
