#include "TKonsolenProzess.h"

#include "support/TTestKern.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray lesen(const QString& pfad)
{
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return datei.readAll();
}

class AustauschBefehl : public ::testing::Test
{
protected:
    TKonsolenProzess k;
    const QString echteCsv = datenPfad(u"euromillions.csv"_s);
};

} // namespace

TEST_F(AustauschBefehl, ImportOfTheRealHistoryIntoAnEmptyFolderThenExportReproducesTheFile)
{
    ASSERT_FALSE(QFileInfo::exists(k.historienPfad()));
    const TProzessErgebnis import = k.starten({u"import"_s, echteCsv});
    ASSERT_EQ(import.status, 0) << import.fehlerText().toStdString();
    EXPECT_EQ(import.zeilen(), QStringList{u"1980 Ziehungen hinzugefügt, 0 ersetzt, 0 unverändert, 0 abgelehnt."_s});

    const QString ziel = k.pfad(u"export.csv"_s);
    const TProzessErgebnis export_ = k.starten({u"export"_s, ziel});
    ASSERT_EQ(export_.status, 0) << export_.fehlerText().toStdString();
    EXPECT_EQ(export_.zeilen(), QStringList{u"1980 Ziehungen exportiert."_s});
    EXPECT_TRUE(lesen(ziel) == lesen(echteCsv)) << "the export differs from the imported file";
}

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

TEST_F(AustauschBefehl, AHeaderWithoutTheNeededColumnsFailsTheImport)
{
    const QString csv = k.dateiSchreiben(u"kopf.csv"_s, "date,n1,n2,n3,n4,n5,s1\n2020-01-03,1,2,3,4,5,1\n");
    const TProzessErgebnis lauf = k.starten({u"import"_s, csv});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_TRUE(lauf.fehlerText().contains(u"Die Kopfzeile nennt nicht alle Spalten"_s))
        << lauf.fehlerText().toStdString();
}
