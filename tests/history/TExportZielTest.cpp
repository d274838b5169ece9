#include "base/TFehler.h"
#include "history/TCsvAustausch.h"
#include "history/TZiehungsAustausch.h"
#include "history/TZiehungsDatei.h"
#include "referenz/TTestKern.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray inhalt(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

void schreiben(const QString& pfad, const QByteArray& text)
{
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly)) << pfad.toStdString();
    datei.write(text);
}

// A target of an export: how it is made in Home (returns the path handed to the export),
// and which message refuses it (0: it is written).
struct TZielFall
{
    const char* name;
    std::function<QString(const QString& home)> anlegen;
    int meldung;
};

void PrintTo(const TZielFall& f, std::ostream* os)
{
    *os << f.name;
}

const QList<TZielFall> Faelle = {
    {"ANewFile", [](const QString& h) -> QString { return h + u"neu.csv"_s; }, 0},
    {"ARegularFile",
     [](const QString& h) -> QString {
         schreiben(h + u"alt.csv"_s, "alt");
         return h + u"alt.csv"_s;
     },
     0},
    {"ANamedPipe",
     [](const QString& h) -> QString {
         EXPECT_EQ(::mkfifo(QFile::encodeName(h + u"rohr"_s).constData(), 0644), 0);
         return h + u"rohr"_s;
     },
     160},
    {"ALinkToACharacterDevice",
     [](const QString& h) -> QString {
         QFile::link(u"/dev/null"_s, h + u"mynull"_s);
         return h + u"mynull"_s;
     },
     160},
    {"AFolder",
     [](const QString& h) -> QString {
         QDir(h).mkdir(u"ordner"_s);
         return h + u"ordner"_s;
     },
     160},
    {"ALinkToNothing",
     [](const QString& h) -> QString {
         QFile::link(h + u"nirgends/x.csv"_s, h + u"leer.csv"_s);
         return h + u"leer.csv"_s;
     },
     160},
    {"TheHistory", [](const QString& h) -> QString { return h + u"ZahlenEU.dat"_s; }, 161},
    {"TheHistoryByAnotherWay", [](const QString& h) -> QString { return h + u"Tipps/../ZahlenEU.dat"_s; }, 161},
    {"ALinkToTheHistory",
     [](const QString& h) -> QString {
         QFile::link(h + u"ZahlenEU.dat"_s, h + u"verweis.csv"_s);
         return h + u"verweis.csv"_s;
     },
     161},
    {"TheKeptDamagedHistory", [](const QString& h) -> QString { return h + u"ZahlenEU.dat.beschaedigt"_s; }, 161},
    {"TheLegacyHistory", [](const QString& h) -> QString { return h + u"Zahlen.dat"_s; }, 161},
    {"TheTipList",
     [](const QString& h) -> QString {
         schreiben(h + u"Tipp.txt"_s, "Tipps");
         return h + u"Tipp.txt"_s;
     },
     161},
    {"TheImportedPrizeTable",
     [](const QString& h) -> QString {
         schreiben(h + u"Gewinnquoten.csv"_s, "date,5+2\n");
         return h + u"Gewinnquoten.csv"_s;
     },
     161},
    {"ATipFile",
     [](const QString& h) -> QString {
         schreiben(h + u"Tipps/20160412.zlt"_s, "1 2 3 4 5 1 2");
         return h + u"Tipps/20160412.zlt"_s;
     },
     161},
};

class ExportZiel : public ::testing::TestWithParam<TZielFall>
{};

} // namespace

// An export writes a new or a regular file and nothing else: never a device or a pipe
// (which it would replace by a file), never the history or another file of the program.
TEST_P(ExportZiel, OnlyANewOrARegularFileThatIsNotTheProgramsOwnIsWritten)
{
    TTestKern t;
    const QString home = t.home();
    QDir(home).mkdir(u"Tipps"_s);
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2)});
    const QByteArray historie = inhalt(t.kern().zahlenPfad());
    const QString ziel = GetParam().anlegen(home);
    const QFileInfo vorher(ziel);

    if (GetParam().meldung == 0) {
        EXPECT_EQ(TCsvAustausch::exportieren(t.kern().historie(), ziel, home), 1);
        EXPECT_EQ(inhalt(ziel), "date,n1,n2,n3,n4,n5,s1,s2\n2016-04-08,1,2,3,4,5,1,2\n");
        return;
    }
    try {
        TCsvAustausch::exportieren(t.kern().historie(), ziel, home);
        ADD_FAILURE() << "the export wrote " << ziel.toStdString();
    } catch (const TFehler& fehler) {
        EXPECT_EQ(fehler.text(), t.kern().Meldung(GetParam().meldung).arg(QDir::toNativeSeparators(ziel)));
    }
    const QFileInfo danach(ziel);
    EXPECT_EQ(danach.exists(), vorher.exists());
    EXPECT_EQ(danach.isFile(), vorher.isFile()) << "the target changed its kind";
    EXPECT_EQ(danach.isSymLink(), vorher.isSymLink());
    EXPECT_EQ(inhalt(t.kern().zahlenPfad()), historie);
}

INSTANTIATE_TEST_SUITE_P(TCsvAustausch, ExportZiel, ::testing::ValuesIn(Faelle),
                         [](const ::testing::TestParamInfo<TZielFall>& info) { return std::string(info.param.name); });

// A real device node, where the test may make one (root only): the export leaves it a device.
TEST(TCsvAustausch, AnExportToADeviceNodeLeavesTheDevice)
{
    TTestKern t;
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2)});
    const QString geraet = t.home() + u"mynull"_s;
    if (::mknod(QFile::encodeName(geraet).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "no device node can be made here (not root)";
    EXPECT_THROW(TCsvAustausch::exportieren(t.kern().historie(), geraet, t.home()), TFehler);
    struct stat info
    {};
    ASSERT_EQ(::lstat(QFile::encodeName(geraet).constData(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

// The window's export button refuses the history as its target, shows why, and the
// statistics still see every draw.
TEST(TZiehungsAustausch, TheExportButtonRefusesTheHistoryAndSaysWhy)
{
    TTestKern t;
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2)});
    const QByteArray historie = inhalt(t.kern().zahlenPfad());
    t.fakes().dialoge.dateien.enqueue(t.kern().zahlenPfad());
    EXPECT_FALSE(t.kern().ausfuehren([&] { t.kern().austausch().BitBtn21Click(); }));
    ASSERT_EQ(t.fakes().dialoge.fehlerTexte.size(), 1);
    EXPECT_EQ(t.fakes().dialoge.fehlerTexte.constFirst(),
              t.kern().Meldung(161).arg(QDir::toNativeSeparators(t.kern().zahlenPfad())));
    EXPECT_EQ(inhalt(t.kern().zahlenPfad()), historie);
    EXPECT_EQ(t.kern().historie().ziehungen().size(), 1);
}
