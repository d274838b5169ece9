#include "shell/TOrte.h"

#include <QDir>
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
    EXPECT_EQ(orte.mitgeliefert(u"land/EuroVek.txt"_s), programm + u"/land/EuroVek.txt"_s)
        << "nothing found anywhere: the place beside the program";
    QStandardPaths::setTestModeEnabled(false);
}
