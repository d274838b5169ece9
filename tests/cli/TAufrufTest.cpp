/*
 * Runs the command-line program as a separate process and checks how it handles its arguments and
 * its start-up. Each test builds a Home through TKonsolenProzess, starts the program with an
 * argument list and checks the exit status, the lines on stderr and the output on stdout. Bad
 * usage must end with status 2, with the usage hint on the same single stderr line and nothing on
 * stdout. A missing file or missing data must end with status 1 and one prefixed line. The fixture
 * Aufruf writes three draws, a tip file and a CSV file, and mitPfaden turns their bare names into
 * full paths before each start. The derived fixtures remove the history, the shipped draws or
 * both, to reach the first-start paths.
 */
#include "TKonsolenProzess.h"

#include "base/TDatum.h"
#include "base/TMeldungen.h"
#include "history/THistorienStart.h"
#include "history/TZiehungsDatei.h"
#include "kern/TStart.h"
#include "referenz/TTestKern.h"
#include "support/TTestServer.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One parameter case: the arguments as they would be typed, before mitPfaden turns bare file names
// into paths, and a piece of text that the single stderr line must contain.
struct TAufrufFall
{
    std::vector<const char*> argumente;
    const char* meldung; // a part of the one line on stderr
};

// Converts each argument from UTF-8 and keeps their order. An empty vector gives an empty list,
// which is how the "no command given" case reaches the program.
QStringList liste(const std::vector<const char*>& argumente)
{
    QStringList aus;
    for (const char* a : argumente)
        aus.append(QString::fromUtf8(a));
    return aus;
}

// Home holds three draws; a tip file and a CSV file lie beside it.
class Aufruf : public ::testing::Test
{
protected:
    // The three draws fall on 3, 7 and 10 January 2020. The later cases choose their dates from
    // these: "--from 2020-01-03" starts at the first draw, and neu.csv adds one draw after the
    // last one.
    Aufruf()
    {
        k.historieSchreiben({ziehung(QDate(2020, 1, 3), {1, 2, 3, 4, 5}, 1, 2),
                             ziehung(QDate(2020, 1, 7), {10, 20, 30, 40, 50}, 3, 4),
                             ziehung(QDate(2020, 1, 10), {11, 21, 31, 41, 49}, 5, 6)});
        // One tip line of seven numbers with a CRLF ending. Every command that takes --tips t.zlt
        // reads this file.
        k.dateiSchreiben(u"t.zlt"_s, "1,2,3,4,5,1,2\r\n");
        // Holds one draw dated 2020-01-14, which is later than every draw in the history. The
        // import tests therefore expect exactly one draw added.
        k.dateiSchreiben(u"neu.csv"_s, "date,n1,n2,n3,n4,n5,s1,s2\n2020-01-14,6,7,8,9,10,7,8\n");
    }

    // Arguments naming files beside Home get their paths.
    QStringList mitPfaden(const std::vector<const char*>& argumente) const
    {
        // Only arguments that equal one of the listed names are rewritten, and options and dates
        // pass unchanged. For example, {"check","--tips","t.zlt"} becomes check, --tips and
        // k.pfad("t.zlt"). The names beginning with "fehlt" are never created, so they turn into
        // paths to missing files for the data-error cases.
        QStringList aus = liste(argumente);
        for (QString& a : aus)
            if (a == u"t.zlt"_s || a == u"neu.csv"_s || a == u"aus.csv"_s || a == u"fehlt.zlt"_s ||
                a == u"fehlt.csv"_s || a == u"fehlt/aus.csv"_s)
                a = k.pfad(a);
        return aus;
    }

    TKonsolenProzess k;
};

// The whole of stderr must be exactly one line that ends in a newline. A message with no trailing
// newline fails the count of '\n', and so does a message with a second line. The prefix and the
// expected part are checked separately.
void einzeiligeMeldung(const TProzessErgebnis& lauf, const char* teil)
{
    const QString fehler = lauf.fehlerText();
    EXPECT_TRUE(fehler.startsWith(u"eurovek-cli: "_s)) << fehler.toStdString();
    EXPECT_EQ(fehler.count(u'\n'), 1) << "one line: " << fehler.toStdString();
    EXPECT_TRUE(fehler.contains(QString::fromUtf8(teil))) << fehler.toStdString();
}

class FalscheArgumente : public Aufruf, public ::testing::WithParamInterface<TAufrufFall>
{};

} // namespace

// The usage hint must appear inside the one stderr line that einzeiligeMeldung allows. stdout must
// stay empty, so a caller that reads stdout sees no partial result on a usage error.
TEST_P(FalscheArgumente, EndWithStatusTwoAndTheUsageLine)
{
    const TProzessErgebnis lauf = k.starten(mitPfaden(GetParam().argumente));
    EXPECT_EQ(lauf.status, 2) << lauf.text().toStdString();
    einzeiligeMeldung(lauf, GetParam().meldung);
    EXPECT_TRUE(lauf.fehlerText().contains(u"usage: eurovek-cli"_s));
    EXPECT_TRUE(lauf.aus.isEmpty());
}

// The cases cover a missing or unknown command, analysis or statistic and dates that do not exist
// (month 13, 30 February). They also cover dates before the earliest allowed one and unknown
// options. Other cases use an option meant only for another statistic or analysis, or numbers such
// as "4.5", an empty string or an eleven-digit value. A --count outside 1 to 12 is rejected too,
// and the message names the allowed range.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FalscheArgumente,
    ::testing::Values(
        TAufrufFall{{}, "no command given"}, TAufrufFall{{"frobnicate"}, "unknown command"},
        TAufrufFall{{"stats"}, "missing statistic name"}, TAufrufFall{{"stats", "sums"}, "unknown statistic 'sums'"},
        TAufrufFall{{"stats", "numbers", "--from", "2020-13-01"}, "is no date"},
        TAufrufFall{{"stats", "numbers", "--to", "31.12.2003"}, "no date before 2004-02-13"},
        TAufrufFall{{"stats", "numbers", "--colour", "red"}, "Unknown option 'colour'"},
        TAufrufFall{{"stats", "tips-distribution"}, "needs --tips"},
        TAufrufFall{{"stats", "tips-distribution", "--tips", "t.zlt", "--from", "2020-01-01"}, "does not apply"},
        TAufrufFall{{"stats", "numbers", "--tips", "t.zlt"}, "applies to tips-distribution only"},
        TAufrufFall{{"tips", "--lucky", "abc"}, "is no whole number"},
        TAufrufFall{{"tips", "--count", "13"}, "--count 13: from 1 to 12"},
        TAufrufFall{{"tips", "--count", "0"}, "--count 0"},
        TAufrufFall{{"tips", "--tips", "t.zlt"}, "Unknown option 'tips'"}, TAufrufFall{{"check"}, "needs --tips"},
        TAufrufFall{{"import"}, "missing CSV file"},
        TAufrufFall{{"export", "aus.csv", "neu.csv"}, "unexpected argument"},
        TAufrufFall{{"update", "now"}, "unexpected argument 'now'"},
        TAufrufFall{{"search", "--threshold", "3"}, "needs --tips"},
        TAufrufFall{{"search", "--tips", "t.zlt"}, "needs --threshold"},
        TAufrufFall{{"search", "--tips", "t.zlt", "--threshold", "viele"}, "'viele' is no whole number"},
        TAufrufFall{{"search", "--tips", "t.zlt", "--threshold", "3", "--from", "2020-01-01"}, "Unknown option 'from'"},
        TAufrufFall{{"analyse"}, "missing analysis"},
        TAufrufFall{{"analyse", "stars", "--from", "2020-01-03"}, "unknown analysis 'stars'"},
        TAufrufFall{{"analyse", "params"}, "needs --from"},
        TAufrufFall{{"analyse", "draws", "--from", "2020-02-30"}, "is no date"},
        TAufrufFall{{"analyse", "params", "--from", "01.01.2003"}, "no date before"},
        TAufrufFall{{"analyse", "params", "--from", "2020-01-03", "--lucky", "4.5"}, "is no whole number"},
        TAufrufFall{{"analyse", "params", "--from", "2020-01-03", "--lucky", "99999999999"}, "is no whole number"},
        TAufrufFall{{"analyse", "draws", "--from", "2020-01-03", "--threshold", ""}, "is no whole number"},
        TAufrufFall{{"analyse", "params", "--from", "2020-01-03", "--threshold", "3"},
                    "applies to the analysis of the draws only"},
        TAufrufFall{{"analyse", "draws", "--from", "2020-01-03", "--lucky", "3"},
                    "applies to the analysis of the parameters only"}));

// The arguments are well formed but name a file that does not exist, so the run is a data error
// rather than a usage error. The message must name the file. For the export into a missing folder,
// only "aus.csv" has to appear.
class Datenfehler : public Aufruf, public ::testing::WithParamInterface<TAufrufFall>
{};

TEST_P(Datenfehler, EndWithStatusOneAndOneLine)
{
    const TProzessErgebnis lauf = k.starten(mitPfaden(GetParam().argumente));
    EXPECT_EQ(lauf.status, 1) << lauf.text().toStdString();
    einzeiligeMeldung(lauf, GetParam().meldung);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Datenfehler,
    ::testing::Values(TAufrufFall{{"search", "--tips", "fehlt.zlt", "--threshold", "3"}, "fehlt.zlt"},
                      TAufrufFall{{"check", "--tips", "fehlt.zlt"}, "fehlt.zlt"},
                      TAufrufFall{{"stats", "tips-distribution", "--tips", "fehlt.zlt"}, "fehlt.zlt"},
                      TAufrufFall{{"import", "fehlt.csv"}, "fehlt.csv"},
                      TAufrufFall{{"export", "fehlt/aus.csv"}, "aus.csv"}));

namespace {

// Every command in this list reads the draws. With neither a history nor shipped draws, each one
// must fail instead of working on an empty set. overdue-stars is here even though the window shows
// an empty chart in that case.
const std::vector<const char*> LesendeBefehle[] = {{"stats", "numbers"},
                                                   // The window shows an empty chart here.
                                                   {"stats", "overdue-stars"},
                                                   {"tips"},
                                                   {"check", "--tips", "t.zlt"},
                                                   {"export", "aus.csv"},
                                                   {"search", "--tips", "t.zlt", "--threshold", "3"},
                                                   {"analyse", "params", "--from", "2020-01-03"},
                                                   {"analyse", "draws", "--from", "2020-01-03"}};

// Home without a history, and a companion that ships no draws: the very first start has
// nothing to take.
class OhneMitgelieferte : public Aufruf, public ::testing::WithParamInterface<std::vector<const char*>>
{
protected:
    // Deleting the history file and turning off the shipped draws leaves the program with no
    // source of draws at all.
    OhneMitgelieferte()
    {
        QFile::remove(k.historienPfad());
        k.ohneMitgelieferte();
    }
};

} // namespace

// Expects exactly two stderr lines. The first is compared only up to the first '(' of its message
// text, and it must also name the path of the shipped CSV. The second explains why the command
// itself could not run. After the run the history file must still be absent.
TEST_P(OhneMitgelieferte, ACommandThatReadsDrawsSaysWhyAndEndsWithStatusOne)
{
    const TProzessErgebnis lauf = k.starten(mitPfaden(GetParam()));
    EXPECT_EQ(lauf.status, 1) << lauf.text().toStdString();
    const QStringList zeilen = lauf.fehlerText().split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 2) << lauf.fehlerText().toStdString();
    // First why the shipped draws were not taken, then why the command could not run.
    EXPECT_TRUE(zeilen[0].startsWith(u"eurovek-cli: "_s + TMeldungen().Meldung(131).section(u'(', 0, 0)))
        << zeilen[0].toStdString();
    EXPECT_TRUE(zeilen[0].contains(u"data/euromillions.csv"_s)) << zeilen[0].toStdString();
    EXPECT_TRUE(zeilen[1].contains(u"no history file"_s)) << zeilen[1].toStdString();
    EXPECT_FALSE(QFile::exists(k.historienPfad())) << "a command that only reads the history does not create it";
}

INSTANTIATE_TEST_SUITE_P(Befehle, OhneMitgelieferte, ::testing::ValuesIn(LesendeBefehle));

// Import is the command that may create the history without any shipped draws. The single draw
// from neu.csv becomes the whole new history.
TEST_F(Aufruf, ImportWithoutShippedDrawsCreatesTheHistoryFromTheFile)
{
    QFile::remove(k.historienPfad());
    k.ohneMitgelieferte();
    const TProzessErgebnis lauf = k.starten(mitPfaden({"import", "neu.csv"}));
    EXPECT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    EXPECT_EQ(lauf.zeilen().value(0), u"1 Ziehungen hinzugefügt, 0 ersetzt, 0 unverändert, 0 abgelehnt."_s);
}

namespace {

// Home without a history: the very first start takes the draws shipped beside the companion.
class ErsterStart : public Aufruf, public ::testing::WithParamInterface<std::vector<const char*>>
{
protected:
    // Only the history is removed, so the shipped draws are still there for the first start to
    // take.
    ErsterStart() { QFile::remove(k.historienPfad()); }
};

} // namespace

// On the first run with --json, stdout must hold only the JSON object that names the command. The
// notice goes to stderr and carries the number of shipped draws and the short form of the last
// draw's date. The new history file must equal echteHistorie. The second run finds the history in
// place and must print nothing on stderr.
TEST_P(ErsterStart, CreatesTheHistoryFromTheShippedDrawsAndSaysSoOnStderrOnce)
{
    const QVector<TZiehung> echt = echteHistorie();
    const TProzessErgebnis erster = k.starten(mitPfaden(GetParam()) + QStringList{u"--json"_s});
    ASSERT_EQ(erster.status, 0) << erster.fehlerText().toStdString();
    EXPECT_EQ(erster.json()[u"command"_s].toString(), QString::fromUtf8(GetParam().front()))
        << "stdout holds the result alone";
    EXPECT_EQ(erster.fehlerText(),
              u"eurovek-cli: "_s +
                  TMeldungen().Meldung(130).arg(QString::number(echt.size()),
                                                TDatum::kurz(TDatum::nach(echt.constLast().Datum))) +
                  u'\n');
    EXPECT_EQ(TZiehungsDatei(k.historienPfad()).lesen(), echt);

    const TProzessErgebnis zweiter = k.starten(mitPfaden(GetParam()));
    ASSERT_EQ(zweiter.status, 0) << zweiter.fehlerText().toStdString();
    EXPECT_EQ(zweiter.fehlerText(), QString()) << "a second start says nothing";
}

// The export command is in this list as well: it reads the draws too, so it also sets off the
// first-start copy.
INSTANTIATE_TEST_SUITE_P(Befehle, ErsterStart,
                         ::testing::Values(std::vector<const char*>{"stats", "numbers"},
                                           std::vector<const char*>{"tips", "--lucky", "3", "--count", "1"},
                                           std::vector<const char*>{"export", "aus.csv"}));

// startenOhneOrte passes --home and --settings explicitly. A missing Home folder or a missing
// settings file counts as a file error with status 1, not as a usage error with status 2.
TEST_F(Aufruf, AMissingHomeOrSettingsFileIsAFileError)
{
    const TProzessErgebnis ohneHome = k.startenOhneOrte(
        {u"stats"_s, u"numbers"_s, u"--home"_s, k.pfad(u"nirgends"_s), u"--settings"_s, k.einstellungen()});
    EXPECT_EQ(ohneHome.status, 1);
    einzeiligeMeldung(ohneHome, "nirgends: no such folder");

    const TProzessErgebnis ohneEinstellungen =
        k.startenOhneOrte({u"stats"_s, u"numbers"_s, u"--home"_s, k.home(), u"--settings"_s, k.pfad(u"fehlt.reg"_s)});
    EXPECT_EQ(ohneEinstellungen.status, 1);
    einzeiligeMeldung(ohneEinstellungen, "fehlt.reg");
}

// The fixture's own test server stands in for the remote host, so the "update" case makes no
// outside request.
class JsonAusgabe : public Aufruf, public ::testing::WithParamInterface<std::vector<const char*>>
{
protected:
    TTestServer server;
};

// Every command gives one JSON object that names it.
TEST_P(JsonAusgabe, ParsesAsOneObject)
{
    // Writes one settings entry of the form "HostEdit2"="<host>", which points the update command
    // at the local test server.
    k.einstellungenSchreiben({u"\"HostEdit2\"=\""_s + server.host() + u'"'});
    const TProzessErgebnis lauf = k.starten(mitPfaden(GetParam()) + QStringList{u"--json"_s});
    ASSERT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    EXPECT_EQ(lauf.json()[u"command"_s].toString(), QString::fromUtf8(GetParam().front()));
}

INSTANTIATE_TEST_SUITE_P(
    Befehle, JsonAusgabe,
    ::testing::Values(std::vector<const char*>{"stats", "numbers"},
                      std::vector<const char*>{"stats", "tips-distribution", "--tips", "t.zlt"},
                      std::vector<const char*>{"tips", "--lucky", "3", "--count", "1"},
                      std::vector<const char*>{"check", "--tips", "t.zlt"},
                      std::vector<const char*>{"search", "--tips", "t.zlt", "--threshold", "2"},
                      std::vector<const char*>{"analyse", "params", "--from", "2020-01-07", "--lucky", "3"},
                      std::vector<const char*>{"analyse", "draws", "--from", "2020-01-03"},
                      std::vector<const char*>{"update"}, std::vector<const char*>{"import", "neu.csv"},
                      std::vector<const char*>{"export", "aus.csv"}));

// Plain --help must end with status 0 and list each command, all statistic names and the global
// options. "stats --help" and "analyse --help" each show their own command-specific text.
TEST_F(Aufruf, HelpListsTheCommandsAndTheStatistics)
{
    const TProzessErgebnis hilfe = k.startenOhneOrte({u"--help"_s});
    ASSERT_EQ(hilfe.status, 0);
    for (const char* wort :
         {"stats NAME", "tips [--lucky N]", "check --tips", "search --tips FILE.zlt --threshold N",
          "analyse params|draws --from DATE", "Test.rtf in Home", "update", "import FILE.csv", "export FILE.csv",
          "numbers, cross-sums, pairs, triples, quads, overdue-numbers, stars, "
          "overdue-stars, tips-distribution",
          "--home", "--settings", "--json"})
        EXPECT_TRUE(hilfe.text().contains(QString::fromUtf8(wort))) << wort;

    const TProzessErgebnis befehl = k.startenOhneOrte({u"stats"_s, u"--help"_s});
    ASSERT_EQ(befehl.status, 0);
    EXPECT_TRUE(befehl.text().contains(u"--from <DATE>"_s)) << befehl.text().toStdString();

    const TProzessErgebnis analyse = k.startenOhneOrte({u"analyse"_s, u"--help"_s});
    ASSERT_EQ(analyse.status, 0);
    EXPECT_TRUE(analyse.text().contains(u"still written to Test.rtf in Home"_s) &&
                analyse.text().contains(u"nothing is opened"_s))
        << analyse.text().toStdString();
}

// The companion never writes its settings: damaged entries are passed over, and it says so
// without the window's promise of a copy kept at close.
TEST_F(Aufruf, ADamagedSettingsFileIsPassedOverAndLeftAsItIs)
{
    // A valid header and one valid entry, followed by a line of control bytes. The run must still
    // succeed and print one warning that carries the count 1. The file must stay byte for byte the
    // same, and no ".beschaedigt" copy may be created.
    const QByteArray inhalt = "Windows Registry Editor Version 5.00\r\n\r\n"
                              "[HKEY_CURRENT_USER\\SOFTWARE\\Zandvorm\\EuroVek]\r\n"
                              "\"UpDown8\"=dword:00000002\r\n\x01\x02 Unsinn\r\n";
    k.dateiSchreiben(u"EuroVek.reg"_s, inhalt);
    const TProzessErgebnis lauf = k.starten({u"stats"_s, u"numbers"_s});
    EXPECT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    EXPECT_EQ(lauf.fehlerText(),
              u"eurovek-cli: "_s + TMeldungen().Meldung(TStart::MEinstellungenNurGelesen).arg(1) + u'\n');
    // The text after the first '.' in this warning must differ from the text after the first '.'
    // in message 121, so the two wordings cannot be the same.
    EXPECT_NE(TMeldungen().Meldung(TStart::MEinstellungenNurGelesen).section(u'.', 1),
              TMeldungen().Meldung(121).section(u'.', 1))
        << "the window's own wording promises a copy at close";
    QFile datei(k.einstellungen());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), inhalt);
    EXPECT_FALSE(QFile::exists(k.einstellungen() + u".beschaedigt"_s));
}

namespace {

// Restores the saved permissions in its destructor. Because the test ends through this object,
// even after a failed ASSERT or a skip, the temporary folder can still be deleted.
struct TRechteZurueck
{
    QString pfad;
    QFileDevice::Permissions rechte;
    ~TRechteZurueck() { QFile::setPermissions(pfad, rechte); }
};

} // namespace

// A portable copy whose folder became read-only: the companion moves Home to the user's data
// folder and takes the player's draws and tips along once, as the window does.
TEST_F(Aufruf, AReadOnlyProgramFolderHandsItsDrawsToTheDataFolderOnce)
{
    // The shipped draws are turned off, so the copy in the program folder is the only source of
    // draws.
    k.ohneMitgelieferte();
    const QString programm = k.pfad(u"programm/"_s);
    // Copies the history and the tip file into programm/. The move message must later list both
    // names in this order.
    ASSERT_TRUE(QFile::copy(k.historienPfad(), programm + u"ZahlenEU.dat"_s));
    ASSERT_TRUE(QFile::copy(k.pfad(u"t.zlt"_s), programm + u"t.zlt"_s));
    const QFileDevice::Permissions vorher = QFile::permissions(programm);
    // Owner and group keep read and execute rights but lose write rights, so the program folder
    // becomes read-only.
    ASSERT_TRUE(QFile::setPermissions(programm, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                    QFileDevice::ReadGroup | QFileDevice::ExeGroup));
    // Back before the temporary folder is removed, however the test ends.
    const TRechteZurueck zurueck{programm, vorher};
    {
        // If a file can still be created there, as it can for root, the read-only mode has no
        // effect and the test skips.
        QFile probe(programm + u"probe"_s);
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            GTEST_SKIP() << "the folder stays writable for this user (root): the mode does not bite";
        }
    }
    const QString daten = k.pfad(u"data/Zandvorm/EuroVek/"_s);
    const QStringList argumente{u"stats"_s, u"numbers"_s, u"--settings"_s, k.einstellungen()};

    // No --home is given here. The first run must report one move, with its arguments in this
    // order: source folder, data folder, then the list of moved files. The printed statistics must
    // contain message 7 followed by '3', matching the three draws, and the moved history must
    // equal the original.
    const TProzessErgebnis erster = k.startenOhneOrte(argumente);
    ASSERT_EQ(erster.status, 0) << erster.fehlerText().toStdString();
    EXPECT_EQ(erster.fehlerText(),
              u"eurovek-cli: "_s +
                  TMeldungen().Meldung(THistorienStart::MUmzug).arg(programm, daten, u"ZahlenEU.dat, t.zlt"_s) + u'\n');
    EXPECT_TRUE(erster.text().contains(TMeldungen().Meldung(7) + u'3')) << erster.text().toStdString();
    EXPECT_EQ(TZiehungsDatei(daten + u"ZahlenEU.dat"_s).lesen(), TZiehungsDatei(k.historienPfad()).lesen());

    // The second run finds the draws already moved, so it prints no move message but gives the
    // same statistics.
    const TProzessErgebnis zweiter = k.startenOhneOrte(argumente);
    ASSERT_EQ(zweiter.status, 0) << zweiter.fehlerText().toStdString();
    EXPECT_EQ(zweiter.fehlerText(), QString()) << "a second start says nothing";
    EXPECT_TRUE(zweiter.text().contains(TMeldungen().Meldung(7) + u'3')) << zweiter.text().toStdString();
}
