#include "evaluation/TAnalyse.h"
#include "base/TDatum.h"
#include "generator/TBerechnung.h"
#include "referenz/TTestKern.h"
#include "support/TDateiGrenze.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray lesen(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// The report of the analysis of the parameters for the given sums [hits][star hits].
QStringList parameterBericht(const std::array<std::array<int, 3>, 6>& summe, int runden, int tipps)
{
    QStringList z = {u"Aktuelle Einstellung brachten"_s, QString(), u"Anzahl ohne Sterne\t1x Sterne\t2x Sterne"_s};
    for (int h = 0; h <= 5; ++h)
        z.append(u"%1x\t=> %2\t\t=> %3\t\t=> %4"_s.arg(h).arg(summe[h][0]).arg(summe[h][1]).arg(summe[h][2]));
    z.append(QString());
    z.append(u"Ziehungen : %1      Tipp: %2 => %3 Reihen"_s.arg(runden).arg(tipps).arg(runden * tipps));
    return z;
}

QByteArray datei(const QStringList& zeilen)
{
    return (zeilen.join(u"\r\n"_s) + u"\r\n"_s).toUtf8();
}

// The analysis of the parameters over the real history with the options as start-up leaves
// them. Each round's calculation goes through a counter around the real one.
class Parameteranalyse : public ::testing::Test
{
protected:
    Parameteranalyse()
    {
        t.historieSchreiben(alle());
        TOptionen& o = t.kern().optionen();
        o.setUpDownMax(6, 5);
        t.kern().oberflaeche().setText(u"BitBtn4"_s, u"Tipps berechnen"_s);
        t.kern().felder().sortieren = true;
        analyse().setBerechnung([this] {
            TFormFelder& f = t.kern().felder();
            datum1.append(f.Datum1);
            panel0.append(t.kern().status().panel(0));
            if (rechnen)
                t.kern().berechnung().Label28Click();
            if (beiRunde)
                beiRunde(datum1.size());
        });
    }

    static const QVector<TZiehung>& alle()
    {
        static const QVector<TZiehung> h = echteHistorie();
        return h;
    }
    TAnalyse& analyse() { return t.kern().analyse(); }
    TOptionen& o() { return t.kern().optionen(); }
    QString bericht() const { return t.home() + u"Test.rtf"_s; }
    void startAm(double tag) { o().setDateTimePicker(1, tag); }

    TTestKern t;
    bool rechnen = true;
    std::function<void(int)> beiRunde;
    QList<double> datum1; // the current draw at the start of each round
    QStringList panel0;
};

// On today's date no round runs; the preset lucky number is the generator's state read as
// a signed number, which the input box must be able to give back.
TEST_F(Parameteranalyse, StartedTodayRunsNoRoundAndReportsZeros)
{
    startAm(TDatum::aus(t.fakes().uhr.heute()));
    t.kern().zufall().Zufallsstand = 0xFFFFFFFBu;
    analyse().BitBtn9Click();

    const QString frage =
        t.kern().Meldung(40) + u' ' + TDatum::kurz(t.fakes().uhr.heute()) + u' ' + t.kern().Meldung(41);
    EXPECT_EQ(t.fakes().dialoge.fragen, QStringList{frage});
    EXPECT_EQ(t.fakes().dialoge.eingabeTitel, QStringList{t.kern().Meldung(35)});
    EXPECT_EQ(t.kern().status().panel(1), u"Glückszahl -5 gesetzt"_s);
    EXPECT_TRUE(datum1.isEmpty());
    const QStringList erwartet = parameterBericht({}, 0, 6);
    EXPECT_EQ(ohneGeld(analyse().RichEdit1()), erwartet);
    EXPECT_TRUE(lesen(bericht()).startsWith(datei(erwartet)));
    EXPECT_EQ(t.fakes().shell.geoeffnet, QStringList{bericht()});
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.isEmpty());
}

// A report that no program opens: the status bar says where it was written.
TEST_F(Parameteranalyse, AReportNoProgramOpensIsNamedInTheStatusBar)
{
    startAm(TDatum::aus(t.fakes().uhr.heute()));
    t.fakes().shell.oeffnenGelingt = false;
    analyse().BitBtn9Click();
    EXPECT_TRUE(QFile::exists(bericht()));
    EXPECT_EQ(t.kern().status().panel(1), t.kern().Meldung(141).arg(QDir::toNativeSeparators(bericht())));
}

// From the second-to-last draw: two rounds, both checked against the last draw; the sums are
// the hit classes of both rounds' rows against it.
TEST_F(Parameteranalyse, FromTheSecondToLastDrawTwoRoundsBothCheckedAgainstTheLastDraw)
{
    const TZiehung& letzte = alle().constLast();
    startAm(alle()[alle().size() - 2].Datum);
    std::array<std::array<int, 3>, 6> summe{};
    beiRunde = [&](int) {
        const TTippSchein& s = t.kern().schein();
        for (int r = 1; r <= TTippSchein::Reihen; ++r) {
            if (s.zelle(r, 0).isEmpty())
                continue;
            int zahlen = 0;
            int sterne = 0;
            for (int k = 0; k < 5; ++k)
                for (int i = 1; i <= 5; ++i)
                    zahlen += s.zelle(r, k).toInt() == letzte.Zahlen[i] ? 1 : 0;
            for (int k = TTippSchein::S1; k <= TTippSchein::S2; ++k)
                sterne += (s.zelle(r, k).toInt() == letzte.Zahlen[7] || s.zelle(r, k).toInt() == letzte.Zahlen[8]);
            ++summe[static_cast<size_t>(zahlen)][static_cast<size_t>(sterne)];
        }
    };
    t.fakes().dialoge.eingaben.enqueue(u"42"_s);
    analyse().BitBtn9Click();

    EXPECT_EQ(datum1, (QList<double>{alle()[alle().size() - 2].Datum, letzte.Datum}));
    EXPECT_EQ(ohneGeld(analyse().RichEdit1()), parameterBericht(summe, 2, 6));
    EXPECT_EQ(t.kern().felder().Datum1, letzte.Datum);
    EXPECT_EQ(o().DateTimePicker(1), letzte.Datum);
    int reihen = 0;
    for (const auto& h : summe)
        for (int n : h)
            reihen += n;
    EXPECT_EQ(reihen, 12) << "six rows in each of the two rounds";
}

// 52 weekly draws from the first: 52 rounds of 6 tips give "312 Reihen", the count apart
// from its word. The progress line counts the rounds to come exactly.
TEST_F(Parameteranalyse, FiftyTwoRoundsOfSixTipsGive312Rows)
{
    QVector<TZiehung> woechentlich;
    for (int w = 0; w < 52; ++w)
        woechentlich.append(ziehung(QDate(2015, 1, 2).addDays(7 * w), {1 + w % 40, 42, 43, 44, 45}, 1, 2));
    t.historieSchreiben(woechentlich);
    startAm(woechentlich.constFirst().Datum);
    rechnen = false;
    analyse().BitBtn9Click();

    ASSERT_EQ(datum1.size(), 52);
    EXPECT_EQ(ohneGeld(analyse().RichEdit1()).constLast(), u"Ziehungen : 52      Tipp: 6 => 312 Reihen"_s);
    EXPECT_EQ(panel0.constFirst(), u"Runde 1/52 02.01.15"_s);
    EXPECT_EQ(panel0.constLast(), u"Runde 52/52 25.12.15"_s);
}

TEST_F(Parameteranalyse, ALuckyNumberThatIsNoNumberEndsWithMessage46AndRestoresTheList)
{
    o().setCheckBox(20, true);
    startAm(alle()[alle().size() - 2].Datum);
    t.fakes().dialoge.eingaben.enqueue(u"abc"_s);
    analyse().BitBtn9Click();

    EXPECT_EQ(t.fakes().dialoge.fehlerTexte, QStringList{t.kern().Meldung(46)});
    EXPECT_TRUE(o().CheckBox(20));
    EXPECT_TRUE(datum1.isEmpty());
    EXPECT_FALSE(QFile::exists(bericht()));
    EXPECT_TRUE(t.fakes().shell.geoeffnet.isEmpty());
    EXPECT_FALSE(analyse().laeuft());
}

// A failure inside a round (a locked row that cannot be read) ends the analysis with
// message 46, followed by the cause.
TEST_F(Parameteranalyse, AFailureInARoundEndsWithMessage46AndItsCause)
{
    o().setCheckBox(20, true);
    startAm(alle()[alle().size() - 2].Datum);
    t.kern().schein().setZelle(3, 0, u"7"_s);
    t.kern().schein().setGesperrt(3, true);
    analyse().BitBtn9Click();

    EXPECT_EQ(t.fakes().dialoge.fehlerTexte,
              QStringList{t.kern().Meldung(46) + u'\n' + t.kern().Meldung(82).arg(QString())});
    EXPECT_TRUE(o().CheckBox(20));
    EXPECT_FALSE(QFile::exists(bericht()));
}

TEST_F(Parameteranalyse, AReportThatCannotBeSavedEndsWithMessage46AndKeepsTheOldReport)
{
    QFile alt(bericht());
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    startAm(TDatum::aus(t.fakes().uhr.heute()));
    {
        TDateiGrenze voll(16);
        analyse().BitBtn9Click();
    }
    ASSERT_EQ(t.fakes().dialoge.fehlerTexte.size(), 1);
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte[0].startsWith(t.kern().Meldung(46) + u'\n'));
    EXPECT_EQ(lesen(bericht()), QByteArray("alt"));
    EXPECT_TRUE(t.fakes().shell.geoeffnet.isEmpty());
}

TEST_F(Parameteranalyse, NoAtTheQuestionChangesNothing)
{
    o().setCheckBox(20, true);
    t.fakes().dialoge.antworten.enqueue(false);
    analyse().BitBtn9Click();
    EXPECT_TRUE(t.fakes().dialoge.eingabeTitel.isEmpty());
    EXPECT_TRUE(datum1.isEmpty());
    EXPECT_TRUE(o().CheckBox(20));
    EXPECT_FALSE(QFile::exists(bericht()));
}

// The stop button ends the analysis after the round in which it was pressed and reports the
// rounds done; while the analysis runs the stop button shows and the start buttons rest.
TEST_F(Parameteranalyse, StopEndsAfterTheCurrentRoundWithTheReportOfTheRoundsDone)
{
    startAm(alle()[alle().size() - 12].Datum);
    rechnen = false;
    QList<bool> lauf;
    QObject::connect(&analyse(), &TAnalyse::laufGeaendert, [&lauf](bool an) { lauf.append(an); });
    TOberflaeche& ob = t.kern().oberflaeche();
    bool stoppSichtbar = false;
    bool startAktiv = true;
    beiRunde = [&](int runde) {
        stoppSichtbar = ob.sichtbar(u"SpeedButton27"_s, false);
        startAktiv = ob.aktiv(u"BitBtn9"_s) || ob.aktiv(u"BitBtn19"_s);
        if (runde == 2)
            analyse().SpeedButton27Click();
    };
    analyse().BitBtn9Click();

    EXPECT_EQ(datum1.size(), 2);
    EXPECT_EQ(ohneGeld(analyse().RichEdit1()).constLast(), u"Ziehungen : 2      Tipp: 6 => 12 Reihen"_s);
    EXPECT_EQ(t.fakes().shell.geoeffnet, QStringList{bericht()});
    EXPECT_TRUE(panel0[1].startsWith(u"Runde 2/"_s));
    const int gesamt = panel0[1].mid(8).section(u' ', 0, 0).toInt();
    EXPECT_GT(gesamt, 2);
    EXPECT_EQ(t.kern().status().panel(1), t.kern().Meldung(91).arg(2).arg(gesamt));
    EXPECT_TRUE(stoppSichtbar);
    EXPECT_FALSE(startAktiv);
    EXPECT_FALSE(ob.sichtbar(u"SpeedButton27"_s, false));
    EXPECT_TRUE(ob.aktiv(u"BitBtn9"_s));
    EXPECT_TRUE(ob.aktiv(u"BitBtn19"_s));
    EXPECT_EQ(lauf, (QList<bool>{true, false}));
}

// Closing the window during an analysis ends it after the round without a report.
TEST_F(Parameteranalyse, ClosingEndsAfterTheCurrentRoundWithoutAReport)
{
    o().setCheckBox(20, true);
    startAm(alle()[alle().size() - 12].Datum);
    rechnen = false;
    bool listeWaehrendDerRunde = true;
    beiRunde = [&](int) {
        listeWaehrendDerRunde = o().CheckBox(20);
        analyse().abbrechen();
    };
    analyse().BitBtn9Click();
    EXPECT_EQ(datum1.size(), 1);
    EXPECT_FALSE(listeWaehrendDerRunde) << "the number dialog must not stop every round";
    EXPECT_FALSE(QFile::exists(bericht()));
    EXPECT_TRUE(t.fakes().shell.geoeffnet.isEmpty());
    EXPECT_TRUE(o().CheckBox(20));
    EXPECT_FALSE(analyse().laeuft());
}

// A stop pressed while no analysis runs is not kept for the next one.
TEST_F(Parameteranalyse, AStopPressedBeforeTheStartIsForgotten)
{
    analyse().SpeedButton27Click();
    startAm(alle()[alle().size() - 2].Datum);
    rechnen = false;
    analyse().BitBtn9Click();
    EXPECT_EQ(datum1.size(), 2);
}

// Without any draw the stepping would never reach the end: no round runs.
TEST_F(Parameteranalyse, AnEmptyHistoryRunsNoRound)
{
    t.historieSchreiben({});
    startAm(TDatum::aus(QDate(2010, 1, 1)));
    analyse().BitBtn9Click();
    EXPECT_TRUE(datum1.isEmpty());
    EXPECT_EQ(ohneGeld(analyse().RichEdit1()), parameterBericht({}, 0, 6));
}

// A start before the first draw of the chart's window would stop the calculation in every
// round; the analysis says so once and does not start.
TEST_F(Parameteranalyse, AStartBeforeTheWindowOfTheStatisticsIsRefusedOnce)
{
    o().setDateTimePicker(2, TDatum::aus(QDate(2015, 1, 2)));
    startAm(TDatum::aus(QDate(2010, 1, 5)));
    analyse().BitBtn9Click();
    EXPECT_EQ(t.fakes().dialoge.fehlerTexte, QStringList{t.kern().Meldung(134).arg(u"02.01.2015"_s, u"08.01.2010"_s)});
    EXPECT_TRUE(t.fakes().dialoge.fragen.isEmpty()) << "nothing is asked";
    EXPECT_TRUE(datum1.isEmpty());
    EXPECT_FALSE(QFile::exists(bericht()));

    // From the first day of the window on, the rounds run as before.
    t.fakes().dialoge.fehlerTexte.clear();
    rechnen = false;
    startAm(alle().constLast().Datum);
    analyse().BitBtn9Click();
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.isEmpty()) << t.fakes().dialoge.fehlerTexte.join(u'|').toStdString();
    EXPECT_FALSE(datum1.isEmpty());
}

struct TGlueckszahlFall
{
    const char* name;
    std::optional<int> gegeben; // nothing: the input box's preset, the generator's state
    quint32 zustand;            // the generator's state before the start
    int saat;
};

class GegebeneGlueckszahl : public Parameteranalyse, public ::testing::WithParamInterface<TGlueckszahlFall>
{};

// The lucky number handed over directly seeds every round as the box's answer does; the start
// question is still asked, no input box shows, and the number seeded with comes back.
TEST_P(GegebeneGlueckszahl, SeedsEveryRoundWithoutAnInputBox)
{
    const TGlueckszahlFall& fall = GetParam();
    rechnen = false;
    QList<quint32> staende;
    beiRunde = [&](int) { staende.append(t.kern().zufall().Zufallsstand); };
    const double start = alle()[alle().size() - 2].Datum;
    startAm(start);
    t.kern().zufall().Zufallsstand = fall.zustand;

    EXPECT_EQ(analyse().parameterAnalysieren(fall.gegeben), fall.saat);

    EXPECT_EQ(staende, QList<quint32>(2, static_cast<quint32>(fall.saat)));
    EXPECT_TRUE(t.fakes().dialoge.eingabeTitel.isEmpty());
    const QString frage = t.kern().Meldung(40) + u' ' + TDatum::kurz(TDatum::nach(start)) + u' ' + t.kern().Meldung(41);
    EXPECT_EQ(t.fakes().dialoge.fragen, QStringList{frage});
    EXPECT_EQ(ohneGeld(analyse().RichEdit1()).constLast(), u"Ziehungen : 2      Tipp: 6 => 12 Reihen"_s);
    EXPECT_EQ(t.fakes().shell.geoeffnet, QStringList{bericht()});
    EXPECT_FALSE(analyse().laeuft());
}

INSTANTIATE_TEST_SUITE_P(Analyse, GegebeneGlueckszahl,
                         ::testing::Values(TGlueckszahlFall{"Given", 42, 0x1234u, 42},
                                           TGlueckszahlFall{"GivenNegative", -5, 7u, -5},
                                           TGlueckszahlFall{"PresetIsTheSignedState", std::nullopt, 0xFFFFFFFBu, -5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Refused before the point where the box would show: nothing was seeded, nothing comes back.
TEST_F(Parameteranalyse, AGivenLuckyNumberThatIsNeverReachedComesNotBack)
{
    o().setDateTimePicker(2, TDatum::aus(QDate(2015, 1, 2)));
    startAm(TDatum::aus(QDate(2010, 1, 5)));
    t.kern().zufall().Zufallsstand = 99u;
    EXPECT_EQ(analyse().parameterAnalysieren(42), std::nullopt);
    EXPECT_EQ(t.kern().zufall().Zufallsstand, 99u);
    EXPECT_EQ(t.fakes().dialoge.fehlerTexte.size(), 1);
    EXPECT_TRUE(datum1.isEmpty());
}

// A history out of date order cannot lead the stepping round in circles: the readers take
// the record out of order at the place of its date, so the rounds go once through the draws
// after the start.
TEST_F(Parameteranalyse, AHistoryOutOfOrderIsSteppedThroughInDateOrder)
{
    t.historieSchreiben({ziehung(QDate(2016, 1, 5), {1, 2, 3, 4, 5}, 1, 2),
                         ziehung(QDate(2016, 1, 26), {1, 2, 3, 4, 5}, 1, 2),
                         ziehung(QDate(2016, 1, 1), {1, 2, 3, 4, 5}, 1, 2)});
    startAm(TDatum::aus(QDate(2016, 1, 4)));
    rechnen = false;
    analyse().BitBtn9Click();
    EXPECT_EQ(datum1.size(), 2);
}

// The analysis of the draws over a small history:
//   d0 1 2 3 4 5, d1 1 2 3 4 6 (4 shared with d0), d2 1 2 3 7 8 (3 with d0 and d1),
//   d3 10 11 12 13 14 (none with the earlier ones), d4 1 2 10 11 15 (2 with d3).
const QDate Z[] = {{2016, 3, 1}, {2016, 3, 4}, {2016, 3, 8}, {2016, 3, 11}, {2016, 3, 15}};

class Ziehungsanalyse : public ::testing::Test
{
protected:
    Ziehungsanalyse()
    {
        t.historieSchreiben({ziehung(Z[0], {1, 2, 3, 4, 5}, 1, 2), ziehung(Z[1], {1, 2, 3, 4, 6}, 1, 3),
                             ziehung(Z[2], {1, 2, 3, 7, 8}, 2, 3), ziehung(Z[3], {10, 11, 12, 13, 14}, 4, 5),
                             ziehung(Z[4], {1, 2, 10, 11, 15}, 4, 6)});
        o().setDateTimePicker(2, TDatum::aus(QDate(2016, 2, 1)));
        o().setDateTimePicker(1, TDatum::aus(Z[0]));
        t.kern().felder().sortieren = true;
    }
    TAnalyse& analyse() { return t.kern().analyse(); }
    TOptionen& o() { return t.kern().optionen(); }
    QString bericht() const { return t.home() + u"Test.rtf"_s; }
    QString treffer(const QDate& tag)
    {
        return t.kern().Meldung(60) + u" :  "_s + TDatum::kurz(tag) + u". "_s + t.kern().Meldung(61);
    }
    static QStringList zeilen(const std::array<int, 6>& historie, const std::array<int, 6>& naechste)
    {
        QStringList z = {u"Treffer von Ziehungen in der Datenbank"_s};
        for (int i = 0; i <= 5; ++i)
            z.append(u"%1x    =>%2"_s.arg(i).arg(historie[i]));
        z.append(u" "_s);
        z.append(u"Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen"_s);
        for (int i = 0; i <= 5; ++i)
            z.append(u"%1x    =>%2"_s.arg(i).arg(naechste[i]));
        return z;
    }

    TTestKern t;
};

struct TSchwellenFall
{
    const char16_t* schwelle;
    std::vector<int> treffer; // the draws (index into Z) asked about, in order
};

class ZiehungsSchwellen : public Ziehungsanalyse, public ::testing::WithParamInterface<TSchwellenFall>
{};

// Rounds for d0 to d3: the first round's window is empty, later ones reach from
// DateTimePicker2 up to the draw before; every draw at or above the threshold asks.
TEST_P(ZiehungsSchwellen, AskAtEveryEarlierDrawThatSharesAtLeastTheThreshold)
{
    t.fakes().dialoge.eingaben.enqueue(QString::fromUtf16(GetParam().schwelle));
    analyse().BitBtn19Click();

    QStringList erwartet;
    for (int i : GetParam().treffer)
        erwartet.append(treffer(Z[i]));
    const QString frage = t.kern().Meldung(55) + u' ' + TDatum::kurz(Z[0]) + u' ' + t.kern().Meldung(56);
    EXPECT_EQ(t.fakes().dialoge.fragen, QStringList{frage} + erwartet);
    EXPECT_EQ(t.fakes().dialoge.eingabeTitel, QStringList{t.kern().Meldung(58)});
    const QStringList bericht = zeilen({3, 0, 0, 2, 1, 0}, {1, 0, 1, 1, 1, 0});
    EXPECT_EQ(ohneGeld(analyse().RichEdit1()), bericht);
    EXPECT_TRUE(lesen(this->bericht()).startsWith(datei(bericht)));
    EXPECT_EQ(t.fakes().shell.geoeffnet, QStringList{this->bericht()});
    // The sheet holds the second-to-last draw, the current draw is the last one.
    EXPECT_EQ(t.kern().schein().zelle(1, 4), u"14"_s);
    EXPECT_EQ(t.kern().felder().Datum1, TDatum::aus(Z[4]));
    EXPECT_EQ(o().DateTimePicker(1), TDatum::aus(Z[4]));
    EXPECT_EQ(t.kern().oberflaeche().seite(), u"TabSheet1"_s);
    EXPECT_EQ(t.kern().status().panel(0), TDatum::kurz(Z[4]));
}

INSTANTIATE_TEST_SUITE_P(Analyse, ZiehungsSchwellen,
                         ::testing::Values(TSchwellenFall{u"6", {}}, TSchwellenFall{u"5", {}},
                                           TSchwellenFall{u"4", {0}}, TSchwellenFall{u"3", {0, 0, 1}},
                                           TSchwellenFall{u"0", {0, 0, 1, 0, 1, 2}}));

// The threshold handed over directly asks at the same draws and gives the same report as the
// box's answer, without the box.
TEST_P(ZiehungsSchwellen, AGivenThresholdAsksWhereTheAnsweredBoxAsks)
{
    analyse().ziehungenAnalysieren(QString::fromUtf16(GetParam().schwelle).toInt());

    QStringList erwartet;
    for (int i : GetParam().treffer)
        erwartet.append(treffer(Z[i]));
    const QString frage = t.kern().Meldung(55) + u' ' + TDatum::kurz(Z[0]) + u' ' + t.kern().Meldung(56);
    EXPECT_EQ(t.fakes().dialoge.fragen, QStringList{frage} + erwartet);
    EXPECT_TRUE(t.fakes().dialoge.eingabeTitel.isEmpty());
    EXPECT_EQ(ohneGeld(analyse().RichEdit1()), zeilen({3, 0, 0, 2, 1, 0}, {1, 0, 1, 1, 1, 0}));
    EXPECT_EQ(t.fakes().shell.geoeffnet, QStringList{bericht()});
    EXPECT_EQ(t.kern().felder().Datum1, TDatum::aus(Z[4]));
}

// Started after the last draw: one round puts the last draw onto the sheet, scans an empty
// window and compares the draw with itself.
TEST_F(Ziehungsanalyse, StartedAfterTheLastDrawRunsOneRoundWithFiveHits)
{
    o().setDateTimePicker(1, TDatum::aus(QDate(2016, 3, 20)));
    analyse().BitBtn19Click();
    EXPECT_EQ(ohneGeld(analyse().RichEdit1()), zeilen({0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(t.kern().schein().zelle(1, 0), u"1"_s);
    EXPECT_EQ(t.kern().schein().zelle(1, 4), u"15"_s);
}

// After the counts: the winnings of the draw at the earlier draws (none here), then against
// the next draw, here itself: a jackpot, which the table lists without an amount before 2026.
TEST_F(Ziehungsanalyse, MoneySectionsFollowTheCounts)
{
    o().setDateTimePicker(1, TDatum::aus(QDate(2016, 3, 20)));
    analyse().BitBtn19Click();
    EXPECT_EQ(analyse().bilanz().reihen, 0);
    EXPECT_EQ(analyse().bilanzNaechste().reihen, 1);
    EXPECT_EQ(analyse().bilanzNaechste().anzahl(5, 2), 1);
    EXPECT_EQ(analyse().bilanzNaechste().jackpots, 1);

    const QStringList r = analyse().RichEdit1();
    const QString kopf = t.kern().Meldung(151);
    const qsizetype geld = ohneGeld(r).size();
    ASSERT_LT(geld, r.size());
    EXPECT_EQ(r.mid(geld, 3), (QStringList{u" "_s, kopf, t.kern().Meldung(63)}));
    const qsizetype zweite = r.lastIndexOf(kopf);
    ASSERT_GT(zweite, geld);
    EXPECT_EQ(r.at(zweite + 1), t.kern().Meldung(64));
    EXPECT_EQ(r.at(zweite + 2), u"5 + 2: 1-mal"_s);
    EXPECT_EQ(r.at(r.size() - 2),
              u"Gewonnen: £0.00 mit 1 gespielten Reihen zu je £2.50; Einsatz £2.50, Bilanz -£2.50"_s);
    EXPECT_EQ(r.constLast(), u"Ohne Betrag in der Quotentabelle: 1 Jackpot-Treffer und 0 weitere Gewinne"_s);
    EXPECT_EQ(lesen(bericht()), datei(r));
}

TEST_F(Ziehungsanalyse, NoAtAPromptEndsWithoutAReport)
{
    t.fakes().dialoge.eingaben.enqueue(u"3"_s);
    t.fakes().dialoge.antworten.clear();
    t.fakes().dialoge.antworten << true << true << false;
    analyse().BitBtn19Click();
    EXPECT_EQ(t.fakes().dialoge.fragen.size(), 3);
    EXPECT_TRUE(ohneGeld(analyse().RichEdit1()).isEmpty());
    EXPECT_FALSE(QFile::exists(bericht()));
    EXPECT_TRUE(t.fakes().shell.geoeffnet.isEmpty());
    EXPECT_FALSE(analyse().laeuft());
    EXPECT_FALSE(t.kern().oberflaeche().sichtbar(u"SpeedButton27"_s, false));
}

TEST_F(Ziehungsanalyse, AThresholdThatIsNoNumberIsAConversionErrorAfterTheDrawWasSelected)
{
    o().setDateTimePicker(1, TDatum::aus(QDate(2016, 3, 2)));
    t.fakes().dialoge.eingaben.enqueue(u"vier"_s);
    try {
        analyse().BitBtn19Click();
        FAIL() << "a threshold that is no number must end the analysis";
    } catch (const TFehler& fehler) {
        EXPECT_EQ(fehler.text(), t.kern().Meldung(82).arg(u"vier"_s));
    }
    EXPECT_EQ(t.kern().felder().Datum1, TDatum::aus(Z[1]));
    EXPECT_FALSE(QFile::exists(bericht()));
    EXPECT_FALSE(analyse().laeuft());
}

// The stop button, pressed while the window's events run after round 2, ends the analysis
// there with the report of two rounds.
TEST_F(Ziehungsanalyse, StopAfterTheSecondRoundReportsTwoRounds)
{
    t.fakes().ereignisse.beiDurchlauf = [this](int n) {
        if (n == 2)
            analyse().SpeedButton27Click();
    };
    analyse().BitBtn19Click();
    EXPECT_EQ(ohneGeld(analyse().RichEdit1()), zeilen({0, 0, 0, 0, 1, 0}, {0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(t.kern().status().panel(1), t.kern().Meldung(91).arg(2).arg(4));
    EXPECT_EQ(t.fakes().shell.geoeffnet, QStringList{bericht()});
}

TEST_F(Ziehungsanalyse, TheProgressLineFollowsTheDrawDate)
{
    QStringList panels;
    t.fakes().ereignisse.beiDurchlauf = [&](int) { panels.append(t.kern().status().panel(1)); };
    analyse().BitBtn19Click();
    QStringList erwartet;
    for (int i = 0; i < 4; ++i)
        erwartet.append(TDatum::kurz(Z[i]) + u"   Runde %1/4"_s.arg(i + 1));
    EXPECT_EQ(panels, erwartet);
}

TEST_F(Ziehungsanalyse, AnEmptyHistoryRunsNoRound)
{
    t.historieSchreiben({});
    analyse().BitBtn19Click();
    EXPECT_EQ(ohneGeld(analyse().RichEdit1()), zeilen({0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}));
}

} // namespace
