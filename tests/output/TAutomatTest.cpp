#include "output/TAutomat.h"
#include "base/TDatum.h"
#include "platform/TQtHttp.h"
#include "referenz/TTestKern.h"
#include "shell/TSchluessel.h"
#include "support/TDateiGrenze.h"
#include "support/TFakeAutomat.h"
#include "support/TTestServer.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QDate Mittwoch(2016, 4, 13);
// The current draw: Friday 8 April 2016, so the tip file is named a week later.
const QDate Ziehung(2016, 4, 8);
const QString TippName = u"20160415.zlt"_s;

void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the script dialog was shown.
struct TGezeigt
{
    QString skript, zahl1, text1, zahl2, text2, ordner, endung;
    QStringList liste;
};

class Automat : public ::testing::Test
{
public:
    Automat()
    {
        t.fakes().uhr.zeit = QDateTime(Mittwoch, QTime(10, 0));
        t.kern().optionen().setDateTimePicker(1, TDatum::aus(Ziehung));
        skript = t.home() + u"Script/Beispiel.zks"_s;
        schreiben(skript, lesen(t.kern().orte().mitgeliefert(u"Script/Beispiel.zks"_s)));
        // The user keeps what is shown, with the script chosen and the numbers typed.
        t.fakes().scriptDialog.beimZeigen = [this](TScriptWahl& w) {
            gezeigt = {w.LabeledEdit1, w.ZAHL1, w.TEXT1, w.ZAHL2, w.TEXT2, w.ordner, w.endung, w.liste};
            w.LabeledEdit1 = skript;
            w.ZAHL1 = u"3"_s;
            w.TEXT1 = u"ich \"selbst\""_s;
            w.ZAHL2 = u"12"_s;
            w.TEXT2 = u"geh eim"_s;
            return antwort;
        };
    }

    // The automat installed where its key of the current user says.
    void installiert()
    {
        automat = std::make_unique<TFakeAutomat>(t.home() + u"Vexrobot"_s);
        pfadSetzen(TAutomat::Schluessel, t.home() + u"Vexrobot"_s);
    }
    void pfadSetzen(const QString& schluessel, const QString& ordner)
    {
        TSchluessel(t.speicher(), schluessel + u"\\Settings"_s).schreibeString(u"Path"_s, ordner);
    }
    void reihe(int r, const QStringList& zellen)
    {
        for (int s = 0; s < 7; ++s)
            t.kern().schein().setZelle(r, s, zellen.value(s));
    }
    bool abgeben()
    {
        return t.kern().ausfuehren([this] { t.kern().automat().OnlineTippClick(); });
    }
    QString tippDatei() const { return t.home() + u"Tipps/"_s + TippName; }
    QString gefuellt() const { return t.home() + u"Tipps/20160413.zks"_s; }
    std::optional<QString> gespeichert(const QString& name)
    {
        return TSchluessel(t.speicher(), TAutomat::Schluessel).leseString(name);
    }

    TTestKern t;
    QString skript;
    std::unique_ptr<TFakeAutomat> automat;
    TGezeigt gezeigt;
    bool antwort = true;
};

TEST_F(Automat, WritesTheTipFileOfTheSheetAWeekAfterTheCurrentDraw)
{
    installiert();
    schreiben(tippDatei(), "alter Inhalt\r\n");
    reihe(1, {u"3"_s, u"17"_s, u"22"_s, u"41"_s, u"48"_s, u"2"_s, u"9"_s});
    reihe(2, {u"5"_s, u"12"_s});
    reihe(3, {{}, u"8"_s, u"9"_s, u"10"_s, u"11"_s, u"12"_s, u"1"_s, u"2"_s}); // no N1: not saved
    reihe(5, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"50"_s, u"11"_s, u"12"_s});
    antwort = false;
    ASSERT_TRUE(abgeben());
    EXPECT_EQ(lesen(tippDatei()), "3,17,22,41,48,2,9\r\n5,12,,,,,\r\n1,2,3,4,50,11,12\r\n");

    const TAbgabe& a = t.kern().automat().abgabe();
    EXPECT_EQ(a.dateiname, tippDatei());
    EXPECT_EQ(a.Tipps, t.kern().optionen().UpDown(8));
    EXPECT_EQ(a.RadioGroup1, 1);
    EXPECT_EQ(a.RadioGroup1Items.value(1), u"Click-Script"_s);
    EXPECT_FALSE(a.CheckBox1);
    EXPECT_EQ(t.kern().felder().Onlinewahl, 1);
}

TEST_F(Automat, TheShippedSampleHoldsEveryMarker)
{
    const QString text = QString::fromUtf8(lesen(t.kern().orte().mitgeliefert(u"Script/Beispiel.zks"_s)));
    QStringList marken{u"[DAUER]"_s, u"[FR]"_s, u"[DI]"_s, u"[DIFR]"_s, u"[MELDUNGFERTIG]"_s, u"[TIPPDATEI]"_s};
    for (int c = 1; c <= 12; ++c) {
        for (int k = 1; k <= 5; ++k)
            marken.append(u"[Z%1_%2]"_s.arg(k).arg(c));
        marken.append(u"[S1_%1]"_s.arg(c));
        marken.append(u"[S2_%1]"_s.arg(c));
    }
    for (const QString& marke : marken)
        EXPECT_TRUE(text.contains(marke)) << marke.toStdString();
}

TEST_F(Automat, FillsTheSavedRowsInTheirOrderAndEmptiesTheRest)
{
    installiert();
    reihe(1, {u"3"_s, u"17"_s, u"22"_s, u"41"_s, u"48"_s, u"2"_s, u"9"_s});
    reihe(2, {u"5"_s, u"12"_s});
    reihe(5, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"50"_s, u"11"_s, u"12"_s});
    ASSERT_TRUE(abgeben());

    QString erwartet = u"; Zandvorms Click-Script - Beispiel fuer die Abgabe der EuroVek-Tipps\r\n"
                       "; EuroVek ersetzt vor dem Start alle Marken in eckigen Klammern.\r\n"
                       "; Befehle: MELDUNG text, DATEI name, WAHL feld JA|NEIN, TIPP n z1 z2 z3 z4 z5 STERNE s1 s2\r\n"
                       "DATEI "_s +
                       tippDatei() +
                       u"\r\n"
                       "WAHL Dauerspiel NEIN\r\n"
                       "WAHL Dienstag NEIN\r\n"
                       "WAHL Freitag JA\r\n"
                       "WAHL Dienstag+Freitag NEIN\r\n"
                       "TIPP 1 3 17 22 41 48 STERNE 2 9\r\n"
                       "TIPP 2 5 12    STERNE  \r\n"
                       "TIPP 3 1 2 3 4 50 STERNE 11 12\r\n"_s;
    for (int c = 4; c <= 12; ++c)
        erwartet += u"TIPP %1      STERNE  \r\n"_s.arg(c);
    erwartet += u"MELDUNG Ready to Play\r\n"_s;
    EXPECT_EQ(QString::fromUtf8(lesen(gefuellt())).toStdString(), erwartet.toStdString());
    EXPECT_EQ(t.kern().automat().abgabe().Memo1.join(u"\r\n"_s) + u"\r\n"_s, erwartet);
}

TEST_F(Automat, AScriptWithoutMarkersIsHandedOverUnchanged)
{
    installiert();
    reihe(1, {u"3"_s, u"17"_s, u"22"_s, u"41"_s, u"48"_s, u"2"_s, u"9"_s});
    const QByteArray ohne = "KLICK 120 40\r\nWARTE 2\r\nTIPPE Z1_1 [z1_1] (DI)\r\n";
    schreiben(skript, ohne);
    ASSERT_TRUE(abgeben());
    EXPECT_EQ(lesen(gefuellt()), ohne);
    EXPECT_EQ(t.fakes().shell.gestartet.size(), 1);
}

TEST_F(Automat, StartsTheAutomatWithTheFilledScriptAndTheFourParametersAsTheyStand)
{
    installiert();
    ASSERT_TRUE(abgeben());
    ASSERT_EQ(t.fakes().shell.gestartet.size(), 1);
    const auto& [programm, argumente] = t.fakes().shell.gestartet.at(0);
    EXPECT_EQ(programm, automat->programm());
    EXPECT_EQ(argumente, (QStringList{u"START"_s, gefuellt(), u"3"_s, u"ich \"selbst\""_s, u"12"_s, u"geh eim"_s}));
    EXPECT_TRUE(t.fakes().shell.geoeffnet.isEmpty());
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.isEmpty());
}

TEST_F(Automat, KeepsTheChoiceAndTheNumbersInItsKeyButLoginsInTheKeyring)
{
    installiert();
    ASSERT_TRUE(abgeben());
    EXPECT_EQ(gespeichert(u"EuroLottoScript"_s), skript);
    EXPECT_EQ(gespeichert(u"EuroLottoZahl1"_s), u"3"_s);
    EXPECT_EQ(gespeichert(u"EuroLottoZahl2"_s), u"12"_s);
    EXPECT_EQ(gespeichert(u"EuroLottoText1"_s), std::nullopt);
    EXPECT_EQ(gespeichert(u"EuroLottoText2"_s), std::nullopt);
    EXPECT_EQ(t.fakes().geheimnisse.werte.value(u"EuroLottoText1"_s), u"ich \"selbst\""_s);
    EXPECT_EQ(t.fakes().geheimnisse.werte.value(u"EuroLottoText2"_s), u"geh eim"_s);

    // The next hand-over shows them again.
    ASSERT_TRUE(abgeben());
    EXPECT_EQ(gezeigt.skript, skript);
    EXPECT_EQ(gezeigt.zahl1, u"3"_s);
    EXPECT_EQ(gezeigt.text1, u"ich \"selbst\""_s);
    EXPECT_EQ(gezeigt.zahl2, u"12"_s);
    EXPECT_EQ(gezeigt.text2, u"geh eim"_s);
    EXPECT_EQ(gezeigt.ordner, t.home() + u"Script"_s);
    EXPECT_EQ(gezeigt.endung, u"ZKS"_s);
    EXPECT_EQ(gezeigt.liste, QStringList{skript});
}

TEST_F(Automat, APlainLoginOfAnOlderVersionMovesIntoTheKeyring)
{
    installiert();
    TSchluessel alt(t.speicher(), TAutomat::Schluessel);
    alt.schreibeString(u"EuroLottoText1"_s, u"alter Login"_s);
    alt.schreibeString(u"EuroLottoText2"_s, u"altes Passwort"_s);
    t.fakes().scriptDialog.beimZeigen = [this](TScriptWahl& w) {
        gezeigt.text1 = w.TEXT1;
        gezeigt.text2 = w.TEXT2;
        w.LabeledEdit1 = skript;
        return true;
    };
    ASSERT_TRUE(abgeben());
    EXPECT_EQ(gezeigt.text1, u"alter Login"_s);
    EXPECT_EQ(gezeigt.text2, u"altes Passwort"_s);
    EXPECT_EQ(t.fakes().geheimnisse.werte.value(u"EuroLottoText2"_s), u"altes Passwort"_s);
    EXPECT_EQ(gespeichert(u"EuroLottoText1"_s), QString());
    EXPECT_EQ(gespeichert(u"EuroLottoText2"_s), QString()) << "no password left in the clear";
}

TEST_F(Automat, WithoutAKeyringTheLoginsAreKeptNowhereAndTheStatusBarSaysSo)
{
    installiert();
    t.fakes().geheimnisse.verfuegbar = false;
    ASSERT_TRUE(abgeben());
    EXPECT_EQ(gespeichert(u"EuroLottoText1"_s), std::nullopt);
    EXPECT_EQ(gespeichert(u"EuroLottoText2"_s), std::nullopt);
    EXPECT_EQ(t.kern().status().panel(1), t.kern().Meldung(104));
    EXPECT_FALSE(t.kern().Meldung(104).isEmpty());
    ASSERT_EQ(t.fakes().shell.gestartet.size(), 1) << "the hand-over itself goes on";
    EXPECT_EQ(t.fakes().shell.gestartet.at(0).second.at(5), u"geh eim"_s);

    ASSERT_TRUE(abgeben());
    EXPECT_EQ(gezeigt.text1, QString()) << "typed again next time";
    EXPECT_EQ(gezeigt.text2, QString());
}

TEST_F(Automat, ACancelledDialogStoresWritesAndStartsNothing)
{
    installiert();
    t.kern().optionen().setText(u"ScriptHostEdit"_s, u"dienst.example"_s);
    reihe(1, {u"3"_s, u"17"_s, u"22"_s, u"41"_s, u"48"_s, u"2"_s, u"9"_s});
    antwort = false;
    ASSERT_TRUE(abgeben());
    EXPECT_EQ(t.fakes().scriptDialog.gezeigt, 1);
    EXPECT_TRUE(t.speicher().namen(TAutomat::Schluessel).isEmpty());
    EXPECT_TRUE(t.fakes().geheimnisse.werte.isEmpty());
    EXPECT_TRUE(t.fakes().http.adressen.isEmpty()) << "the script is refreshed on OK only";
    EXPECT_TRUE(t.fakes().shell.gestartet.isEmpty());
    EXPECT_EQ(QDir(t.home() + u"Tipps"_s).entryList(QDir::Files), QStringList{TippName});
    EXPECT_EQ(lesen(tippDatei()), "3,17,22,41,48,2,9\r\n");
}

TEST_F(Automat, EmptyNumbersAreStoredAndHandedOverAsZero)
{
    installiert();
    t.fakes().scriptDialog.beimZeigen = [this](TScriptWahl& w) {
        w.LabeledEdit1 = skript;
        w.ZAHL1.clear();
        w.ZAHL2.clear();
        return true;
    };
    ASSERT_TRUE(abgeben());
    EXPECT_EQ(gespeichert(u"EuroLottoZahl1"_s), u"0"_s);
    EXPECT_EQ(gespeichert(u"EuroLottoZahl2"_s), u"0"_s);
    ASSERT_EQ(t.fakes().shell.gestartet.size(), 1);
    EXPECT_EQ(t.fakes().shell.gestartet.at(0).second.at(2), u"0"_s);
    EXPECT_EQ(t.fakes().shell.gestartet.at(0).second.at(4), u"0"_s);
}

TEST_F(Automat, AMissingScriptEndsQuietlyAfterTheChoiceIsStored)
{
    installiert();
    const QString fehlt = t.home() + u"Script/fehlt.zks"_s;
    t.fakes().scriptDialog.beimZeigen = [fehlt](TScriptWahl& w) {
        w.LabeledEdit1 = fehlt;
        return true;
    };
    ASSERT_TRUE(abgeben());
    EXPECT_EQ(gespeichert(u"EuroLottoScript"_s), fehlt);
    EXPECT_TRUE(t.fakes().shell.gestartet.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(gefuellt()));
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.isEmpty());
    EXPECT_TRUE(t.fakes().dialoge.fragen.isEmpty());
}

struct TTagFall
{
    QDate heute;
    const char* erwartet; // [DI] [FR] [DIFR] [DAUER]
};

class AutomatTage : public Automat, public ::testing::WithParamInterface<TTagFall>
{};

TEST_P(AutomatTage, TheDrawDayFlagsFollowToday)
{
    installiert();
    t.fakes().uhr.zeit = QDateTime(GetParam().heute, QTime(23, 59));
    schreiben(skript, "[DI] [FR] [DIFR] [DAUER]\r\n");
    ASSERT_TRUE(abgeben());
    const QString name = TDatum::kompakt(GetParam().heute) + u".zks"_s;
    EXPECT_EQ(lesen(t.home() + u"Tipps/"_s + name), QByteArray(GetParam().erwartet) + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Wochentage, AutomatTage,
                         ::testing::Values(TTagFall{QDate(2016, 4, 16), "JA NEIN NEIN NEIN"},   // Saturday
                                           TTagFall{QDate(2016, 4, 17), "JA NEIN NEIN NEIN"},   // Sunday
                                           TTagFall{QDate(2016, 4, 18), "JA NEIN NEIN NEIN"},   // Monday
                                           TTagFall{QDate(2016, 4, 12), "NEIN JA NEIN NEIN"},   // Tuesday
                                           TTagFall{QDate(2016, 4, 13), "NEIN JA NEIN NEIN"},   // Wednesday
                                           TTagFall{QDate(2016, 4, 14), "NEIN JA NEIN NEIN"},   // Thursday
                                           TTagFall{QDate(2016, 4, 15), "NEIN JA NEIN NEIN"})); // Friday

TEST_F(Automat, TheLocalMachinesKeyComesBeforeTheUsers)
{
    TFakeAutomat maschine(t.home() + u"Maschine"_s);
    TFakeAutomat benutzer(t.home() + u"Benutzer"_s);
    pfadSetzen(TAutomat::MaschinenSchluessel, t.home() + u"Maschine/"_s);
    pfadSetzen(TAutomat::Schluessel, t.home() + u"Benutzer"_s);
    ASSERT_TRUE(abgeben());
    ASSERT_EQ(t.fakes().shell.gestartet.size(), 1);
    EXPECT_EQ(t.fakes().shell.gestartet.at(0).first, maschine.programm());
}

struct TFehltFall
{
    const char* name;
    std::function<void(Automat&)> vorbereiten;
};

class AutomatFehlt : public Automat, public ::testing::WithParamInterface<TFehltFall>
{};

// On Windows the installer is offered; elsewhere it could not run, and the player learns
// where the automat is looked for instead.
TEST_P(AutomatFehlt, LeadsToTheInstallQuestionOrWhereTheAutomatIsLookedFor)
{
    GetParam().vorbereiten(*this);
    t.fakes().dialoge.antworten.enqueue(true);
    ASSERT_TRUE(abgeben());
#ifdef Q_OS_WIN
    EXPECT_EQ(t.fakes().dialoge.fragen, QStringList{u"Zandvorms Vex-Automat installieren?"_s});
    EXPECT_EQ(t.fakes().shell.geoeffnet, QStringList{u"https://www.zandvorm.example/dateien/vexautop.exe"_s});
#else
    EXPECT_TRUE(t.fakes().dialoge.fragen.isEmpty());
    EXPECT_TRUE(t.fakes().shell.geoeffnet.isEmpty()) << "no Windows installer on this system";
    const QString wo = t.kern().Meldung(144).arg(
        TAutomat::Programm, TAutomat::Schluessel + u"\\Settings"_s,
        QDir::toNativeSeparators(TAutomat::geschwister(t.kern().orte().programmOrdner, false)));
    EXPECT_EQ(t.fakes().dialoge.meldungen, QStringList{wo});
    EXPECT_TRUE(wo.contains(u"vexauto"_s));
#endif
    EXPECT_TRUE(t.fakes().shell.gestartet.isEmpty());
    EXPECT_EQ(t.fakes().scriptDialog.gezeigt, 0);
    EXPECT_TRUE(QFileInfo::exists(tippDatei()));
    EXPECT_EQ(t.kern().felder().Onlinewahl, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AutomatFehlt,
    ::testing::Values(
        TFehltFall{"NoKeyAndNoSiblingFolder", [](Automat&) {}},
        TFehltFall{"KeyWithoutPath",
                   [](Automat& a) { a.t.speicher().schluesselAnlegen(TAutomat::MaschinenSchluessel); }},
        TFehltFall{"PathWithoutTheProgram", [](Automat& a) { a.pfadSetzen(TAutomat::Schluessel, a.t.home()); }},
        TFehltFall{"ProgramNotExecutable",
                   [](Automat& a) {
                       a.installiert();
                       QFile(a.automat->programm()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                   }}),
    [](const ::testing::TestParamInfo<TFehltFall>& info) { return std::string(info.param.name); });

#ifdef Q_OS_WIN
TEST_F(Automat, NoToTheInstallQuestionEndsTheHandOver)
{
    t.fakes().dialoge.antworten.enqueue(false);
    ASSERT_TRUE(abgeben());
    EXPECT_EQ(t.fakes().dialoge.fragen.size(), 1);
    EXPECT_TRUE(t.fakes().shell.geoeffnet.isEmpty());
    EXPECT_TRUE(t.fakes().shell.gestartet.isEmpty());
}
#endif

struct TGeschwisterFall
{
    QString programmOrdner;
    bool grossSchreibung;
    QString ordner; // of the automat
};

class Geschwister : public ::testing::TestWithParam<TGeschwisterFall>
{};

TEST_P(Geschwister, CutsAfterTheFolderNamedZandvorm)
{
    EXPECT_EQ(TAutomat::geschwister(GetParam().programmOrdner, GetParam().grossSchreibung).toStdString(),
              QString(GetParam().ordner + u"Vexauto/"_s + TAutomat::GeschwisterProgramm).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Ordner, Geschwister,
                         ::testing::Values(TGeschwisterFall{u"C:/Programme/Zandvorm/EuroVek/"_s, true,
                                                            u"C:/PROGRAMME/ZANDVORM/"_s},
                                           TGeschwisterFall{u"/opt/zandVorm/EuroVek/"_s, false, u"/opt/zandVorm/"_s},
                                           TGeschwisterFall{u"/opt/Zandvormer/EuroVek/"_s, false, u"/opt/Zandvorme"_s},
                                           TGeschwisterFall{u"/a/Zandvorm/b/ZANDVORM/c/"_s, false, u"/a/Zandvorm/"_s},
                                           TGeschwisterFall{u"/home/ich/EuroVek/"_s, false, u"/home/ich/EuroVek/"_s}));

TEST(AutomatGeschwister, IsFoundBesideTheProgramsFolderInItsOwnCase)
{
    QTemporaryDir wurzel;
    ASSERT_TRUE(wurzel.isValid());
    const QString basis = wurzel.path() + u"/Apps/zandVorm/"_s;
    TOrte orte;
    orte.programmOrdner = basis + u"EuroVek/"_s;
    orte.Home = orte.programmOrdner;
    orte.datenOrdner = {orte.programmOrdner};
    QDir().mkpath(orte.programmOrdner);
    TFakeAutomat automat(basis + u"Vexauto"_s);

    TTestPorts fakes;
    TSpeicherImSpeicher speicher;
    TKern kern(orte);
    kern.setPorts(fakes.ports());
    kern.setSpeicher(&speicher);
    EXPECT_EQ(kern.automat().finden(), automat.programm());
    // The same folder upper-cased does not exist on this file system.
    EXPECT_FALSE(QFileInfo::exists(TAutomat::geschwister(orte.programmOrdner, true)));

    // The hand-over creates the automat's key of the user (without a folder); the next
    // hand-over still finds the automat beside the program.
    fakes.scriptDialog.beimZeigen = [](TScriptWahl&) { return false; };
    for (int mal = 1; mal <= 2; ++mal) {
        ASSERT_TRUE(kern.ausfuehren([&kern] { kern.automat().OnlineTippClick(); }));
        EXPECT_EQ(fakes.scriptDialog.gezeigt, mal);
        EXPECT_TRUE(fakes.dialoge.fragen.isEmpty()) << "no install question at hand-over " << mal;
    }
    EXPECT_TRUE(speicher.schluesselExistiert(TAutomat::Schluessel));
}

TEST_F(Automat, ATipFileThatCannotBeWrittenEndsTheHandOver)
{
    installiert();
    reihe(1, {u"3"_s, u"17"_s, u"22"_s, u"41"_s, u"48"_s, u"2"_s, u"9"_s});
    {
        TDateiGrenze voll(0);
        EXPECT_FALSE(abgeben());
    }
    ASSERT_EQ(t.fakes().dialoge.fehlerTexte.size(), 1);
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.at(0).contains(TippName));
    EXPECT_EQ(t.fakes().scriptDialog.gezeigt, 0);
    EXPECT_TRUE(t.fakes().shell.gestartet.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(tippDatei()));

    // A file where the folder should be.
    QDir(t.home() + u"Tipps"_s).removeRecursively();
    schreiben(t.home() + u"Tipps"_s, "kein Ordner");
    EXPECT_FALSE(abgeben());
    ASSERT_EQ(t.fakes().dialoge.fehlerTexte.size(), 2);
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.at(1).contains(u"Tipps"_s));
    EXPECT_TRUE(t.fakes().shell.gestartet.isEmpty());
}

TEST_F(Automat, OkRefreshesTheScriptFromTheServiceBeforeItIsFilled)
{
    installiert();
    TTestServer server(true);
    TQtHttp http({TTestZertifikat::einmal().zertifikat});
    TPorts ports = t.fakes().ports();
    ports.http = &http;
    t.kern().setPorts(ports);
    t.kern().optionen().setText(u"ScriptHostEdit"_s, server.host());
    server.beantworter = [](const TServerAnfrage&) {
        const QDateTime morgen = QDateTime::currentDateTimeUtc().addDays(1);
        return TServerAntwort{
            200,
            "OK",
            "NEU [MELDUNGFERTIG]\r\n",
            {{"Last-Modified", QLocale::c().toString(morgen, u"ddd, dd MMM yyyy hh:mm:ss 'GMT'"_s).toLatin1()}}};
    };
    ASSERT_TRUE(abgeben());
    ASSERT_EQ(server.anfragen.size(), 1);
    EXPECT_EQ(server.anfragen[0].pfad, "/scripts/Beispiel.zks.txt");
    EXPECT_EQ(lesen(skript), "NEU [MELDUNGFERTIG]\r\n");
    EXPECT_EQ(lesen(gefuellt()), "NEU Ready to Play\r\n");
}

} // namespace
