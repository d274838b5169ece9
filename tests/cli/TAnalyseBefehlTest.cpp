#include "TKonsolenProzess.h"

#include "base/TDatum.h"
#include "evaluation/TAnalyse.h"
#include "kern/TStart.h"
#include "referenz/TTestKern.h"
#include "shell/TRegWert.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray lesen(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

QStringList bericht(const QJsonObject& json)
{
    QStringList zeilen;
    for (const QJsonValue& zeile : json[u"report"_s].toArray())
        zeilen.append(zeile.toString());
    return zeilen;
}

// Lines as one readable text for the comparisons.
std::string text(const QStringList& zeilen)
{
    return zeilen.join(u'\n').toStdString();
}

QByteArray alsDatei(const QStringList& zeilen)
{
    return (zeilen.join(u"\r\n"_s) + u"\r\n"_s).toUtf8();
}

// Four draws: the second and third share 3 and 5, as do the third and fourth.
class AnalyseBefehl : public ::testing::Test
{
protected:
    AnalyseBefehl()
    {
        k.historieSchreiben({ziehung(QDate(2016, 4, 1), {1, 2, 3, 4, 6}, 1, 2),
                             ziehung(QDate(2016, 4, 5), {3, 5, 7, 20, 44}, 2, 9),
                             ziehung(QDate(2016, 4, 8), {3, 5, 12, 13, 14}, 3, 4),
                             ziehung(QDate(2016, 4, 12), {3, 5, 7, 18, 19}, 5, 6)});
    }
    QString berichtPfad() const { return k.home() + u"Test.rtf"_s; }

    TKonsolenProzess k;
};

} // namespace

// From the second draw: round one has no earlier draw and two numbers in common with the
// next; round two finds one and two hits among the earlier draws (the two answered "go on")
// and two with the next. The report is written to Home and printed, nothing else.
TEST_F(AnalyseBefehl, DrawsPrintTheReportLinesAndWriteThemToHome)
{
    const TProzessErgebnis lauf =
        k.starten({u"analyse"_s, u"draws"_s, u"--from"_s, u"2016-04-05"_s, u"--threshold"_s, u"2"_s});
    ASSERT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    EXPECT_TRUE(lauf.fehler.isEmpty()) << lauf.fehlerText().toStdString();
    const QStringList berichtZeilen{u"Treffer von Ziehungen in der Datenbank"_s,
                                    u"0x    =>0"_s,
                                    u"1x    =>1"_s,
                                    u"2x    =>1"_s,
                                    u"3x    =>0"_s,
                                    u"4x    =>0"_s,
                                    u"5x    =>0"_s,
                                    u" "_s,
                                    u"Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen"_s,
                                    u"0x    =>0"_s,
                                    u"1x    =>0"_s,
                                    u"2x    =>2"_s,
                                    u"3x    =>0"_s,
                                    u"4x    =>0"_s,
                                    u"5x    =>0"_s};
    const QStringList schluss{u"threshold: 2"_s, u"status: 08.04.2016   Runde 2/2"_s,
                              u"report written to "_s + berichtPfad()};
    // The counts first, then the winnings, then the companion's own lines.
    const QStringList ausgabe = lauf.zeilen();
    ASSERT_GT(ausgabe.size(), schluss.size());
    EXPECT_EQ(text(ohneGeld(ausgabe.mid(0, ausgabe.size() - schluss.size()))), text(berichtZeilen));
    EXPECT_EQ(text(ausgabe.mid(ausgabe.size() - schluss.size())), text(schluss));
    EXPECT_TRUE(lesen(berichtPfad()).startsWith(alsDatei(berichtZeilen)));

    // The preset threshold stops nowhere here; every question answered, the counts are the same.
    const TProzessErgebnis vorgabe = k.starten({u"analyse"_s, u"draws"_s, u"--from"_s, u"05.04.2016"_s, u"--json"_s});
    ASSERT_EQ(vorgabe.status, 0) << vorgabe.fehlerText().toStdString();
    const QJsonObject json = vorgabe.json();
    EXPECT_EQ(text(ohneGeld(bericht(json))), text(berichtZeilen));
    EXPECT_EQ(json[u"threshold"_s].toInt(), 5);
    EXPECT_EQ(json[u"from"_s].toString(), u"2016-04-05"_s);
    EXPECT_EQ(json[u"reportFile"_s].toString().toStdString(), berichtPfad().toStdString());
}

// The companion runs the analysis of the parameters as the core does in-process: the same
// history, the same options from the settings, the same start and lucky number give the
// same report over three rounds of the real history.
TEST_F(AnalyseBefehl, ParamsGiveTheSameReportAsTheCoreInProcess)
{
    const QVector<TZiehung> alle = echteHistorie();
    ASSERT_GT(alle.size(), 4);
    k.historieSchreiben(alle);
    k.einstellungenSchreiben({u"\"UpDown8\"=dword:00000003"_s});
    const double start = alle[alle.size() - 4].Datum;
    const QString von = TDatum::nach(start).toString(Qt::ISODate);

    const TProzessErgebnis lauf =
        k.starten({u"analyse"_s, u"params"_s, u"--from"_s, von, u"--lucky"_s, u"42"_s, u"--json"_s});
    ASSERT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    const QJsonObject json = lauf.json();

    TTestKern t;
    t.fakes().uhr.zeit = QDateTime::currentDateTime();
    t.speicher().setWert(TStart::Schluessel, u"UpDown8"_s, TRegWert::zahl(3));
    t.historieSchreiben(alle);
    t.kern().start().FormCreate();
    ASSERT_TRUE(t.kern().optionen().setDateTimePicker(1, start));
    t.fakes().dialoge.eingaben.enqueue(u"42"_s);
    t.kern().analyse().BitBtn9Click();
    ASSERT_TRUE(t.fakes().dialoge.fehlerTexte.isEmpty()) << t.fakes().dialoge.fehlerTexte.join(u' ').toStdString();
    const QStringList imKern = t.kern().analyse().RichEdit1();

    EXPECT_EQ(ohneGeld(imKern).constLast().toStdString(), "Ziehungen : 3      Tipp: 3 => 9 Reihen");
    EXPECT_EQ(text(bericht(json)), text(imKern));
    EXPECT_EQ(json[u"lucky"_s].toInt(), 42);
    EXPECT_EQ(lesen(berichtPfad()), alsDatei(imKern));
}

TEST_F(AnalyseBefehl, ParamsWithoutLuckyNumberTakeThePresetAndSayWhichItWas)
{
    const TProzessErgebnis lauf = k.starten({u"analyse"_s, u"params"_s, u"--from"_s, u"2016-04-08"_s});
    ASSERT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    const QStringList z = lauf.zeilen();
    ASSERT_GE(z.size(), 4);
    EXPECT_EQ(ohneGeld(z).constLast().toStdString(), "Ziehungen : 2      Tipp: 6 => 12 Reihen");
    EXPECT_TRUE(z[z.size() - 3].startsWith(u"lucky number: "_s)) << z[z.size() - 3].toStdString();
    EXPECT_EQ(z.constLast().toStdString(), "report written to " + berichtPfad().toStdString());
}

class BerichtNichtSchreibbar : public AnalyseBefehl, public ::testing::WithParamInterface<const char*>
{};

// Home/Test.rtf is a folder: the report cannot be written, and the run fails with the cause.
TEST_P(BerichtNichtSchreibbar, EndsWithStatusOneAndTheCause)
{
    ASSERT_TRUE(QDir(k.home()).mkdir(u"Test.rtf"_s));
    const TProzessErgebnis lauf =
        k.starten({u"analyse"_s, QString::fromUtf8(GetParam()), u"--from"_s, u"2016-04-05"_s, u"--json"_s});
    EXPECT_EQ(lauf.status, 1);
    const QString fehler = lauf.fehlerText();
    EXPECT_EQ(fehler.count(u'\n'), 1) << fehler.toStdString();
    EXPECT_TRUE(fehler.startsWith(u"eurovek-cli: "_s) && fehler.contains(u"Test.rtf"_s)) << fehler.toStdString();
    if (!lauf.aus.isEmpty()) {
        EXPECT_TRUE(bericht(lauf.json()).isEmpty()) << "no report claimed";
        EXPECT_TRUE(lauf.json()[u"reportFile"_s].toString().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Analysen, BerichtNichtSchreibbar, ::testing::Values("params", "draws"));
