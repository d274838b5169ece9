#include "referenz/TTestKern.h"

#include "forms/TAktionen.h"
#include "forms/TForm1.h"
#include "history/TZiehungsDatei.h"
#include "platform/TQtHttp.h"
#include "support/TTestServer.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The window wired as the program wires it, whose draw service trickles a reply for seconds:
// while the request waits, the player's click on the stop button is taken and ends it.
TEST(AktualisierungFenster, TheStopButtonIsTakenWhileARequestWaits)
{
    TTestKern t;
    TTestServer server(true); // the service's first host is asked over TLS
    // The client would wait a minute; only the click can end the request early.
    TQtHttp http({TTestZertifikat::einmal().zertifikat}, 60 * 1000);
    TPorts ports = t.fakes().ports();
    ports.http = &http;
    t.kern().setPorts(ports);
    t.kern().optionen().setText(u"HostEdit"_s, server.host());
    t.kern().optionen().setText(u"HostEdit2"_s, QString());
    t.fakes().uhr.zeit = QDateTime(QDate(2016, 4, 12), QTime(20, 0));
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2)});
    TServerAntwort langsam{200, "OK", ",1,2,3,4,6,1,3\r\n"};
    langsam.tropfenMs = 400; // about 6 s for the line
    server.beantworter = [langsam](const TServerAnfrage&) { return langsam; };

    TForm1 form(t.kern());
    TAktionen::verbinden(&form, t.kern());
    auto* stopp = form.findChild<QAbstractButton*>(u"SpeedButton8"_s);
    auto* aktualisieren = form.findChild<QAbstractButton*>(u"BitBtn1"_s);
    ASSERT_NE(stopp, nullptr);
    ASSERT_NE(aktualisieren, nullptr);

    bool gezeigt = false;
    bool angefragt = false;
    // Clicks as soon as the service holds the request; a loaded machine may take a while for the
    // handshake, so a fixed delay could click before the request exists.
    QTimer warten;
    QElapsedTimer seit;
    seit.start();
    QObject::connect(&warten, &QTimer::timeout, [&] {
        if (server.anfragen.isEmpty() && seit.elapsed() < 20000)
            return;
        warten.stop();
        angefragt = !server.anfragen.isEmpty();
        gezeigt = !stopp->isHidden() && stopp->isEnabled();
        stopp->click();
    });
    warten.start(20);
    aktualisieren->click(); // returns when the update has ended

    EXPECT_TRUE(angefragt) << "the click came while the request was running";
    EXPECT_TRUE(gezeigt) << "the stop button is offered during the request";
    EXPECT_EQ(TZiehungsDatei(t.kern().zahlenPfad()).lesen().size(), 1) << "nothing of the cut request is stored";
    EXPECT_TRUE(stopp->isHidden());
    EXPECT_TRUE(aktualisieren->isEnabled());
}

} // namespace
