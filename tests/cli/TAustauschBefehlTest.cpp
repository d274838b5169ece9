/*
 * Runs the import and export commands as a process against a Home whose history starts out empty,
 * so every import count starts from zero. An import merges draws from a CSV file or from an
 * http(s) address and reports how many were added, replaced, unchanged and refused. Each refused
 * line is reported with its line number, its reason and its escaped text, both as plain text and
 * as JSON. An export writes the history back as CSV. The failure tests check that a bad header, a
 * failed fetch, a non-http address or a wrong export target leave the history as it was. They also
 * check that an import which takes nothing creates no history file.
 */
#include "TKonsolenProzess.h"

#include "base/TMeldungen.h"
#include "history/TZiehungsDatei.h"
#include "referenz/TTestKern.h"
#include "support/TTestServer.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Records a test failure when the file cannot be opened, then returns whatever readAll gives, so
// the comparisons that follow still run.
QByteArray lesen(const QString& pfad)
{
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return datei.readAll();
}

// Home holds a history without draws: the imports start from nothing, not from the
// draws a very first start would take.
class AustauschBefehl : public ::testing::Test
{
protected:
    // Writes an empty history. Because the file exists, no first start takes the shipped draws,
    // and the imports find nothing to merge with.
    AustauschBefehl() { k.historieSchreiben({}); }

    TKonsolenProzess k;
    // The real history CSV. The tests expect it to hold 1980 draws.
    const QString echteCsv = datenPfad(u"euromillions.csv"_s);
};

// Two valid draws on 3 and 7 January 2020, served by the test servers below.
const QByteArray ZweiZiehungenCsv = "date,n1,n2,n3,n4,n5,s1,s2\n2020-01-03,1,2,3,4,5,1,2\n2020-01-07,6,7,8,9,10,3,4\n";

} // namespace

// The export must match the imported file byte for byte, so the header, the column order, the
// number format and the \n line endings must all survive the round trip.
TEST_F(AustauschBefehl, ImportOfTheRealHistoryIntoAnEmptyHistoryThenExportReproducesTheFile)
{
    const TProzessErgebnis import = k.starten({u"import"_s, echteCsv});
    ASSERT_EQ(import.status, 0) << import.fehlerText().toStdString();
    EXPECT_EQ(import.zeilen(), QStringList{u"1980 Ziehungen hinzugefügt, 0 ersetzt, 0 unverändert, 0 abgelehnt."_s});

    const QString ziel = k.pfad(u"export.csv"_s);
    const TProzessErgebnis export_ = k.starten({u"export"_s, ziel});
    ASSERT_EQ(export_.status, 0) << export_.fehlerText().toStdString();
    EXPECT_EQ(export_.zeilen(), QStringList{u"1980 Ziehungen exportiert."_s});
    EXPECT_TRUE(lesen(ziel) == lesen(echteCsv)) << "the export differs from the imported file";
}

// A second import of the same file must count all 1980 draws as unchanged. The history's bytes and
// its modification time must both stay the same, which shows that a merge with no change does not
// write the file.
TEST_F(AustauschBefehl, ImportingTheSameFileTwiceChangesNothing)
{
    ASSERT_EQ(k.starten({u"import"_s, echteCsv}).status, 0);
    const QByteArray vorher = lesen(k.historienPfad());
    const QDateTime geaendert = QFileInfo(k.historienPfad()).lastModified();

    const TProzessErgebnis zweiter = k.starten({u"import"_s, echteCsv, u"--json"_s});
    ASSERT_EQ(zweiter.status, 0) << zweiter.fehlerText().toStdString();
    const QJsonObject json = zweiter.json();
    EXPECT_EQ(json[u"added"_s].toInt(), 0);
    EXPECT_EQ(json[u"replaced"_s].toInt(), 0);
    EXPECT_EQ(json[u"unchanged"_s].toInt(), 1980);
    EXPECT_TRUE(json[u"refused"_s].toArray().isEmpty());
    EXPECT_TRUE(lesen(k.historienPfad()) == vorher);
    EXPECT_EQ(QFileInfo(k.historienPfad()).lastModified(), geaendert) << "an unchanged history is not rewritten";
}

TEST_F(AustauschBefehl, BadLinesAreRefusedAloneWithTheirReason)
{
    const QString csv = k.dateiSchreiben(u"neu.csv"_s, "date,n1,n2,n3,n4,n5,s1,s2\n"
                                                       "2020-01-03,1,2,3,4,5,1,2\n"
                                                       "2020-01-07,1,2,3,4,51,1,2\n"
                                                       "2020-01-10,6,7,8,9,10,3,4\n"
                                                       "2020-01-08,11,12,13,14,15,5,6\n");
    const TProzessErgebnis text = k.starten({u"import"_s, csv});
    ASSERT_EQ(text.status, 0) << text.fehlerText().toStdString();
    EXPECT_EQ(text.zeilen(), (QStringList{u"2 Ziehungen hinzugefügt, 0 ersetzt, 0 unverändert, 2 abgelehnt."_s,
                                          u"Zeile 3: Zahl außerhalb von 1 bis 50: 2020-01-07,1,2,3,4,51,1,2"_s,
                                          u"Zeile 5: kein Ziehungstag: 2020-01-08,11,12,13,14,15,5,6"_s}));

    const TProzessErgebnis ausgabe = k.starten({u"export"_s, k.pfad(u"aus.csv"_s)});
    ASSERT_EQ(ausgabe.status, 0);
    EXPECT_EQ(lesen(k.pfad(u"aus.csv"_s)), QByteArray("date,n1,n2,n3,n4,n5,s1,s2\n"
                                                      "2020-01-03,1,2,3,4,5,1,2\n"
                                                      "2020-01-10,6,7,8,9,10,3,4\n"));

    // The same refusals, as data.
    const QJsonArray abgelehnt = k.starten({u"import"_s, csv, u"--json"_s}).json()[u"refused"_s].toArray();
    ASSERT_EQ(abgelehnt.size(), 2);
    EXPECT_EQ(abgelehnt[0][u"line"_s].toInt(), 3);
    EXPECT_EQ(abgelehnt[0][u"reason"_s].toString(), u"Zahl außerhalb von 1 bis 50"_s);
    EXPECT_EQ(abgelehnt[1][u"line"_s].toInt(), 5);
    EXPECT_EQ(abgelehnt[1][u"reason"_s].toString(), u"kein Ziehungstag"_s);
}

// What a binary file holds: every refused line is printed whole, a NUL and bytes that are no
// UTF-8 escaped, in the text as in the JSON; a field with a NUL is no number.
TEST_F(AustauschBefehl, RefusedLinesWithUnprintableBytesArePrintedWholeAndEscaped)
{
    QByteArray bytes = "2020-01-03,1,2,3";
    bytes += '\0';
    bytes += "xyz,4,5,1,2\n\xFF\xFE\x01\n2020-01-07,6,7,8,9,10,3,4\n";
    const QString csv = k.dateiSchreiben(u"binaer.csv"_s, bytes);
    const TProzessErgebnis text = k.starten({u"import"_s, csv});
    ASSERT_EQ(text.status, 0) << text.fehlerText().toStdString();
    EXPECT_EQ(text.zeilen(),
              (QStringList{u"1 Ziehungen hinzugefügt, 0 ersetzt, 0 unverändert, 2 abgelehnt."_s,
                           u"Zeile 1: Feld n3 ist keine Zahl: „3\\x00xyz“: 2020-01-03,1,2,3\\x00xyz,4,5,1,2"_s,
                           u"Zeile 2: falsche Anzahl von Feldern: \\xFF\\xFE\\x01"_s}));

    const QJsonArray abgelehnt = k.starten({u"import"_s, csv, u"--json"_s}).json()[u"refused"_s].toArray();
    ASSERT_EQ(abgelehnt.size(), 2);
    EXPECT_EQ(abgelehnt[0][u"text"_s].toString(), u"2020-01-03,1,2,3\\x00xyz,4,5,1,2"_s);
    EXPECT_EQ(abgelehnt[1][u"text"_s].toString(), u"\\xFF\\xFE\\x01"_s);
}

TEST_F(AustauschBefehl, AHeaderWithoutTheNeededColumnsFailsTheImport)
{
    // The header is missing the s2 column. The whole import fails with status 1 instead of
    // refusing each line on its own.
    const QString csv = k.dateiSchreiben(u"kopf.csv"_s, "date,n1,n2,n3,n4,n5,s1\n2020-01-03,1,2,3,4,5,1\n");
    const TProzessErgebnis lauf = k.starten({u"import"_s, csv});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_TRUE(lauf.fehlerText().contains(u"Die Kopfzeile nennt nicht alle Spalten"_s))
        << lauf.fehlerText().toStdString();
}

// The server answers with two draws. Exactly one request must arrive, for the path
// /euromillions.csv. The JSON echoes the address, and the history then holds both draws.
TEST_F(AustauschBefehl, ImportFromAnAddressMergesLikeAFile)
{
    TTestServer server;
    server.beantworter = [](const TServerAnfrage&) { return TServerAntwort{200, "OK", ZweiZiehungenCsv}; };
    const QString adresse = server.basis() + u"/euromillions.csv"_s;
    const TProzessErgebnis lauf = k.starten({u"import"_s, adresse, u"--json"_s});
    ASSERT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    const QJsonObject json = lauf.json();
    EXPECT_EQ(json[u"address"_s].toString(), adresse);
    EXPECT_EQ(json[u"added"_s].toInt(), 2);
    ASSERT_EQ(server.anfragen.size(), 1);
    EXPECT_EQ(server.anfragen[0].pfad, "/euromillions.csv");
    EXPECT_EQ(TZiehungsDatei(k.historienPfad()).lesen().size(), 2);
}

TEST_F(AustauschBefehl, ImportFromAnAddressGoesThroughTheProxyOfTheSettingsFile)
{
    TTestServer proxy;
    proxy.beantworter = [](const TServerAnfrage&) { return TServerAntwort{200, "OK", ZweiZiehungenCsv}; };
    // Proxy host and port come from the settings file. The request reaches the proxy with the full
    // URL as its path, which is the form a request takes through an HTTP proxy.
    k.einstellungenSchreiben(
        {u"\"ProxyHostEdit\"=\"127.0.0.1\""_s, u"\"ProxyPortEdit\"=\""_s + QString::number(proxy.port()) + u'"'});
    // A name that resolves nowhere: only the proxy can answer it.
    const TProzessErgebnis lauf = k.starten({u"import"_s, u"http://ziehungen.invalid/euromillions.csv"_s});
    ASSERT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    ASSERT_EQ(proxy.anfragen.size(), 1);
    EXPECT_EQ(proxy.anfragen[0].pfad, "http://ziehungen.invalid/euromillions.csv");
}

// A 404 answer must end with status 1 and one message that carries the address and the response's
// status line. stdout must stay empty and the history must keep its bytes.
TEST_F(AustauschBefehl, AFailedFetchWritesNothingAndEndsWithStatusOne)
{
    TTestServer server;
    server.beantworter = [](const TServerAnfrage&) { return TServerAntwort{404, "Not Found", "nope"}; };
    const QByteArray vorher = lesen(k.historienPfad());
    const QString adresse = server.basis() + u"/euromillions.csv"_s;
    const TProzessErgebnis lauf = k.starten({u"import"_s, adresse});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehlerText(),
              u"eurovek-cli: "_s + TMeldungen().Meldung(136).arg(adresse, u"HTTP/1.1 404 Not Found"_s) + u'\n');
    EXPECT_TRUE(lauf.aus.isEmpty());
    EXPECT_EQ(lesen(k.historienPfad()), vorher);
}

TEST_F(AustauschBefehl, AnAddressThatIsNotHttpIsABadArgument)
{
    const TProzessErgebnis lauf = k.starten({u"import"_s, u"ftp://127.0.0.1/euromillions.csv"_s});
    EXPECT_EQ(lauf.status, 2);
    EXPECT_TRUE(lauf.fehlerText().contains(u"only http:// and https:// addresses"_s))
        << lauf.fehlerText().toStdString();
}

// An export to something that is no regular file, or to the history itself: refused with
// status 1 and the reason, and the target and the history stay what they were.
struct TExportZielFall
{
    const char* name;
    // When this is true, mkfifo creates a FIFO named "rohr"; when it is false, the export targets
    // the history file itself.
    bool rohr; // a named pipe beside Home; else the history file
};

class ExportZielBefehl : public AustauschBefehl, public ::testing::WithParamInterface<TExportZielFall>
{};

// The history is filled first, so there is something real to damage. Each case expects its own
// message: 160 for the pipe and 161 for the history. The target must keep its kind: the pipe must
// not become a regular file and the history must stay a file with the same bytes. A later stats
// run must still succeed.
TEST_P(ExportZielBefehl, IsRefusedAndLeavesTargetAndHistory)
{
    ASSERT_EQ(k.starten({u"import"_s, echteCsv}).status, 0);
    const QByteArray historie = lesen(k.historienPfad());
    QString ziel = k.historienPfad();
    if (GetParam().rohr) {
        ziel = k.pfad(u"rohr"_s);
        ASSERT_EQ(::mkfifo(QFile::encodeName(ziel).constData(), 0644), 0);
    }

    const TProzessErgebnis lauf = k.starten({u"export"_s, ziel});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehlerText(),
              u"eurovek-cli: "_s + TMeldungen().Meldung(GetParam().rohr ? 160 : 161).arg(ziel) + u'\n');
    EXPECT_EQ(QFileInfo(ziel).isFile(), !GetParam().rohr) << "the pipe was replaced";
    EXPECT_EQ(lesen(k.historienPfad()), historie);
    const TProzessErgebnis statistik = k.starten({u"stats"_s, u"numbers"_s, u"--json"_s});
    EXPECT_EQ(statistik.status, 0);
}

// Uses each case's name field as the test name suffix.
INSTANTIATE_TEST_SUITE_P(AustauschBefehl, ExportZielBefehl,
                         ::testing::Values(TExportZielFall{"ANamedPipe", true}, TExportZielFall{"TheHistory", false}),
                         [](const ::testing::TestParamInfo<TExportZielFall>& info) {
                             return std::string(info.param.name);
                         });

// An import that takes nothing into a Home without a history leaves no history behind:
// an empty file would pass for one and end the very first start.
TEST(AustauschOhneHistorie, AnImportThatTakesNothingLeavesNoHistory)
{
    // A bare TKonsolenProzess, without the fixture's empty history and with the shipped draws
    // turned off, so no history file exists. The only line is dated 2020-01-08, which is refused,
    // so nothing is added and no history file may appear.
    TKonsolenProzess k;
    k.ohneMitgelieferte();
    const QString csv = k.dateiSchreiben(u"kaputt.csv"_s, "date,n1,n2,n3,n4,n5,s1,s2\n2020-01-08,1,2,3,4,5,1,2\n");
    const TProzessErgebnis lauf = k.starten({u"import"_s, csv});
    EXPECT_EQ(lauf.zeilen().value(0), u"0 Ziehungen hinzugefügt, 0 ersetzt, 0 unverändert, 1 abgelehnt."_s);
    EXPECT_FALSE(QFile::exists(k.historienPfad()));
}
