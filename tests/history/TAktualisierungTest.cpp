#include "history/TAktualisierung.h"

#include "base/TDatum.h"
#include "evaluation/TScheinpruefung.h"
#include "history/TZiehungsDatei.h"
#include "kern/TStart.h"
#include "platform/TQtHttp.h"
#include "referenz/TTestKern.h"
#include "shell/TSchluessel.h"
#include "stats/TStatistiken.h"
#include "support/TDateiGrenze.h"
#include "support/TTestServer.h"

#include <QTcpServer>
#include <QTimer>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

double tag(const QDate& d)
{
    return TDatum::aus(d);
}

// A port nobody listens on: bind, note the port, close.
quint16 freierPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// The date a request asks for, "yyyymmdd".
QByteArray datumVon(const TServerAnfrage& anfrage)
{
    const QByteArray pfad = anfrage.pfad;
    const qsizetype frage = pfad.indexOf('?');
    return QUrlQuery(QString::fromLatin1(pfad.mid(frage + 1))).queryItemValue(u"Datum"_s).toLatin1();
}

QList<QByteArray> angefragteTage(const TTestServer& server)
{
    QList<QByteArray> tage;
    for (const TServerAnfrage& a : server.anfragen)
        tage.append(datumVon(a));
    return tage;
}

// The draw service as a test sees it: replies by requested date, 200 without a line otherwise.
void antworten(TTestServer& server, std::map<QByteArray, TServerAntwort> nachTag)
{
    server.beantworter = [nachTag = std::move(nachTag)](const TServerAnfrage& anfrage) {
        const auto it = nachTag.find(datumVon(anfrage));
        return it != nachTag.end() ? it->second : TServerAntwort{200, "OK", {}};
    };
}

TServerAntwort zeile(const QByteArray& text)
{
    return {200, "OK", text};
}

// A core whose HTTP port is the real client, trusting the test certificate, with the
// draw service's primary host on a local TLS server and the fallback on a plain one.
class Aktualisierung : public ::testing::Test
{
protected:
    Aktualisierung()
    {
        TPorts ports = t.fakes().ports();
        ports.http = &http;
        k().setPorts(ports);
        k().optionen().setText(u"HostEdit"_s, primaer.host());
        k().optionen().setText(u"HostEdit2"_s, ersatz.host());
        heute(QDate(2016, 4, 12));
    }

    TKern& k() { return t.kern(); }
    TOberflaeche& ob() { return k().oberflaeche(); }
    void heute(const QDate& d) { t.fakes().uhr.zeit = QDateTime(d, QTime(20, 0)); }
    QVector<TZiehung> gespeichert() { return TZiehungsDatei(k().zahlenPfad()).lesen(); }
    bool update()
    {
        return k().ausfuehren([this] { k().aktualisierung().TippWerkClick(); });
    }

    // After every run, however it ended: buttons back, the history free again.
    void ruheZustandPruefen()
    {
        EXPECT_TRUE(ob().aktiv(u"BitBtn1"_s));
        EXPECT_TRUE(ob().aktiv(u"SpeedButton10"_s));
        EXPECT_FALSE(ob().sichtbar(u"SpeedButton8"_s, false));
        EXPECT_FALSE(k().historie().gesperrt());
        EXPECT_NO_THROW(k().historie().datei());
    }

    TTestKern t;
    TTestServer primaer{true};
    TTestServer ersatz;
    TQtHttp http{{TTestZertifikat::einmal().zertifikat}};
};

} // namespace

// The step rule and the request range: each case gives the history (or, empty, the date
// the picker shows) and today, and expects exactly these requests, each answered with a draw.
struct TSchrittFall
{
    const char* name;
    std::optional<QDate> letzte; // last stored draw; none: empty history
    QDate picker;                // shown by DateTimePicker1 before the run
    QDate heute;
    QList<QDate> anfragen;
};

class Schrittregel : public Aktualisierung, public ::testing::WithParamInterface<TSchrittFall>
{};

TEST_P(Schrittregel, RequestsEveryDrawDayAfterTheLastStoredOneUpToToday)
{
    const TSchrittFall& fall = GetParam();
    QVector<TZiehung> vorher;
    if (fall.letzte)
        vorher.append(ziehung(*fall.letzte, {1, 2, 3, 4, 5}, 1, 2));
    t.historieSchreiben(vorher);
    heute(fall.heute);
    k().optionen().setDateTimePicker(1, tag(fall.picker));
    primaer.beantworter = [](const TServerAnfrage& a) {
        const QDate d = QDate::fromString(QString::fromLatin1(datumVon(a)), u"yyyyMMdd"_s);
        return zeile(QByteArray::number(d.day()) + ",11,12,13,14,15,3,4");
    };

    ASSERT_TRUE(update());

    QList<QByteArray> erwartet;
    QVector<TZiehung> nachher = vorher;
    for (const QDate& d : fall.anfragen) {
        erwartet.append(TDatum::kompakt(d).toLatin1());
        nachher.append(ziehung(d, {11, 12, 13, 14, 15}, 3, 4));
    }
    EXPECT_EQ(angefragteTage(primaer), erwartet);
    EXPECT_TRUE(ersatz.anfragen.isEmpty());
    EXPECT_EQ(gespeichert(), nachher);
    // The newest draw is the current draw again, also when nothing was fetched.
    if (!nachher.isEmpty()) {
        EXPECT_EQ(k().felder().Datum1, nachher.constLast().Datum);
        EXPECT_EQ(k().optionen().DateTimePicker(1), nachher.constLast().Datum);
        EXPECT_TRUE(ob().text(u"Label29"_s).startsWith(TDatum::kurzMitTag(TDatum::nach(nachher.constLast().Datum))));
        EXPECT_EQ(ob().text(u"Label35"_s), ob().text(u"Label29"_s));
    }
    ruheZustandPruefen();
}

INSTANTIATE_TEST_SUITE_P(
    Aktualisierung, Schrittregel,
    ::testing::Values(
        TSchrittFall{"FridayToTuesday", QDate(2016, 4, 8), QDate(2016, 4, 8), QDate(2016, 4, 12), {QDate(2016, 4, 12)}},
        TSchrittFall{"UpToDateMakesNoRequest", QDate(2016, 4, 12), QDate(2016, 4, 12), QDate(2016, 4, 12), {}},
        TSchrittFall{"WeeklyUntilTwoDrawsAWeek",
                     QDate(2011, 4, 29),
                     QDate(2011, 4, 29),
                     QDate(2011, 5, 13),
                     {QDate(2011, 5, 6), QDate(2011, 5, 10), QDate(2011, 5, 13)}},
        TSchrittFall{
            "FromAWednesdayThroughDaysWithoutDraws",
            QDate(2016, 4, 13),
            QDate(2016, 4, 13),
            QDate(2016, 5, 3),
            {QDate(2016, 4, 17), QDate(2016, 4, 21), QDate(2016, 4, 25), QDate(2016, 4, 29), QDate(2016, 5, 3)}},
        TSchrittFall{"EmptyHistoryPickerTodayMakesNoRequest", std::nullopt, QDate(2016, 4, 12), QDate(2016, 4, 12), {}},
        TSchrittFall{"EmptyHistoryFromTheDayAfterThePicker",
                     std::nullopt,
                     QDate(2016, 4, 5),
                     QDate(2016, 4, 12),
                     {QDate(2016, 4, 8), QDate(2016, 4, 12)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TAktualisierungSchritt, StepsAreComputedFromTheDateStepped)
{
    // A date before 6 May 2011 goes a week on whatever its weekday; from then on only
    // Tuesdays go three days.
    EXPECT_EQ(TAktualisierung::naechsterTag(QDate(2011, 5, 3)), QDate(2011, 5, 10)); // a Tuesday, before
    EXPECT_EQ(TAktualisierung::naechsterTag(QDate(2011, 5, 5)), QDate(2011, 5, 12));
    EXPECT_EQ(TAktualisierung::naechsterTag(QDate(2011, 5, 6)), QDate(2011, 5, 10));
    EXPECT_EQ(TAktualisierung::naechsterTag(QDate(2016, 4, 12)), QDate(2016, 4, 15));
    EXPECT_EQ(TAktualisierung::naechsterTag(QDate(2016, 4, 16)), QDate(2016, 4, 20)); // Saturday
}

TEST(TAktualisierungAdressen, PrimaryOverHttpsFallbackOverHttp)
{
    const QDate d(2016, 4, 5);
    EXPECT_EQ(TAktualisierung::primaerAdresse(u"127.0.0.1:8443"_s, d),
              u"https://127.0.0.1:8443/tippwerk/lotto/eurovek.asp?Programm=EuroVek&Datum=20160405"_s);
    EXPECT_EQ(TAktualisierung::ersatzAdresse(u"dienst.example"_s, d),
              u"http://dienst.example/lotto/eurovek.asp?Programm=EuroVek&Datum=20160405"_s);
}

struct TZeilenFall
{
    const char* name;
    QString text;
    QStringList zeilen;
};

class AntwortZeilen : public ::testing::TestWithParam<TZeilenFall>
{};

TEST_P(AntwortZeilen, SplitAtEveryKindOfLineBreak)
{
    EXPECT_EQ(TAktualisierung::antwortZeilen(GetParam().text), GetParam().zeilen);
}

INSTANTIATE_TEST_SUITE_P(
    TAktualisierung, AntwortZeilen,
    ::testing::Values(TZeilenFall{"Empty", u""_s, {}}, TZeilenFall{"OneWithoutBreak", u"a"_s, {u"a"_s}},
                      TZeilenFall{"TrailingBreakIsNoLine", u"a\r\n"_s, {u"a"_s}},
                      TZeilenFall{"MixedBreaks", u"a\nb\rc\r\nd"_s, {u"a"_s, u"b"_s, u"c"_s, u"d"_s}},
                      TZeilenFall{"EmptyLineInside", u"a\n\nb\n"_s, {u"a"_s, u""_s, u"b"_s}},
                      TZeilenFall{"OnlyABreakIsOneEmptyLine", u"\r\n"_s, {u""_s}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TLeseFall
{
    const char* name;
    QStringList zeilen;
    int sternMax;
    // Numbers and stars of each line read; empty with `lesbar` false when the reply fails.
    bool lesbar;
    QList<std::array<int, 7>> werte;
};

class AntwortLesen : public ::testing::TestWithParam<TLeseFall>
{};

TEST_P(AntwortLesen, ReadsEightFieldsPerLineOrRefusesTheWholeReply)
{
    const TLeseFall& fall = GetParam();
    const double datum = tag(QDate(2016, 4, 12));
    const auto gelesen = TAktualisierung::antwortLesen(fall.zeilen, datum, fall.sternMax);
    ASSERT_EQ(gelesen.has_value(), fall.lesbar);
    if (!gelesen)
        return;
    ASSERT_EQ(gelesen->size(), fall.werte.size());
    for (qsizetype i = 0; i < gelesen->size(); ++i) {
        const auto& w = fall.werte[i];
        EXPECT_EQ(gelesen->at(i), ziehung(QDate(2016, 4, 12), {w[0], w[1], w[2], w[3], w[4]}, w[5], w[6])) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    TAktualisierung, AntwortLesen,
    ::testing::Values(
        TLeseFall{
            "BlankFieldZeroAndBlanksAroundFields", {u" ,1, 2 ,3,  4,5 ,6, 7 "_s}, 12, true, {{1, 2, 3, 4, 5, 6, 7}}},
        TLeseFall{"ControlCharactersAroundFields", {u"x,\t1,2\x01,3,4,5,6,7\x1f"_s}, 12, true, {{1, 2, 3, 4, 5, 6, 7}}},
        TLeseFall{"FieldZeroIsIgnoredWhateverItHolds",
                  {u"kein Wert,50,49,48,47,46,12,1"_s},
                  12,
                  true,
                  {{50, 49, 48, 47, 46, 12, 1}}},
        TLeseFall{"TwoLines",
                  {u",1,2,3,4,5,6,7"_s, u",8,9,10,11,12,1,2"_s},
                  12,
                  true,
                  {{1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 1, 2}}},
        TLeseFall{"NoComma", {u"Keine Ziehung"_s}, 12, false, {}},
        TLeseFall{"SevenFields", {u",1,2,3,4,5,6"_s}, 12, false, {}},
        TLeseFall{"NineFields", {u",1,2,3,4,5,6,7,8"_s}, 12, false, {}}, TLeseFall{"EmptyLine", {u""_s}, 12, false, {}},
        TLeseFall{"EmptyField", {u",1,,3,4,5,6,7"_s}, 12, false, {}},
        TLeseFall{"NotANumber", {u",1,2,3,4,5,6,x7"_s}, 12, false, {}},
        // A C string would end at the NUL and read 3.
        TLeseFall{"NulInsideAField", {u",1,2,3\0xyz,4,5,6,7"_s}, 12, false, {}},
        TLeseFall{"NumberZero", {u",0,2,3,4,5,6,7"_s}, 12, false, {}},
        TLeseFall{"Number51", {u",1,2,3,4,51,6,7"_s}, 12, false, {}},
        TLeseFall{"StarZero", {u",1,2,3,4,5,0,7"_s}, 12, false, {}},
        TLeseFall{"StarAboveSternMax", {u",1,2,3,4,5,6,13"_s}, 12, false, {}},
        TLeseFall{"StarTwelveUnderElevenStarRules", {u",1,2,3,4,5,12,7"_s}, 11, false, {}},
        TLeseFall{"A257ThatWouldWrapToOne", {u",257,2,3,4,5,6,7"_s}, 12, false, {}},
        TLeseFall{"GoodLineThenBadLine", {u",1,2,3,4,5,6,7"_s, u",1,2,3,4,5,6"_s}, 12, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Aktualisierung, EveryLineOfAReplyIsStoredUnderTheRequestDate)
{
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2)});
    antworten(primaer, {{"20160412", zeile(" , 10 ,20,30 , 40,50 ,3, 9 \r\n,11,12,13,14,15,1,2\r\n")}});
    ASSERT_TRUE(update());
    const QVector<TZiehung> alle = gespeichert();
    ASSERT_EQ(alle.size(), 3);
    EXPECT_EQ(alle[1], ziehung(QDate(2016, 4, 12), {10, 20, 30, 40, 50}, 3, 9));
    EXPECT_EQ(alle[2], ziehung(QDate(2016, 4, 12), {11, 12, 13, 14, 15}, 1, 2));
    EXPECT_EQ(k().status().panel(0), u"HTTP/1.1 200 OK"_s);
    EXPECT_EQ(k().status().panel(1), k().Meldung(2));
    EXPECT_TRUE(t.fakes().dialoge.meldungen.isEmpty());
}

TEST_F(Aktualisierung, TheSheetIsCheckedAgainstTheNewestDrawAtTheEnd)
{
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2)});
    const QStringList reihe = {u"20"_s, u"10"_s, u"30"_s, u"41"_s, u"42"_s, u"3"_s, u"9"_s};
    for (int s = 0; s < 7; ++s)
        k().schein().setZelle(1, s, reihe[s]);
    k().felder().sortieren = true;
    antworten(primaer, {{"20160412", zeile(",10,20,30,40,50,3,9")}});
    ASSERT_TRUE(update());
    EXPECT_EQ(k().schein().reihe(1).trefferText, u"3 + S1 + S2"_s);
    EXPECT_EQ(k().schein().zelle(1, 0), u"10"_s) << "the row is sorted by the check";
}

// A reply that cannot be read is shown as it stands; nothing of it is stored, earlier
// replies stay, and no further date is asked for.
struct TUnlesbarFall
{
    const char* name;
    QByteArray antwort;
};

class UnlesbareAntwort : public Aktualisierung, public ::testing::WithParamInterface<TUnlesbarFall>
{};

TEST_P(UnlesbareAntwort, IsShownStoredNotAtAllAndEndsTheRun)
{
    heute(QDate(2016, 4, 19));
    const TZiehung alt = ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2);
    t.historieSchreiben({alt});
    antworten(primaer, {{"20160412", zeile(",5,6,7,8,9,1,2")}, {"20160415", zeile(GetParam().antwort)}});

    ASSERT_TRUE(update());
    EXPECT_EQ(t.fakes().dialoge.meldungen, QStringList{QString::fromUtf8(GetParam().antwort)});
    EXPECT_EQ(angefragteTage(primaer), (QList<QByteArray>{"20160412", "20160415"})) << "no request after it";
    EXPECT_TRUE(ersatz.anfragen.isEmpty()) << "a reply that arrived is no failure";
    EXPECT_EQ(gespeichert(), (QVector<TZiehung>{alt, ziehung(QDate(2016, 4, 12), {5, 6, 7, 8, 9}, 1, 2)}));
    EXPECT_EQ(k().felder().Datum1, tag(QDate(2016, 4, 12))) << "the newest stored draw is selected";
    ruheZustandPruefen();
}

INSTANTIATE_TEST_SUITE_P(Aktualisierung, UnlesbareAntwort,
                         ::testing::Values(TUnlesbarFall{"NoComma", "Datum nicht gefunden"},
                                           TUnlesbarFall{"NumberOutOfRange", ",1,2,3,4,99,6,7"},
                                           TUnlesbarFall{"StarOutOfRange", ",1,2,3,4,5,6,13"},
                                           TUnlesbarFall{"SecondLineBroken", ",1,2,3,4,5,6,7\n,1,2,3"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Aktualisierung, AnErrorStatusStoresNothingAndTheRunGoesOn)
{
    heute(QDate(2016, 4, 15));
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2)});
    const TServerAntwort fehlt{404, "Not Found", ",1,2,3,4,5,6,7"};
    antworten(primaer, {{"20160412", fehlt}, {"20160415", zeile(",7,8,9,10,11,1,2")}});
    antworten(ersatz, {{"20160412", fehlt}});
    ASSERT_TRUE(update());
    EXPECT_EQ(angefragteTage(primaer), (QList<QByteArray>{"20160412", "20160415"}));
    EXPECT_EQ(angefragteTage(ersatz), QList<QByteArray>{"20160412"}) << "an error status tries the fallback";
    const QVector<TZiehung> alle = gespeichert();
    ASSERT_EQ(alle.size(), 2);
    EXPECT_EQ(alle[1], ziehung(QDate(2016, 4, 15), {7, 8, 9, 10, 11}, 1, 2));
    EXPECT_TRUE(t.fakes().dialoge.meldungen.isEmpty());
}

enum class TPrimaer { Verweigert, Serverfehler, NichtGesetzt };

class Rueckfall : public Aktualisierung, public ::testing::WithParamInterface<TPrimaer>
{};

TEST_P(Rueckfall, APrimaryThatFailsFallsBackToTheFallbackHost)
{
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2)});
    switch (GetParam()) {
    case TPrimaer::Verweigert:
        k().optionen().setText(u"HostEdit"_s, u"127.0.0.1:"_s + QString::number(freierPort()));
        break;
    case TPrimaer::Serverfehler:
        primaer.beantworter = [](const TServerAnfrage&) { return TServerAntwort{500, "Internal Server Error", {}}; };
        break;
    case TPrimaer::NichtGesetzt:
        k().optionen().setText(u"HostEdit"_s, QString());
        break;
    }
    antworten(ersatz, {{"20160412", zeile(",21,22,23,24,25,5,6")}});

    ASSERT_TRUE(update());
    ASSERT_EQ(ersatz.anfragen.size(), 1);
    EXPECT_EQ(ersatz.anfragen[0].pfad, "/lotto/eurovek.asp?Programm=EuroVek&Datum=20160412");
    EXPECT_EQ(gespeichert().constLast(), ziehung(QDate(2016, 4, 12), {21, 22, 23, 24, 25}, 5, 6));
    EXPECT_EQ(k().status().panel(0), u"HTTP/1.1 200 OK"_s);
}

INSTANTIATE_TEST_SUITE_P(Aktualisierung, Rueckfall,
                         ::testing::Values(TPrimaer::Verweigert, TPrimaer::Serverfehler, TPrimaer::NichtGesetzt),
                         [](const auto& info) {
                             switch (info.param) {
                             case TPrimaer::Verweigert:
                                 return std::string("ConnectionRefused");
                             case TPrimaer::Serverfehler:
                                 return std::string("ServerError");
                             case TPrimaer::NichtGesetzt:
                                 return std::string("NoPrimarySet");
                             }
                             return std::string();
                         });

TEST_F(Aktualisierung, BothHostsFailingStoreNothingAndShowTheLastStatusLine)
{
    heute(QDate(2016, 4, 15));
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2)});
    k().optionen().setText(u"HostEdit"_s, u"127.0.0.1:"_s + QString::number(freierPort()));
    ersatz.beantworter = [](const TServerAnfrage&) { return TServerAntwort{503, "Service Unavailable", {}}; };
    ASSERT_TRUE(update());
    EXPECT_EQ(ersatz.anfragen.size(), 2) << "every date up to today is still asked for";
    EXPECT_EQ(gespeichert().size(), 1);
    EXPECT_EQ(k().status().panel(0), u"HTTP/1.1 503 Service Unavailable"_s);
}

TEST_F(Aktualisierung, StopBetweenRequestsEndsTheRunAfterTheCurrentOne)
{
    heute(QDate(2016, 4, 22));
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2)});
    antworten(primaer, {{"20160412", zeile(",1,2,3,4,6,1,3")}, {"20160415", zeile(",1,2,3,4,7,1,4")}});
    QString label29;
    bool knoepfeAus = false;
    t.fakes().ereignisse.beiDurchlauf = [&](int durchlauf) {
        if (durchlauf != 1)
            return;
        label29 = ob().text(u"Label29"_s);
        knoepfeAus = !ob().aktiv(u"BitBtn1"_s) && !ob().aktiv(u"SpeedButton10"_s) && ob().sichtbar(u"SpeedButton8"_s);
        k().aktualisierung().SpeedButton8Click();
    };
    ASSERT_TRUE(update());
    EXPECT_EQ(angefragteTage(primaer), QList<QByteArray>{"20160412"});
    EXPECT_EQ(gespeichert().size(), 2);
    EXPECT_EQ(label29, u"Di 12.04.16   "_s);
    EXPECT_TRUE(knoepfeAus) << "the update's buttons are off and the stop button shows while it runs";
    EXPECT_EQ(k().felder().Datum1, tag(QDate(2016, 4, 12)));
    ruheZustandPruefen();
}

TEST_F(Aktualisierung, APickerDateChangedDuringTheRunDoesNotSendItBack)
{
    heute(QDate(2016, 4, 15));
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2)});
    antworten(primaer, {{"20160412", zeile(",1,2,3,4,6,1,3")}, {"20160415", zeile(",1,2,3,4,7,1,4")}});
    t.fakes().ereignisse.beiDurchlauf = [&](int durchlauf) {
        if (durchlauf == 1)
            k().optionen().setDateTimePicker(1, tag(QDate(2016, 1, 1)));
    };
    ASSERT_TRUE(update());
    EXPECT_EQ(angefragteTage(primaer), (QList<QByteArray>{"20160412", "20160415"}));
    const QVector<TZiehung> alle = gespeichert();
    ASSERT_EQ(alle.size(), 3);
    EXPECT_LT(alle[1].Datum, alle[2].Datum);
}

TEST_F(Aktualisierung, WhileItRunsNoOtherCommandReachesTheHistory)
{
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2)});
    heute(QDate(2016, 4, 15));
    QStringList abgewiesen;
    t.fakes().ereignisse.beiDurchlauf = [&](int durchlauf) {
        if (durchlauf != 1)
            return;
        const std::pair<const char*, std::function<void()>> befehle[] = {
            {"update again", [&] { k().aktualisierung().Aktualisieren1Click(); }},
            {"current draw", [&] { k().pruefung().SpeedButton5Click(); }},
            {"statistics", [&] { k().statistik().SpeedButton2Click(); }},
            {"history file", [&] { k().historie().datei().lesen(); }},
        };
        for (const auto& [name, befehl] : befehle) {
            if (!k().ausfuehren(befehl))
                abgewiesen.append(QString::fromLatin1(name));
        }
        EXPECT_FALSE(ob().aktiv(u"BitBtn1"_s)) << "a refused second start leaves the running one's buttons";
        EXPECT_TRUE(ob().sichtbar(u"SpeedButton8"_s));
    };
    antworten(primaer, {{"20160412", zeile(",1,2,3,4,6,1,3")}, {"20160415", zeile(",1,2,3,4,7,1,4")}});
    ASSERT_TRUE(update());
    EXPECT_EQ(abgewiesen, (QStringList{u"update again"_s, u"current draw"_s, u"statistics"_s, u"history file"_s}));
    EXPECT_EQ(t.fakes().dialoge.fehlerTexte, QStringList(4, k().Meldung(86)));
    EXPECT_EQ(gespeichert().size(), 3) << "the running update went on to the end";
    ruheZustandPruefen();
}

class FalscherProxyPort : public Aktualisierung, public ::testing::WithParamInterface<const char*>
{};

TEST_P(FalscherProxyPort, EndsTheRunWithAnErrorAndRestoresTheButtons)
{
    const QString port = QString::fromUtf8(GetParam());
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2)});
    k().optionen().setText(u"ProxyPortEdit"_s, port);
    EXPECT_FALSE(update());
    EXPECT_EQ(t.fakes().dialoge.fehlerTexte, QStringList{k().Meldung(87).arg(port)});
    EXPECT_TRUE(primaer.anfragen.isEmpty());
    EXPECT_TRUE(ersatz.anfragen.isEmpty());
    ruheZustandPruefen();
}

INSTANTIATE_TEST_SUITE_P(Aktualisierung, FalscherProxyPort, ::testing::Values("abc", "", "70000", "-1", "80 80"));

TEST_F(Aktualisierung, RequestsGoThroughTheProxy)
{
    TTestServer proxy;
    antworten(proxy, {{"20160412", zeile(",31,32,33,34,35,7,8")}});
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2)});
    k().optionen().setText(u"ProxyHostEdit"_s, u"127.0.0.1"_s);
    k().optionen().setText(u"ProxyPortEdit"_s, QString::number(proxy.port()));
    k().optionen().setText(u"HostEdit"_s, QString());
    // A name that resolves nowhere: only the proxy can answer it.
    k().optionen().setText(u"HostEdit2"_s, u"ziehungen.invalid"_s);
    ASSERT_TRUE(update());
    ASSERT_EQ(proxy.anfragen.size(), 1);
    EXPECT_EQ(proxy.anfragen[0].pfad, "http://ziehungen.invalid/lotto/eurovek.asp?Programm=EuroVek&Datum=20160412");
    EXPECT_EQ(gespeichert().constLast(), ziehung(QDate(2016, 4, 12), {31, 32, 33, 34, 35}, 7, 8));
}

TEST_F(Aktualisierung, AServerCertificateThatIsNotTrustedIsRefused)
{
    TQtHttp misstrauisch; // the test certificate is not among its authorities
    TPorts ports = t.fakes().ports();
    ports.http = &misstrauisch;
    k().setPorts(ports);
    k().optionen().setText(u"HostEdit2"_s, QString());
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2)});
    antworten(primaer, {{"20160412", zeile(",1,2,3,4,6,1,3")}});
    ASSERT_TRUE(update());
    EXPECT_TRUE(primaer.anfragen.isEmpty()) << "no request is sent over an unverified connection";
    EXPECT_EQ(gespeichert().size(), 1);
    EXPECT_FALSE(k().status().panel(0).startsWith(u"HTTP/"_s));
}

// The fallback works, but the player still learns that the primary's certificate was refused.
TEST_F(Aktualisierung, ARefusedCertificateIsToldThoughTheFallbackWorks)
{
    TQtHttp misstrauisch;
    TPorts ports = t.fakes().ports();
    ports.http = &misstrauisch;
    k().setPorts(ports);
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2)});
    antworten(ersatz, {{"20160412", zeile(",21,22,23,24,25,5,6")}});
    ASSERT_TRUE(update());
    EXPECT_EQ(gespeichert().size(), 2);
    EXPECT_TRUE(k().status().panel(0).startsWith(u"HTTP/1.1 200 OK (Das Zertifikat des Servers wurde abgelehnt: "_s))
        << k().status().panel(0).toStdString();
}

// A draw reply that never completes: one that trickles a valid line slower than the deadline
// allows, and one without end. Neither is stored; the status bar says why.
struct TZaeheAntwortFall
{
    const char* name;
    TServerAntwort antwort;
    const char* text;
};

void PrintTo(const TZaeheAntwortFall& f, std::ostream* os)
{
    *os << f.name;
}

class ZaeheAntwort : public Aktualisierung, public ::testing::WithParamInterface<TZaeheAntwortFall>
{};

TEST_P(ZaeheAntwort, EndsTheRequestAndStoresNothingOfIt)
{
    TQtHttp kurz({TTestZertifikat::einmal().zertifikat}, 500);
    TPorts ports = t.fakes().ports();
    ports.http = &kurz;
    k().setPorts(ports);
    k().optionen().setText(u"HostEdit2"_s, QString());
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2)});
    antworten(primaer, {{"20160412", GetParam().antwort}});
    ASSERT_TRUE(update());
    EXPECT_EQ(gespeichert().size(), 1);
    EXPECT_TRUE(k().status().panel(0).contains(QString::fromUtf8(GetParam().text)))
        << k().status().panel(0).toStdString();
    ruheZustandPruefen();
}

TServerAntwort langsam(const QByteArray& text, int ms)
{
    TServerAntwort a = zeile(text);
    a.tropfenMs = ms;
    return a;
}

TServerAntwort ohneEnde()
{
    TServerAntwort a = zeile({});
    a.endlos = true;
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Aktualisierung, ZaeheAntwort,
    ::testing::Values(TZaeheAntwortFall{"ATrickledLine", langsam(",1,2,3,4,6,1,3\r\n", 60),
                                        "Zeitüberschreitung: keine vollständige Antwort nach 0.5 s"},
                      TZaeheAntwortFall{"AnEndlessBody", ohneEnde(), "größer als 8 KB"}),
    [](const auto& info) { return std::string(info.param.name); });

// The stop button during a request that trickles: the request ends at once, nothing of it is
// stored and the fallback is not asked.
TEST_F(Aktualisierung, StopDuringARequestEndsItAtOnce)
{
    TQtHttp geduldig({TTestZertifikat::einmal().zertifikat}, 60 * 1000);
    TPorts ports = t.fakes().ports();
    ports.http = &geduldig;
    k().setPorts(ports);
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2)});
    antworten(primaer, {{"20160412", langsam(",1,2,3,4,6,1,3\r\n", 100)}});
    antworten(ersatz, {{"20160412", zeile(",21,22,23,24,25,5,6")}});
    QTimer::singleShot(300, [this] { k().aktualisierung().SpeedButton8Click(); });
    ASSERT_TRUE(update());
    EXPECT_EQ(gespeichert().size(), 1);
    EXPECT_TRUE(ersatz.anfragen.isEmpty());
    ruheZustandPruefen();
}

TEST_F(Aktualisierung, WithNoHostSetItSaysSoAndTouchesNothing)
{
    k().optionen().setText(u"HostEdit"_s, u"  "_s);
    k().optionen().setText(u"HostEdit2"_s, QString());
    k().optionen().setDateTimePicker(1, tag(QDate(2016, 4, 1)));
    ASSERT_TRUE(update());
    EXPECT_EQ(k().status().panel(1), k().Meldung(85));
    EXPECT_FALSE(TZiehungsDatei(k().zahlenPfad()).existiert()) << "not even the history file is created";
    EXPECT_TRUE(primaer.anfragen.isEmpty());
    EXPECT_TRUE(ersatz.anfragen.isEmpty());
    EXPECT_EQ(k().optionen().DateTimePicker(1), tag(QDate(2016, 4, 1)));
    ruheZustandPruefen();
}

TEST_F(Aktualisierung, AMissingHistoryIsCreatedAndFilled)
{
    k().optionen().setDateTimePicker(1, tag(QDate(2016, 4, 8)));
    antworten(primaer, {{"20160412", zeile(",1,2,3,4,6,1,3")}});
    ASSERT_TRUE(update());
    EXPECT_EQ(gespeichert(), QVector<TZiehung>{ziehung(QDate(2016, 4, 12), {1, 2, 3, 4, 6}, 1, 3)});
    EXPECT_TRUE(t.fakes().dialoge.meldungen.isEmpty());
}

TEST_F(Aktualisierung, AWriteFailureEndsTheRunAndFreesTheHistory)
{
    heute(QDate(2016, 4, 15));
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2)});
    antworten(primaer, {{"20160412", zeile(",1,2,3,4,6,1,3")}, {"20160415", zeile(",1,2,3,4,7,1,4")}});
    bool ok = true;
    {
        TDateiGrenze voll(TZiehung::Groesse + 10); // room for the stored record only
        ok = update();
    }
    EXPECT_FALSE(ok);
    ASSERT_EQ(t.fakes().dialoge.fehlerTexte.size(), 1);
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte[0].contains(u"ZahlenEU.dat"_s));
    EXPECT_EQ(angefragteTage(primaer), QList<QByteArray>{"20160412"});
    EXPECT_EQ(gespeichert().size(), 1) << "no part of a record is left behind";
    ruheZustandPruefen();
}

// A record dated in the future would make the update fetch nothing ever again: a damaged
// history is refused before the first request, with where the damage is.
TEST_F(Aktualisierung, ADamagedHistoryIsRefusedBeforeAnyRequest)
{
    heute(QDate(2016, 4, 15));
    t.historieSchreiben(
        {ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2), ziehung(QDate(2099, 1, 2), {1, 2, 3, 4, 5}, 1, 2)});
    antworten(primaer, {{"20160412", zeile(",1,2,3,4,6,1,3")}});
    EXPECT_FALSE(update());
    ASSERT_EQ(t.fakes().dialoge.fehlerTexte.size(), 1);
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte[0].contains(u"Eintrag 2 (Datum nach dem heutigen Tag)"_s))
        << t.fakes().dialoge.fehlerTexte[0].toStdString();
    EXPECT_TRUE(primaer.anfragen.isEmpty());
    EXPECT_EQ(gespeichert().size(), 2);
    ruheZustandPruefen();
}

// Draws of later dates stored meanwhile by another program: the update's draw goes to the
// place of its date, and a date stored meanwhile is not stored twice.
TEST_F(Aktualisierung, DrawsStoredMeanwhileKeepTheDateOrder)
{
    heute(QDate(2016, 4, 19));
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2)});
    const TZiehung spaeter = ziehung(QDate(2016, 4, 22), {9, 10, 11, 12, 13}, 5, 6);
    const TZiehung gleich = ziehung(QDate(2016, 4, 15), {20, 21, 22, 23, 24}, 7, 8);
    primaer.beantworter = [&](const TServerAnfrage& anfrage) {
        const QByteArray datum = datumVon(anfrage);
        if (datum == "20160412") {
            // Another program writes while this request runs.
            TZiehungsDatei(k().zahlenPfad()).neuSchreiben({gespeichert().constFirst(), gleich, spaeter});
            return zeile(",1,2,3,4,6,1,3");
        }
        return datum == "20160415" ? zeile(",30,31,32,33,34,1,2") : TServerAntwort{200, "OK", {}};
    };
    ASSERT_TRUE(update());
    EXPECT_EQ(gespeichert(), (QVector<TZiehung>{ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2),
                                                ziehung(QDate(2016, 4, 12), {1, 2, 3, 4, 6}, 1, 3), gleich, spaeter}));
}

TEST(TAktualisierungEinstellungen, TheHostsAreStoredAndRestoredWithTheInternetOptions)
{
    TTestKern a;
    a.kern().start().FormCreate();
    a.kern().optionen().setText(u"HostEdit"_s, u"ziehungen.example:8443"_s);
    a.kern().optionen().setText(u"HostEdit2"_s, u"ersatz.example"_s);
    ASSERT_EQ(a.kern().start().FormClose(), std::nullopt);
    TSchluessel s(a.speicher(), TStart::Schluessel);
    EXPECT_EQ(s.leseString(u"HostEdit"_s), u"ziehungen.example:8443"_s);
    EXPECT_EQ(s.leseString(u"HostEdit2"_s), u"ersatz.example"_s);

    TTestKern b;
    TSchluessel sb(b.speicher(), TStart::Schluessel);
    sb.oeffnen();
    sb.schreibeString(u"HostEdit"_s, u"ziehungen.example:8443"_s);
    sb.schreibeString(u"HostEdit2"_s, u"ersatz.example"_s);
    b.kern().start().FormCreate();
    EXPECT_EQ(b.kern().optionen().text(u"HostEdit"_s), u"ziehungen.example:8443"_s);
    EXPECT_EQ(b.kern().optionen().text(u"HostEdit2"_s), u"ersatz.example"_s);

    TTestKern leer;
    leer.kern().start().FormCreate();
    EXPECT_TRUE(leer.kern().optionen().text(u"HostEdit"_s).isEmpty());
    EXPECT_TRUE(leer.kern().optionen().text(u"HostEdit2"_s).isEmpty());
}
