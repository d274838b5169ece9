#include "TKonsolenProzess.h"

#include "base/TMeldungen.h"
#include "history/THistorienStart.h"
#include "referenz/TTestKern.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray lesen(const QString& pfad)
{
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return datei.readAll();
}

class StartSchritt : public ::testing::Test
{
protected:
    StartSchritt()
    {
        k.historieSchreiben({ziehung(QDate(2020, 1, 3), {1, 2, 3, 4, 5}, 1, 2),
                             ziehung(QDate(2020, 1, 7), {10, 20, 30, 40, 50}, 3, 4)});
    }
    TKonsolenProzess k;
};

} // namespace

// A read-only history with a trailing fragment: each reading command gives its result and
// succeeds; the fragment stays and is named once, as a hint.
TEST_F(StartSchritt, AReadOnlyHistoryWithAFragmentIsReadWithoutFailing)
{
    QFile datei(k.historienPfad());
    ASSERT_TRUE(datei.open(QIODevice::Append));
    datei.write("\x07\x07\x07\x07\x07");
    datei.close();
    ASSERT_TRUE(datei.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    if (datei.open(QIODevice::ReadWrite))
        GTEST_SKIP() << "this user writes a file of mode 0444 (root)";
    const QByteArray vorher = lesen(k.historienPfad());
    const QString hinweis = TMeldungen().Meldung(THistorienStart::MeldungFragmentBleibt).arg(5);

    for (const QStringList& befehl : {QStringList{u"stats"_s, u"numbers"_s, u"--from"_s, u"2020-01-01"_s},
                                      QStringList{u"export"_s, k.pfad(u"aus.csv"_s)}}) {
        const TProzessErgebnis lauf = k.starten(befehl);
        EXPECT_EQ(lauf.status, 0) << befehl.first().toStdString() << ": " << lauf.fehlerText().toStdString();
        EXPECT_FALSE(lauf.aus.isEmpty()) << befehl.first().toStdString();
        EXPECT_EQ(lauf.fehlerText().count(hinweis), 1) << lauf.fehlerText().toStdString();
        EXPECT_FALSE(lauf.fehlerText().contains(u"ermission"_s)) << lauf.fehlerText().toStdString();
    }
    EXPECT_EQ(lesen(k.pfad(u"aus.csv"_s)), QByteArray("date,n1,n2,n3,n4,n5,s1,s2\n"
                                                      "2020-01-03,1,2,3,4,5,1,2\n"
                                                      "2020-01-07,10,20,30,40,50,3,4\n"));
    EXPECT_EQ(lesen(k.historienPfad()), vorher);
}

// What a killed history write left in Home goes when the companion starts; the player's
// backup of a similar name stays.
TEST_F(StartSchritt, LeftoversOfAKilledHistoryWriteGoAtTheStart)
{
    const QString rest = k.historienPfad() + u".RtZuIo"_s;
    const QString kopie = k.historienPfad() + u".backup"_s;
    for (const QString& pfad : {rest, kopie}) {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(lesen(k.historienPfad()));
    }
    const TProzessErgebnis lauf = k.starten({u"stats"_s, u"numbers"_s, u"--from"_s, u"2020-01-01"_s});
    ASSERT_EQ(lauf.status, 0) << lauf.fehlerText().toStdString();
    EXPECT_FALSE(QFileInfo::exists(rest));
    EXPECT_TRUE(QFileInfo::exists(kopie));
}
