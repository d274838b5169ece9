#include "output/TWarenkorb.h"
#include "platform/TQtHttp.h"
#include "referenz/TTestKern.h"
#include "support/TTestServer.h"

#include <QCoreApplication>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace {

const QString Basis = u"https://portal.example/basket?"_s;
const QString Hinweis = u"Überprüfen Sie den Tipp im Warenkorb!!!"_s;

// Row r of a filled sheet: five different numbers and two stars.
QStringList tipp(int r)
{
    return {QString::number(r),
            QString::number(r + 10),
            QString::number(r + 20),
            QString::number(r + 30),
            QString::number(r + 38),
            QString::number((r % 12) + 1),
            QString::number(((r + 5) % 12) + 1)};
}

QString text(int r)
{
    return tipp(r).join(u',');
}

// The parameters of one page as the portal expects them.
QString seite(const QStringList& reihen, int anzahl)
{
    QString s;
    for (int i = 0; i < 6; ++i)
        s += u"kasten%1=%2&"_s.arg(i + 1).arg(reihen.value(i).isEmpty() ? u",,,,,,"_s : reihen.value(i));
    return s + u"Tipps="_s + QString::number(anzahl);
}

quint16 freierPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

class Warenkorb : public ::testing::Test
{
public:
    Warenkorb() : server(true), http({TTestZertifikat::einmal().zertifikat})
    {
        TPorts ports = t.fakes().ports();
        ports.http = &http;
        t.kern().setPorts(ports);
        t.kern().optionen().setText(u"WarenkorbHostEdit"_s, server.host());
        server.beantworter = [this](const TServerAnfrage&) { return TServerAntwort{200, "OK", basis.toUtf8()}; };
    }

    TWarenkorb& korb() { return t.kern().warenkorb(); }
    TFakeEreignisse& zeit() { return t.fakes().ereignisse; }
    const QStringList& geoeffnet() { return t.fakes().shell.geoeffnet; }
    void reihe(int r, const QStringList& zellen)
    {
        for (int s = 0; s < 7; ++s)
            t.kern().schein().setZelle(r, s, zellen.value(s));
    }
    bool klick()
    {
        return t.kern().ausfuehren([this] { korb().WarenkorbClick(); });
    }

    TTestKern t;
    TTestServer server;
    TQtHttp http;
    QString basis = Basis;
};

TEST_F(Warenkorb, RowsOneToFourOpenOnePageEndingWithTheEmptyRowsAndTheirCount)
{
    for (int r = 1; r <= 4; ++r)
        reihe(r, tipp(r));
    ASSERT_TRUE(klick());
    ASSERT_EQ(geoeffnet().size(), 1);
    const QString& adresse = geoeffnet().at(0);
    EXPECT_TRUE(adresse.startsWith(Basis + u"kasten1="_s + text(1) + u"&kasten2="_s + text(2) + u"&kasten3="_s +
                                   text(3) + u"&kasten4="_s + text(4) + u'&'))
        << adresse.toStdString();
    EXPECT_TRUE(adresse.endsWith(u"&kasten5=,,,,,,&kasten6=,,,,,,&Tipps=4"_s)) << adresse.toStdString();
    EXPECT_EQ(t.kern().status().panel(1), Hinweis);

    ASSERT_EQ(server.anfragen.size(), 1);
    EXPECT_EQ(server.anfragen[0].pfad, "/lotto/lotto.asp?Spiel=EuroVek&Wo=Lottoland&Tipps=6");
    EXPECT_EQ(server.anfragen[0].kopf.value("user-agent"), "Tippwerk");
    EXPECT_FALSE(korb().zweiteSeiteWartet());
}

TEST_F(Warenkorb, TheRequestCarriesTheTipCountNotTheFilledRows)
{
    t.kern().optionen().setUpDown(8, 3);
    for (int r = 1; r <= 5; ++r)
        reihe(r, tipp(r));
    ASSERT_TRUE(klick());
    ASSERT_EQ(server.anfragen.size(), 1);
    EXPECT_EQ(server.anfragen[0].pfad, "/lotto/lotto.asp?Spiel=EuroVek&Wo=Lottoland&Tipps=3");
    ASSERT_EQ(geoeffnet().size(), 1);
    EXPECT_TRUE(geoeffnet().at(0).endsWith(u"&Tipps=5"_s));
}

struct TKorbFall
{
    const char* name;
    std::map<int, QStringList> reihen;
    QStringList seiten; // the parameters of every page opened, after the base address
};

class WarenkorbSeiten : public Warenkorb, public ::testing::WithParamInterface<TKorbFall>
{};

TEST_P(WarenkorbSeiten, OpensThePagesOfTheFilledRows)
{
    for (const auto& [r, zellen] : GetParam().reihen)
        reihe(r, zellen);
    ASSERT_TRUE(klick());
    const qsizetype erwartet = GetParam().seiten.size();
    EXPECT_EQ(korb().zweiteSeiteWartet(), erwartet == 2);
    EXPECT_EQ(zeit().ablaufen(), erwartet == 2 ? 1 : 0);
    EXPECT_FALSE(korb().zweiteSeiteWartet());
    // Nothing further follows.
    EXPECT_EQ(zeit().ablaufen(), 0);
    ASSERT_EQ(geoeffnet().size(), erwartet);
    for (qsizetype i = 0; i < erwartet; ++i)
        EXPECT_EQ(geoeffnet().at(i).toStdString(), QString(Basis + GetParam().seiten.at(i)).toStdString())
            << "page " << i + 1;
    EXPECT_EQ(server.anfragen.size(), 1) << "one request serves both pages";
}

std::map<int, QStringList> reihen(std::initializer_list<int> nummern)
{
    std::map<int, QStringList> m;
    for (int r : nummern)
        m[r] = tipp(r);
    return m;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, WarenkorbSeiten,
    ::testing::Values(
        TKorbFall{"RowTwoEmptyIsSentEmptyAndCounted", reihen({1, 3}), {seite({text(1), {}, text(3)}, 3)}},
        TKorbFall{"TwelveRowsMakeTwoPagesOfSix",
                  reihen({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
                  {seite({text(1), text(2), text(3), text(4), text(5), text(6)}, 6),
                   seite({text(7), text(8), text(9), text(10), text(11), text(12)}, 6)}},
        TKorbFall{"RowNineIsNotSentWhenRowSevenIsEmpty",
                  reihen({1, 2, 3, 4, 5, 6, 9}),
                  {seite({text(1), text(2), text(3), text(4), text(5), text(6)}, 6)}},
        TKorbFall{"RowSevenAloneMakesAnEmptyFirstPage", reihen({7}), {seite({}, 0), seite({text(7)}, 1)}},
        TKorbFall{"AnEmptySheetStillOpensOnePage", {}, {seite({}, 0)}},
        TKorbFall{
            "AnIncompleteRowIsSentAsItStands",
            {{1, {u"5"_s, u"12"_s}}},
            {u"kasten1=5,12,,,,,&kasten2=,,,,,,&kasten3=,,,,,,&kasten4=,,,,,,&kasten5=,,,,,,&kasten6=,,,,,,&Tipps=1"_s}}),
    [](const ::testing::TestParamInfo<TKorbFall>& info) { return std::string(info.param.name); });

TEST_F(Warenkorb, TheSecondPageFollowsTwoSecondsLaterWithoutHoldingTheWindow)
{
    for (int r = 1; r <= 12; ++r)
        reihe(r, tipp(r));
    ASSERT_TRUE(klick());
    // The click has returned: the window runs on while the second page waits.
    EXPECT_EQ(geoeffnet().size(), 1);
    EXPECT_TRUE(korb().zweiteSeiteWartet());
    ASSERT_EQ(zeit().wartend.size(), 1u);
    EXPECT_EQ(zeit().wartend.front().ms, 2000);
    EXPECT_EQ(zeit().ablaufen(), 1);
    ASSERT_EQ(geoeffnet().size(), 2);
    EXPECT_TRUE(geoeffnet().at(1).endsWith(u"&Tipps=6"_s));
    EXPECT_EQ(t.kern().status().panel(1), Hinweis);
}

TEST_F(Warenkorb, ANewClickDropsTheSecondPageStillWaiting)
{
    for (int r = 1; r <= 12; ++r)
        reihe(r, tipp(r));
    ASSERT_TRUE(klick());
    t.kern().schein().SpeedButton11Click();
    reihe(1, tipp(1));
    ASSERT_TRUE(klick());
    EXPECT_EQ(zeit().ablaufen(), 0);
    ASSERT_EQ(geoeffnet().size(), 2);
    EXPECT_TRUE(geoeffnet().at(0).endsWith(u"&Tipps=6"_s));
    EXPECT_TRUE(geoeffnet().at(1).endsWith(u"&Tipps=1"_s)) << "rows 7-12 of the first click never open";
}

struct TKorbFehler
{
    const char* name;
    std::function<void(Warenkorb&)> vorbereiten;
    bool fehler;    // the operation ends with an error message
    int meldung;    // catalogue index of the message box, or -1
    int status;     // catalogue index of status panel 1, or -1
    bool angefragt; // the service was asked
};

class WarenkorbFehler : public Warenkorb, public ::testing::WithParamInterface<TKorbFehler>
{};

TEST_P(WarenkorbFehler, OpensNothing)
{
    for (int r = 1; r <= 12; ++r)
        reihe(r, tipp(r));
    GetParam().vorbereiten(*this);
    EXPECT_EQ(klick(), !GetParam().fehler);
    EXPECT_EQ(zeit().ablaufen(), 0);
    EXPECT_TRUE(geoeffnet().isEmpty()) << geoeffnet().join(u' ').toStdString();
    EXPECT_FALSE(korb().zweiteSeiteWartet());
    EXPECT_EQ(t.fakes().dialoge.fehlerTexte.size(), GetParam().fehler ? 1 : 0);
    if (GetParam().meldung >= 0) {
        ASSERT_EQ(t.fakes().dialoge.meldungen.size(), 1);
        EXPECT_TRUE(t.fakes().dialoge.meldungen.at(0).startsWith(t.kern().Meldung(GetParam().meldung)));
    } else {
        EXPECT_TRUE(t.fakes().dialoge.meldungen.isEmpty());
    }
    EXPECT_EQ(t.kern().status().panel(1), GetParam().status >= 0 ? t.kern().Meldung(GetParam().status) : QString());
    EXPECT_EQ(server.anfragen.isEmpty(), !GetParam().angefragt);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, WarenkorbFehler,
    ::testing::Values(
        TKorbFehler{"NoHost", [](Warenkorb& w) { w.t.kern().optionen().setText(u"WarenkorbHostEdit"_s, {}); }, false,
                    -1, 100, false},
        TKorbFehler{"HostWithAPath",
                    [](Warenkorb& w) {
                        w.t.kern().optionen().setText(u"WarenkorbHostEdit"_s, w.server.host() + u"/anders?x="_s);
                    },
                    false, -1, 100, false},
        TKorbFehler{"ProxyPortNotANumber",
                    [](Warenkorb& w) { w.t.kern().optionen().setText(u"ProxyPortEdit"_s, u"8o"_s); }, true, -1, -1,
                    false},
        TKorbFehler{"RefusedProxy",
                    [](Warenkorb& w) {
                        w.t.kern().optionen().setText(u"ProxyHostEdit"_s, u"127.0.0.1"_s);
                        w.t.kern().optionen().setText(u"ProxyPortEdit"_s, QString::number(freierPort()));
                    },
                    true, -1, -1, false},
        TKorbFehler{"ServiceAnswersWithAnError",
                    [](Warenkorb& w) {
                        w.server.beantworter = [](const TServerAnfrage&) {
                            return TServerAntwort{500, "Internal Server Error", "https://portal.example/?"};
                        };
                    },
                    true, -1, -1, true},
        TKorbFehler{"BaseIsAFile", [](Warenkorb& w) { w.basis = u"file:///etc/passwd?"_s; }, false, 102, -1, true},
        TKorbFehler{"BaseIsAScript", [](Warenkorb& w) { w.basis = u"javascript:alert(1)//"_s; }, false, 102, -1, true},
        TKorbFehler{"BaseIsAProgram", [](Warenkorb& w) { w.basis = u"C:\\Windows\\system32\\calc.exe?"_s; }, false, 102,
                    -1, true},
        TKorbFehler{"SecondPageTooLong",
                    [](Warenkorb& w) {
                        // The first page fits exactly, the second (two-digit rows) does not.
                        const qsizetype erste =
                            QString(Basis + seite({text(1), text(2), text(3), text(4), text(5), text(6)}, 6)).size();
                        w.basis = Basis + QString(TWarenkorb::MaxLaenge - erste, u'x');
                    },
                    false, 103, -1, true}),
    [](const ::testing::TestParamInfo<TKorbFehler>& info) { return std::string(info.param.name); });

TEST_F(Warenkorb, AnAddressOfExactlyTheLimitIsOpened)
{
    reihe(1, tipp(1));
    const qsizetype laenge = QString(Basis + seite({text(1)}, 1)).size();
    basis = Basis + QString(TWarenkorb::MaxLaenge - laenge, u'x');
    ASSERT_TRUE(klick());
    ASSERT_EQ(geoeffnet().size(), 1);
    EXPECT_EQ(geoeffnet().at(0).size(), TWarenkorb::MaxLaenge);

    basis += u'x';
    ASSERT_TRUE(klick());
    EXPECT_EQ(geoeffnet().size(), 1) << "one character more is refused";
    ASSERT_EQ(t.fakes().dialoge.meldungen.size(), 1);
    EXPECT_EQ(t.fakes().dialoge.meldungen.at(0), t.kern().Meldung(103));
}

} // namespace
