#include "TKonsolenProzess.h"

#include "base/TDatum.h"
#include "history/TAktualisierung.h"
#include "history/TZiehungsDatei.h"
#include "referenz/TTestKern.h"
#include "support/TTestServer.h"

#include <QFile>
#include <QJsonArray>
#include <QTcpServer>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray datumVon(const TServerAnfrage& anfrage)
{
    const qsizetype frage = anfrage.pfad.indexOf('?');
    return QUrlQuery(QString::fromLatin1(anfrage.pfad.mid(frage + 1))).queryItemValue(u"Datum"_s).toLatin1();
}

// The update runs on the real clock: the history ends on the last Friday at least eight
// days ago, and the service knows the draw of the Tuesday after it.
class AktualisierungsBefehl : public ::testing::Test
{
protected:
    AktualisierungsBefehl()
    {
        letzte = QDate::currentDate().addDays(-8);
        while (letzte.dayOfWeek() != Qt::Friday)
            letzte = letzte.addDays(-1);
        neue = TAktualisierung::naechsterTag(letzte);
        k.historieSchreiben({ziehung(letzte, {1, 2, 3, 4, 5}, 1, 2)});
        server.beantworter = [this](const TServerAnfrage& anfrage) {
            if (datumVon(anfrage) == TDatum::kompakt(neue).toLatin1())
                return TServerAntwort{200, "OK", ",5,16,27,38,49,3,11\r\n"};
            return TServerAntwort{200, "OK", {}};
        };
    }

    void hostSetzen(const QString& host) { k.einstellungenSchreiben({u"\"HostEdit2\"=\""_s + host + u'"'}); }

    TKonsolenProzess k;
    TTestServer server;
    QDate letzte;
    QDate neue;
};

} // namespace

TEST_F(AktualisierungsBefehl, PrintsEveryStoredDrawAndASummary)
{
    hostSetzen(server.host());
    const TProzessErgebnis lauf = k.starten({u"update"_s});
    ASSERT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    const QString iso = neue.toString(Qt::ISODate);
    const int anfragen = static_cast<int>(server.anfragen.size());
    EXPECT_GE(anfragen, 2) << "one request per draw day up to today";
    EXPECT_EQ(lauf.zeilen(), (QStringList{iso + u"    5 16 27 38 49 +  3 11"_s,
                                          u"1 new draw; the history holds 2 draws up to "_s + iso + u"; "_s +
                                              QString::number(anfragen) + u" requests, 0 failed"_s}));
    const QVector<TZiehung> gespeichert = TZiehungsDatei(k.historienPfad()).lesen();
    ASSERT_EQ(gespeichert.size(), 2);
    EXPECT_EQ(gespeichert[1], ziehung(neue, {5, 16, 27, 38, 49}, 3, 11));

    // Nothing new the second time: no line, and it still succeeds.
    const TProzessErgebnis wieder = k.starten({u"update"_s, u"--json"_s});
    ASSERT_EQ(wieder.status, 0) << wieder.fehlerText().toStdString();
    EXPECT_TRUE(wieder.json()[u"stored"_s].toArray().isEmpty());
    EXPECT_EQ(wieder.json()[u"draws"_s].toInt(), 2);
}

TEST_F(AktualisierungsBefehl, AServiceThatCannotBeReachedFailsTheRun)
{
    quint16 frei;
    {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        frei = s.serverPort();
    }
    hostSetzen(u"127.0.0.1:"_s + QString::number(frei));
    const TProzessErgebnis lauf = k.starten({u"update"_s});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_TRUE(lauf.fehlerText().startsWith(u"eurovek-cli: the draw service could not be reached: "_s))
        << lauf.fehlerText().toStdString();
    EXPECT_EQ(TZiehungsDatei(k.historienPfad()).lesen().size(), 1);
}

TEST_F(AktualisierungsBefehl, AnUnreadableReplyFailsTheRunAndStoresNothingOfIt)
{
    server.beantworter = [](const TServerAnfrage&) { return TServerAntwort{200, "OK", ",5,16,27,38,99,3,11\r\n"}; };
    hostSetzen(server.host());
    const TProzessErgebnis lauf = k.starten({u"update"_s});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_TRUE(lauf.fehlerText().contains(u"Antwort des Ziehungsdienstes nicht lesbar"_s))
        << lauf.fehlerText().toStdString();
    EXPECT_EQ(TZiehungsDatei(k.historienPfad()).lesen().size(), 1);
}

TEST_F(AktualisierungsBefehl, WithoutAHostItSaysSoAndFails)
{
    const TProzessErgebnis lauf = k.starten({u"update"_s});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehlerText(), u"eurovek-cli: Kein Server für die Ziehungsdaten eingestellt (Internet-Optionen)\n"_s);
    EXPECT_TRUE(server.anfragen.isEmpty());

    // Nor does it start a history it cannot fill (with no shipped draws to start one with).
    QFile::remove(k.historienPfad());
    k.ohneMitgelieferte();
    EXPECT_EQ(k.starten({u"update"_s}).status, 1);
    EXPECT_FALSE(QFile::exists(k.historienPfad()));
}

// A service that trickles the reply of the new draw, a byte every two seconds: that request
// ends at the program's deadline of five seconds, the others go on, and the cause is told.
TEST_F(AktualisierungsBefehl, ATricklingReplyEndsAtTheDeadlineAndIsNamed)
{
    server.beantworter = [this](const TServerAnfrage& anfrage) {
        if (datumVon(anfrage) != TDatum::kompakt(neue).toLatin1())
            return TServerAntwort{200, "OK", {}};
        TServerAntwort a{200, "OK", ",5,16,27,38,49,3,11\r\n"};
        a.tropfenMs = 2000;
        return a;
    };
    hostSetzen(server.host());
    const TProzessErgebnis lauf = k.starten({u"update"_s});
    EXPECT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    EXPECT_TRUE(
        lauf.fehlerText().contains(u"requests failed: Zeitüberschreitung: keine vollständige Antwort nach 5 s"_s))
        << lauf.fehlerText().toStdString();
    EXPECT_EQ(TZiehungsDatei(k.historienPfad()).lesen().size(), 1);
}

// The primary service's certificate is refused and the plain fallback answers: the run
// succeeds, and says that the certificate was refused and why.
TEST_F(AktualisierungsBefehl, ARefusedCertificateIsToldThoughTheFallbackWorks)
{
    TTestServer sicher(true); // its certificate is not among the companion's authorities
    k.einstellungenSchreiben(
        {u"\"HostEdit\"=\""_s + sicher.host() + u'"', u"\"HostEdit2\"=\""_s + server.host() + u'"'});
    const TProzessErgebnis lauf = k.starten({u"update"_s});
    ASSERT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    EXPECT_TRUE(sicher.anfragen.isEmpty());
    EXPECT_TRUE(lauf.fehlerText().contains(u"requests failed: Das Zertifikat des Servers wurde abgelehnt: "_s))
        << lauf.fehlerText().toStdString();
    EXPECT_EQ(TZiehungsDatei(k.historienPfad()).lesen().size(), 2);
}
