#include "history/THistorienStart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>

using namespace Qt::StringLiterals;

namespace {

struct TRestFall
{
    const char* name;
    bool entfernt;
};

class HistorienRest : public ::testing::TestWithParam<TRestFall>
{};

// Which names beside the history a start removes: only what an atomic write of the history
// or of its backup leaves when killed before the rename.
TEST_P(HistorienRest, IsRemovedOnlyWhenAnAtomicWriteOfTheHistoryLeftIt)
{
    EXPECT_EQ(THistorienStart::istRest(QString::fromUtf8(GetParam().name), u"ZahlenEU.dat"_s), GetParam().entfernt);
}

INSTANTIATE_TEST_SUITE_P(
    Namen, HistorienRest,
    ::testing::Values(TRestFall{"ZahlenEU.dat.aBcDeF", true}, TRestFall{"ZahlenEU.dat.QxwRtZ", true},
                      TRestFall{"ZahlenEU.dat.abcdeF", true}, TRestFall{"ZahlenEU.dat.beschaedigt.kLmNoP", true},
                      TRestFall{"ZahlenEU.dat.beschaedigt.2.kLmNoP", true},
                      // The player's and the program's own files.
                      TRestFall{"ZahlenEU.dat", false}, TRestFall{"ZahlenEU.dat.beschaedigt", false},
                      TRestFall{"ZahlenEU.dat.beschaedigt.2", false}, TRestFall{"ZahlenEU.dat.lock", false},
                      TRestFall{"Zahlen.dat", false},
                      // Six letters shaped like a word: a copy the player named.
                      TRestFall{"ZahlenEU.dat.backup", false}, TRestFall{"ZahlenEU.dat.BACKUP", false},
                      TRestFall{"ZahlenEU.dat.Sicher", false},
                      // Not Qt's form: five or seven characters, a digit, another ending.
                      TRestFall{"ZahlenEU.dat.aBcDe", false}, TRestFall{"ZahlenEU.dat.aBcDeFg", false},
                      TRestFall{"ZahlenEU.dat.aB3DeF", false}, TRestFall{"ZahlenEU.dat.aBcDeF.csv", false},
                      TRestFall{"ZahlenEU.dat.aBcDe-", false}, TRestFall{"ZahlenEUxdat.aBcDeF", false},
                      TRestFall{"zahleneu.dat.aBcDeF", false}, TRestFall{"xZahlenEU.dat.aBcDeF", false},
                      // Files that are written without the history's lock keep their leftovers.
                      TRestFall{"Gewinnquoten.csv.aBcDeF", false}, TRestFall{"Tipp.txt.aBcDeF", false},
                      TRestFall{"Test.rtf.aBcDeF", false}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// Only regular files go: a folder or a link of such a name stays, and so does what it points to.
TEST(THistorienStart, RemovesOnlyRegularFilesBesideTheHistory)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QDir home(ordner.path());
    const auto anlegen = [&](const QString& name) {
        QFile datei(home.filePath(name));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly)) << name.toStdString();
        datei.write("x");
    };
    for (const QString& name : {u"ZahlenEU.dat"_s, u"ZahlenEU.dat.aBcDeF"_s, u"ZahlenEU.dat.beschaedigt"_s,
                                u"ZahlenEU.dat.beschaedigt.QwErTy"_s, u"ZahlenEU.dat.backup"_s, u"Ziel"_s})
        anlegen(name);
    ASSERT_TRUE(home.mkdir(u"ZahlenEU.dat.oRdNeR"_s));
    ASSERT_TRUE(QFile::link(home.filePath(u"Ziel"_s), home.filePath(u"ZahlenEU.dat.vErWeI"_s)));

    const QStringList entfernt = THistorienStart::resteEntfernen(home.filePath(u"ZahlenEU.dat"_s));
    EXPECT_EQ(entfernt, (QStringList{u"ZahlenEU.dat.aBcDeF"_s, u"ZahlenEU.dat.beschaedigt.QwErTy"_s}));
    EXPECT_EQ(home.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{u"ZahlenEU.dat"_s, u"ZahlenEU.dat.backup"_s, u"ZahlenEU.dat.beschaedigt"_s,
                           u"ZahlenEU.dat.oRdNeR"_s, u"ZahlenEU.dat.vErWeI"_s, u"Ziel"_s}));
}

} // namespace
