#include "TKonsolenProzess.h"

#include "base/TMeldungen.h"
#include "history/TZiehungsDatei.h"
#include "referenz/TTestKern.h"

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

// The real history with the first record's date set to NaN (bytes 00 00 00 00 00 00 F8 7F).
class Beschaedigt : public ::testing::Test
{
protected:
    Beschaedigt()
    {
        k.historieSchreiben(echteHistorie());
        QFile datei(k.historienPfad());
        EXPECT_TRUE(datei.open(QIODevice::ReadWrite));
        datei.write(QByteArray::fromHex("000000000000F87F"));
        datei.close();
        vorher = lesen(k.historienPfad());
    }

    TKonsolenProzess k;
    QByteArray vorher;
    const QString echteCsv = datenPfad(u"euromillions.csv"_s);
    const QString schaden = u"1 von 1980 Einträgen in "_s + QDir::toNativeSeparators(k.historienPfad()) +
                            u" sind beschädigt: Eintrag 1 (Datum ist keine Zahl)."_s;
};

} // namespace

// An import into a damaged history takes nothing (it used to replace the first draw and
// lose the 13 February 2004); after the repair the same import brings that draw back.
TEST_F(Beschaedigt, AnImportIsRefusedUntilTheRepairThenRestoresTheLostDraw)
{
    const TProzessErgebnis abgelehnt = k.starten({u"import"_s, echteCsv});
    EXPECT_EQ(abgelehnt.status, 1);
    EXPECT_EQ(abgelehnt.fehlerText(), u"eurovek-cli: "_s + schaden + u' ' + TMeldungen().Meldung(172) + u'\n');
    EXPECT_EQ(lesen(k.historienPfad()), vorher);

    const TProzessErgebnis reparatur = k.starten({u"repair"_s});
    ASSERT_EQ(reparatur.status, 0) << reparatur.fehlerText().toStdString();
    const QString kopie = k.historienPfad() + u".beschaedigt"_s;
    EXPECT_EQ(reparatur.zeilen(),
              QStringList{TMeldungen().Meldung(171).arg(1979).arg(1).arg(QDir::toNativeSeparators(kopie))});
    EXPECT_EQ(lesen(kopie), vorher);
    EXPECT_EQ(TZiehungsDatei(k.historienPfad()).lesen(), echteHistorie().mid(1));

    const TProzessErgebnis import = k.starten({u"import"_s, echteCsv});
    ASSERT_EQ(import.status, 0) << import.fehlerText().toStdString();
    EXPECT_EQ(import.zeilen(), QStringList{u"1 Ziehungen hinzugefügt, 0 ersetzt, 1979 unverändert, 0 abgelehnt."_s});
    EXPECT_EQ(TZiehungsDatei(k.historienPfad()).lesen(), echteHistorie());
    EXPECT_TRUE(import.fehler.isEmpty()) << "a sound history gives no warning";
}

// Every command that reads the history warns on stderr, passes the damaged record over
// and still gives its result.
class LesenderBefehl : public Beschaedigt, public ::testing::WithParamInterface<const char*>
{};

TEST_P(LesenderBefehl, WarnsAndPassesTheDamagedRecordOver)
{
    QStringList argumente = QString::fromLatin1(GetParam()).split(u' ');
    argumente.replaceInStrings(u"AUS"_s, k.pfad(u"aus.csv"_s));
    const TProzessErgebnis lauf = k.starten(argumente);
    EXPECT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    EXPECT_EQ(lauf.fehlerText(), u"eurovek-cli: warning: "_s + schaden + u' ' + TMeldungen().Meldung(172) + u'\n');
    EXPECT_EQ(lesen(k.historienPfad()), vorher);
}

INSTANTIATE_TEST_SUITE_P(Beschaedigt, LesenderBefehl,
                         ::testing::Values("stats numbers", "export AUS", "analyse draws --from 2026-06-02"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return QString::fromLatin1(info.param).section(u' ', 0, 0).toStdString();
                         });

// What the export of a damaged history wrote is a file that an import takes whole.
TEST_F(Beschaedigt, TheExportWritesOnlyWhatAnImportTakes)
{
    ASSERT_EQ(k.starten({u"export"_s, k.pfad(u"aus.csv"_s)}).status, 0);
    TKonsolenProzess neu;
    neu.historieSchreiben({});
    const TProzessErgebnis import = neu.starten({u"import"_s, k.pfad(u"aus.csv"_s)});
    EXPECT_EQ(import.status, 0);
    EXPECT_EQ(import.zeilen(), QStringList{u"1979 Ziehungen hinzugefügt, 0 ersetzt, 0 unverändert, 0 abgelehnt."_s});
}

TEST(ReparaturBefehl, ASoundHistoryIsLeftAsItIs)
{
    TKonsolenProzess k;
    k.historieSchreiben(echteHistorie());
    const QByteArray vorher = lesen(k.historienPfad());
    const TProzessErgebnis lauf = k.starten({u"repair"_s});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.zeilen(), QStringList{TMeldungen().Meldung(173)});
    EXPECT_EQ(lesen(k.historienPfad()), vorher);
    EXPECT_FALSE(QFile::exists(k.historienPfad() + u".beschaedigt"_s));
}
