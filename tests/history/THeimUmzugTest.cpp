#include "base/TOrte.h"
#include "history/THistorienStart.h"
#include "history/TZiehungsDatei.h"
#include "kern/TKern.h"
#include "kern/TStart.h"
#include "referenz/TBauOrte.h"
#include "referenz/TTestKern.h"
#include "referenz/TTestPorts.h"
#include "shell/TSpeicherImSpeicher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

using TDateien = std::map<QString, QByteArray>;

QByteArray historienBytes(const QVector<TZiehung>& ziehungen)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.path() + u"/h.dat"_s;
    TZiehungsDatei(pfad).neuSchreiben(ziehungen);
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
    return datei.readAll();
}

const QVector<TZiehung> Eigene = {ziehung(QDate(2015, 3, 6), {1, 2, 3, 4, 5}, 1, 2),
                                  ziehung(QDate(2015, 3, 10), {6, 7, 8, 9, 10}, 3, 4)};

void schreiben(const QString& ordner, const TDateien& dateien)
{
    for (const auto& [name, inhalt] : dateien) {
        QFile datei(ordner + name);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly)) << name.toStdString();
        datei.write(inhalt);
    }
}

QByteArray inhalt(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// An environment variable set for one test and put back after it.
struct TUmgebung
{
    TUmgebung(const char* name, const QByteArray& wert)
        : name(name), vorher(qgetenv(name)), gesetzt(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, wert);
    }
    ~TUmgebung()
    {
        if (gesetzt)
            qputenv(name, vorher);
        else
            qunsetenv(name);
    }
    const char* name;
    QByteArray vorher;
    bool gesetzt;
};

struct TRechteZurueck
{
    QString pfad;
    QFileDevice::Permissions rechte;
    ~TRechteZurueck() { QFile::setPermissions(pfad, rechte); }
};

// One start of either program over these places: what it told the player.
QStringList starten(const TOrte& orte)
{
    TTestPorts fakes;
    TSpeicherImSpeicher speicher;
    TKern kern(orte);
    kern.setPorts(fakes.ports());
    kern.setSpeicher(&speicher);
    kern.start().FormCreate();
    EXPECT_TRUE(fakes.dialoge.fehlerTexte.isEmpty()) << fakes.dialoge.fehlerTexte.join(u'|').toStdString();
    return fakes.dialoge.meldungen;
}

// The program's folder that Home moved away from and the new Home, both temporary; the
// shipped draws are those of the build.
class Umzug
{
public:
    explicit Umzug(bool installiert)
    {
        m_orte.programmOrdner = alt();
        m_orte.Home = neu();
        m_orte.datenOrdner = {QStringLiteral(EUROVEK_BIN) + u'/'};
        m_orte.installiert = installiert;
        m_orte.altesHome = alt();
        QDir().mkpath(alt());
        QDir().mkpath(neu());
    }

    const TOrte& orte() const { return m_orte; }
    QString alt() const { return m_ordner.path() + u"/programm/"_s; }
    QString neu() const { return m_ordner.path() + u"/daten/"_s; }

    QStringList starten() { return ::starten(m_orte); }

    QString hinweis(const QStringList& namen) const
    {
        return TMeldungen()
            .Meldung(THistorienStart::MUmzug)
            .arg(QDir::toNativeSeparators(alt()), QDir::toNativeSeparators(neu()), namen.join(u", "_s));
    }

private:
    QTemporaryDir m_ordner;
    TOrte m_orte;
};

struct TUmzugFall
{
    const char* name;
    bool installiert;
    TDateien alt;        // in the program's folder
    TDateien neu;        // in the new Home before the start
    QStringList kopiert; // in the order the hint names them; empty: no hint
    bool mitgeliefert;   // the very first start took the shipped draws
};

class HeimUmzug : public ::testing::TestWithParam<TUmzugFall>
{};

} // namespace

TEST_P(HeimUmzug, ThePlayersFilesComeAlongOnceAndNothingInHomeIsReplaced)
{
    const TUmzugFall& fall = GetParam();
    Umzug u(fall.installiert);
    schreiben(u.alt(), fall.alt);
    schreiben(u.neu(), fall.neu);

    const QStringList erste = u.starten();

    QStringList erwartet;
    if (!fall.kopiert.isEmpty())
        erwartet.append(u.hinweis(fall.kopiert));
    ASSERT_EQ(erste.mid(0, erwartet.size()), erwartet) << erste.join(u'|').toStdString();
    EXPECT_EQ(erste.size() - erwartet.size(), fall.mitgeliefert ? 1 : 0)
        << "after the copy only a very first start speaks of the shipped draws: " << erste.join(u'|').toStdString();
    for (const QString& name : fall.kopiert) {
        EXPECT_EQ(inhalt(u.neu() + name), fall.alt.at(name)) << name.toStdString();
        EXPECT_TRUE(QFileInfo(u.neu() + name).isWritable()) << name.toStdString();
    }
    for (const auto& [name, vorher] : fall.neu)
        EXPECT_EQ(inhalt(u.neu() + name), vorher) << name.toStdString() << " in Home is never replaced";
    for (const auto& [name, vorher] : fall.alt) {
        EXPECT_EQ(inhalt(u.alt() + name), vorher) << name.toStdString() << " in the program's folder stays";
        // The history may be there all the same: converted, or made from the shipped draws.
        if (!fall.kopiert.contains(name) && !fall.neu.count(name)) {
            EXPECT_TRUE(!QFileInfo::exists(u.neu() + name) || inhalt(u.neu() + name) != vorher)
                << name.toStdString() << " is not copied";
        }
    }
    if (fall.kopiert.contains(u"ZahlenEU.dat"_s)) {
        EXPECT_EQ(TZiehungsDatei(u.neu() + u"ZahlenEU.dat"_s).lesen(), Eigene);
    }

    EXPECT_EQ(u.starten(), QStringList()) << "a second start says nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Ordner, HeimUmzug,
    ::testing::Values(
        // A portable copy made read-only: history, tips, value lists and the player's prize
        // table move; the shipped draws never take the history's place.
        TUmzugFall{"PortablerOrdner",
                   false,
                   {{u"ZahlenEU.dat"_s, historienBytes(Eigene)},
                    {u"b.zlt"_s, "1,2,3,4,5,1,2\r\n"},
                    {u"a.zlt"_s, "6,7,8,9,10,3,4\r\n"},
                    {u"wahl.zlw"_s, "1\r\n"},
                    {u"Gewinnquoten.csv"_s, "date\n"},
                    {u"Tipp.txt"_s, "Liste"}},
                   {},
                   {u"ZahlenEU.dat"_s, u"a.zlt"_s, u"b.zlt"_s, u"wahl.zlw"_s, u"Gewinnquoten.csv"_s},
                   false},
        // Home already has a history: nothing at all is taken, not even the tips.
        TUmzugFall{"HomeHatSchonZiehungen",
                   false,
                   {{u"ZahlenEU.dat"_s, historienBytes(Eigene)}, {u"a.zlt"_s, "1,2,3,4,5,1,2\r\n"}},
                   {{u"ZahlenEU.dat"_s, historienBytes({Eigene.first()})}},
                   {},
                   false},
        // Only a legacy file in Home is a history as well.
        TUmzugFall{"HomeHatDieAlteDatei",
                   false,
                   {{u"ZahlenEU.dat"_s, historienBytes(Eigene)}},
                   {{u"Zahlen.dat"_s, QByteArray(32, '\0')}},
                   {},
                   false},
        // A tip file of the same name already in Home stays as it is; the rest comes.
        TUmzugFall{"GleichnamigeTippdateiBleibt",
                   false,
                   {{u"ZahlenEU.dat"_s, historienBytes(Eigene)}, {u"a.zlt"_s, "1,2,3,4,5,1,2\r\n"}},
                   {{u"a.zlt"_s, "11,12,13,14,15,5,6\r\n"}},
                   {u"ZahlenEU.dat"_s},
                   false},
        // The legacy file moves and is converted in Home, as it would have been beside the program.
        TUmzugFall{"NurDieAlteDatei", false, {{u"Zahlen.dat"_s, QByteArray(32, '\0')}}, {}, {u"Zahlen.dat"_s}, false},
        // Tips without a history: they come, and the very first start still takes the shipped draws.
        TUmzugFall{"NurTippdateien", false, {{u"a.zlt"_s, "1,2,3,4,5,1,2\r\n"}}, {}, {u"a.zlt"_s}, true},
        TUmzugFall{"LeererProgrammordner", false, {}, {}, {}, true},
        // An installed bin/ is no folder of the player's: tips or an empty file there are not theirs.
        TUmzugFall{"InstalliertNurTippdateien", true, {{u"a.zlt"_s, "1,2,3,4,5,1,2\r\n"}}, {}, {}, true},
        TUmzugFall{"InstalliertLeereDatei", true, {{u"ZahlenEU.dat"_s, QByteArray()}}, {}, {}, true},
        // ... unless it really holds a history (installed over a portable copy).
        TUmzugFall{"InstalliertMitZiehungen",
                   true,
                   {{u"ZahlenEU.dat"_s, historienBytes(Eigene)}, {u"a.zlt"_s, "1,2,3,4,5,1,2\r\n"}},
                   {},
                   {u"ZahlenEU.dat"_s, u"a.zlt"_s},
                   false}),
    [](const ::testing::TestParamInfo<TUmzugFall>& info) { return std::string(info.param.name); });

// The whole way from a portable folder made read-only: Home moves to the user's data folder
// and the first start there takes the draws along instead of the shipped ones.
TEST(THeimUmzug, AReadOnlyPortableFolderHandsItsDrawsToTheDataFolder)
{
    QTemporaryDir wurzel;
    // The tests' data folder lies below HOME: a fresh one, so no other test's history is there.
    const TUmgebung heim("HOME", (wurzel.path() + u"/heim"_s).toUtf8());
    const QString programm = wurzel.path() + u"/programm/"_s;
    QDir().mkpath(programm);
    schreiben(programm, {{u"ZahlenEU.dat"_s, historienBytes(Eigene)}, {u"a.zlt"_s, "1,2,3,4,5,1,2\r\n"}});
    const TRechteZurueck zurueck{programm, QFile::permissions(programm)};
    ASSERT_TRUE(QFile::setPermissions(programm, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    {
        QFile probe(programm + u"probe"_s);
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            GTEST_SKIP() << "the folder stays writable for this user (root): the mode does not bite";
        }
    }

    const TOrte orte = TOrte::bestimmen(programm);
    ASSERT_TRUE(orte.Home.startsWith(wurzel.path() + u"/heim/"_s)) << orte.Home.toStdString();
    ASSERT_EQ(orte.altesHome, programm);
    EXPECT_EQ(
        starten(orte),
        QStringList{TMeldungen().Meldung(THistorienStart::MUmzug).arg(programm, orte.Home, u"ZahlenEU.dat, a.zlt"_s)});
    EXPECT_EQ(TZiehungsDatei(orte.Home + u"ZahlenEU.dat"_s).lesen(), Eigene);
    EXPECT_EQ(starten(TOrte::bestimmen(programm)), QStringList()) << "a second start says nothing";
}

// A history that cannot be read where it lies: the player is told, and the shipped draws do
// not take its place; once it can be read, the next start brings it over.
TEST(THeimUmzug, AHistoryThatCannotBeCopiedIsReportedAndTheShippedDrawsWait)
{
    Umzug u(false);
    schreiben(u.alt(), {{u"ZahlenEU.dat"_s, historienBytes(Eigene)}, {u"a.zlt"_s, "1,2,3,4,5,1,2\r\n"}});
    const QString alt = u.alt() + u"ZahlenEU.dat"_s;
    const TRechteZurueck zurueck{alt, QFile::permissions(alt)};
    ASSERT_TRUE(QFile::setPermissions(alt, {}));
    {
        QFile probe(alt);
        if (probe.open(QIODevice::ReadOnly))
            GTEST_SKIP() << "the file stays readable for this user (root): the mode does not bite";
    }

    TTestPorts fakes;
    TSpeicherImSpeicher speicher;
    {
        TKern kern(u.orte());
        kern.setPorts(fakes.ports());
        kern.setSpeicher(&speicher);
        kern.start().FormCreate();
    }
    ASSERT_EQ(fakes.dialoge.fehlerTexte.size(), 1);
    EXPECT_TRUE(fakes.dialoge.fehlerTexte.first().startsWith(QDir::toNativeSeparators(alt)))
        << fakes.dialoge.fehlerTexte.first().toStdString();
    EXPECT_EQ(fakes.dialoge.meldungen, QStringList{u.hinweis({u"a.zlt"_s})});
    EXPECT_FALSE(QFileInfo::exists(u.neu() + u"ZahlenEU.dat"_s)) << "no shipped draws in its place";

    QFile::setPermissions(alt, zurueck.rechte);
    EXPECT_EQ(u.starten(), QStringList{u.hinweis({u"ZahlenEU.dat"_s})});
    EXPECT_EQ(TZiehungsDatei(u.neu() + u"ZahlenEU.dat"_s).lesen(), Eigene);
}
