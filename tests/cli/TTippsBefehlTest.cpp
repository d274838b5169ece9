#include "TKonsolenProzess.h"

#include "base/TMeldungen.h"
#include "referenz/TTestKern.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The rows of a JSON result, each as its seven cells joined by commas.
QStringList reihen(const QJsonObject& json)
{
    QStringList aus;
    for (const QJsonValue& reihe : json[u"rows"_s].toArray()) {
        QStringList zellen;
        for (const QJsonValue& zelle : reihe[u"cells"_s].toArray())
            zellen.append(zelle.toString());
        aus.append(zellen.join(u','));
    }
    return aus;
}

int gefuellt(const QStringList& reihen)
{
    int n = 0;
    for (const QString& r : reihen) {
        if (r == u",,,,,,"_s)
            continue;
        EXPECT_FALSE(r.contains(u",,"_s) || r.startsWith(u',') || r.endsWith(u',')) << r.toStdString();
        ++n;
    }
    return n;
}

class TippsBefehl : public ::testing::Test
{
protected:
    TippsBefehl() { k.historieSchreiben(echteHistorie()); }

    TProzessErgebnis tipps(const QStringList& mehr)
    {
        return k.starten(QStringList{u"tips"_s, u"--date"_s, u"2026-09-12"_s, u"--json"_s} + mehr);
    }

    TKonsolenProzess k;
};

} // namespace

TEST_F(TippsBefehl, TheSameLuckyNumberGivesTheSameRows)
{
    const TProzessErgebnis erster = tipps({u"--lucky"_s, u"42"_s});
    ASSERT_EQ(erster.status, 0) << erster.fehlerText().toStdString();
    const TProzessErgebnis zweiter = tipps({u"--lucky"_s, u"42"_s});
    ASSERT_EQ(zweiter.status, 0) << zweiter.fehlerText().toStdString();

    const QStringList rows = reihen(erster.json());
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(gefuellt(rows), 6) << "the form's tip count when the settings name none";
    EXPECT_EQ(reihen(zweiter.json()), rows);
    EXPECT_EQ(erster.json()[u"attempts"_s].toInt(), zweiter.json()[u"attempts"_s].toInt());
    EXPECT_GT(erster.json()[u"attempts"_s].toInt(), 0);
    EXPECT_EQ(erster.json()[u"status"_s].toString(), u"Tipps wurden neu berechnet"_s);

    EXPECT_NE(reihen(tipps({u"--lucky"_s, u"43"_s}).json()), rows) << "the lucky number must seed the run";
}

TEST_F(TippsBefehl, TextShowsTheRowsAsCellsThenStatusAndAttempts)
{
    const TProzessErgebnis json = tipps({u"--lucky"_s, u"42"_s, u"--count"_s, u"2"_s});
    const TProzessErgebnis text =
        k.starten({u"tips"_s, u"--date"_s, u"2026-09-12"_s, u"--lucky"_s, u"42"_s, u"--count"_s, u"2"_s});
    ASSERT_EQ(text.status, 0) << text.fehlerText().toStdString();
    const QStringList zeilen = text.zeilen();
    ASSERT_EQ(zeilen.size(), 15) << text.text().toStdString();

    const QJsonArray zellen = json.json()[u"rows"_s][0][u"cells"_s].toArray();
    QString erste = u"row  1:"_s;
    for (int s = 0; s < 7; ++s)
        erste += (s == 5 ? u"  "_s : u" "_s) + zellen[s].toString().rightJustified(2);
    EXPECT_TRUE(zeilen[0].startsWith(erste)) << zeilen[0].toStdString() << " / " << erste.toStdString();
    EXPECT_EQ(zeilen[2], u"row  3:"_s + QString(22, u' ') + u"  sum   0"_s) << "empty cells stay empty";
    EXPECT_EQ(zeilen[12], u"lucky number: 42"_s);
    EXPECT_EQ(zeilen[13], u"status: Tipps wurden neu berechnet"_s);
    EXPECT_EQ(zeilen[14], u"attempts: "_s + QString::number(json.json()[u"attempts"_s].toInt()) + u" of 50000"_s);
}

TEST_F(TippsBefehl, OptionsComeFromTheSettingsFileAndTheInspectionIsSkippedWithAWarning)
{
    k.einstellungenSchreiben({u"\"UpDown8\"=dword:00000002"_s, u"\"Chekcbox20\"=dword:00000001"_s});
    const TProzessErgebnis lauf = tipps({u"--lucky"_s, u"5"_s});
    ASSERT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    EXPECT_EQ(gefuellt(reihen(lauf.json())), 2);
    EXPECT_TRUE(lauf.fehlerText().startsWith(u"eurovek-cli: warning: "_s)) << lauf.fehlerText().toStdString();
    EXPECT_EQ(lauf.fehlerText().count(u'\n'), 1);

    EXPECT_EQ(gefuellt(reihen(tipps({u"--lucky"_s, u"5"_s, u"--count"_s, u"3"_s}).json())), 3)
        << "--count overrides the stored tip count";
}

TEST_F(TippsBefehl, TheSettingsStoreIsNeverWritten)
{
    const QByteArray vorher = [&] {
        QFile f(k.einstellungen());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }();
    const QDateTime geaendert = QFileInfo(k.einstellungen()).lastModified();
    ASSERT_EQ(tipps({u"--lucky"_s, u"1"_s, u"--count"_s, u"1"_s}).status, 0);
    QFile nachher(k.einstellungen());
    ASSERT_TRUE(nachher.open(QIODevice::ReadOnly));
    EXPECT_EQ(nachher.readAll(), vorher);
    EXPECT_EQ(QFileInfo(k.einstellungen()).lastModified(), geaendert);

    // Without --settings the user's store is read, and a missing one is not created.
    const TProzessErgebnis ohne = k.startenOhneOrte(
        {u"tips"_s, u"--home"_s, k.home(), u"--date"_s, u"2026-09-12"_s, u"--lucky"_s, u"1"_s, u"--count"_s, u"1"_s});
    ASSERT_EQ(ohne.status, 0) << ohne.fehlerText().toStdString();
    EXPECT_FALSE(QFileInfo::exists(k.pfad(u"config/Zandvorm/EuroVek.reg"_s)));
}

TEST_F(TippsBefehl, AHistoryWithoutDrawsStopsWithItsWordAndStatusOne)
{
    k.historieSchreiben({});
    const TProzessErgebnis lauf = tipps({u"--lucky"_s, u"42"_s});
    EXPECT_EQ(lauf.status, 1);
    const QString grund = TMeldungen().Meldung(133);
    EXPECT_EQ(lauf.fehlerText(), u"eurovek-cli: "_s + grund + u'\n');
    EXPECT_EQ(lauf.json()[u"status"_s].toString(), grund);
    EXPECT_EQ(gefuellt(reihen(lauf.json())), 0) << "no row is made up";
}

TEST_F(TippsBefehl, AStartAfterTheEndDateStopsWithTheWindowItSearched)
{
    // The chart page starts its window on 2 January 2015; the run ends on 5 January 2010.
    k.einstellungenSchreiben({u"\"DateTimePicker2\"=hex:00,00,00,00,c0,82,e4,40"_s});
    const TProzessErgebnis lauf =
        k.starten({u"tips"_s, u"--date"_s, u"2010-01-05"_s, u"--lucky"_s, u"42"_s, u"--json"_s});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_EQ(lauf.fehlerText(),
              u"eurovek-cli: "_s + TMeldungen().Meldung(134).arg(u"02.01.2015"_s, u"08.01.2010"_s) + u'\n');
    EXPECT_EQ(gefuellt(reihen(lauf.json())), 0);
}
