#include "base/TOrte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TOrte, AWritableProgramFolderIsHomeAndTheProbeLeavesNothing)
{
    QTemporaryDir ordner;
    const TOrte orte = TOrte::bestimmen(ordner.path());
    EXPECT_EQ(orte.Home, ordner.path() + u'/');
    EXPECT_EQ(orte.datenOrdner.first(), orte.Home);
    EXPECT_EQ(orte.altesHome, QString());
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

// The rule is a real write test, so a folder that cannot be written for any reason (here:
// one that is gone; permissions would not stop root) moves Home to the user's data folder,
// while shipped files are still looked up beside the program first.
TEST(TOrte, AProgramFolderThatCannotBeWrittenMovesHomeToTheUsersDataFolder)
{
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir ordner;
    const QString programm = ordner.path() + u"/nicht/da"_s;
    const TOrte orte = TOrte::bestimmen(programm);
    EXPECT_NE(orte.Home, programm + u'/');
    EXPECT_TRUE(QFileInfo(orte.Home).isDir());
    EXPECT_TRUE(QFileInfo(orte.Home).isWritable());
    EXPECT_EQ(orte.datenOrdner.first(), programm + u'/');
    EXPECT_EQ(orte.altesHome, programm + u'/') << "the player's files there are looked for once";
    EXPECT_EQ(orte.mitgeliefert(u"land/EuroVek.txt"_s), programm + u"/land/EuroVek.txt"_s)
        << "nothing found anywhere: the place beside the program";
    QStandardPaths::setTestModeEnabled(false);
}

// A layout on disk under a temporary root, the program in "bin": which folder becomes Home
// and where the language file and the shipped draws are found (paths relative to the root).
struct TAnlage
{
    const char* name;
    std::vector<const char*> dateien; // files to create; "bin/" alone only makes the folder
    bool homeBeimProgramm;            // false: the user's data folder
    bool installiert;                 // the installed layout
    const char* landDatei;            // where land/EuroVek.txt is found, or belongs
    const char* ziehungen;            // where data/euromillions.csv is found, or belongs
};

class TOrteAnlage : public ::testing::TestWithParam<TAnlage>
{
protected:
    void SetUp() override { QStandardPaths::setTestModeEnabled(true); }
    void TearDown() override { QStandardPaths::setTestModeEnabled(false); }
};

TEST_P(TOrteAnlage, HomeAndShippedFilesFollowTheLayout)
{
    const TAnlage& a = GetParam();
    QTemporaryDir wurzel;
    const QString basis = wurzel.path() + u'/';
    for (const char* datei : a.dateien) {
        const QString pfad = basis + QString::fromUtf8(datei);
        QDir().mkpath(QFileInfo(pfad).path());
        if (!pfad.endsWith(u'/')) {
            QFile f(pfad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    const QString programm = basis + u"bin"_s;
    const QString benutzer = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/';

    const TOrte orte = TOrte::bestimmen(programm);

    EXPECT_EQ(orte.Home, a.homeBeimProgramm ? programm + u'/' : benutzer);
    EXPECT_EQ(orte.installiert, a.installiert);
    EXPECT_EQ(orte.altesHome, a.homeBeimProgramm ? QString() : programm + u'/');
    EXPECT_TRUE(QFileInfo(orte.Home).isDir());
    EXPECT_EQ(orte.mitgeliefert(u"land/EuroVek.txt"_s), basis + QString::fromUtf8(a.landDatei));
    EXPECT_EQ(orte.mitgeliefert(u"data/euromillions.csv"_s), basis + QString::fromUtf8(a.ziehungen));
    if (!a.homeBeimProgramm) {
        EXPECT_FALSE(orte.datenOrdner.contains(orte.Home)) << "the player's own folder holds no shipped files";
    }
    EXPECT_TRUE(QDir(programm).entryList({u".eurovek-probe*"_s}, QDir::Hidden | QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Anlagen, TOrteAnlage,
    ::testing::Values(
        // The build tree: everything beside the program, and it stays so.
        TAnlage{"Portabel",
                {"bin/land/EuroVek.txt", "bin/data/euromillions.csv"},
                true,
                false,
                "bin/land/EuroVek.txt",
                "bin/data/euromillions.csv"},
        // cmake --install into a prefix the user can write (~/.local, a staging folder):
        // the player's files still go to the per-user folder, never into bin/.
        TAnlage{"Installiert",
                {"bin/", "share/eurovek/land/EuroVek.txt", "share/eurovek/data/euromillions.csv"},
                false,
                true,
                "share/eurovek/land/EuroVek.txt",
                "share/eurovek/data/euromillions.csv"},
        // A portable copy that happens to sit beside an installed data folder stays portable;
        // what it lacks comes from the installed folder.
        TAnlage{"PortabelNebenInstallation",
                {"bin/land/EuroVek.txt", "share/eurovek/land/EuroVek.txt", "share/eurovek/data/euromillions.csv"},
                true,
                false,
                "bin/land/EuroVek.txt",
                "share/eurovek/data/euromillions.csv"},
        // The program alone: a portable install whose files are missing.
        TAnlage{"NurDasProgramm", {"bin/"}, true, false, "bin/land/EuroVek.txt", "bin/data/euromillions.csv"},
        // An installed program whose data folder lost its files: a missing file is named
        // where it belongs, not beside the program.
        TAnlage{"InstalliertOhneDateien",
                {"bin/", "share/eurovek/"},
                false,
                true,
                "share/eurovek/land/EuroVek.txt",
                "share/eurovek/data/euromillions.csv"}),
    [](const ::testing::TestParamInfo<TAnlage>& info) { return std::string(info.param.name); });
