/*
 * Checks the 32-byte draw record and the history file built from it. alsBytes and ausBytes
 * round-trip a TZiehung. TZiehungsDatei reads only whole records, appends at a record boundary,
 * converts a file of 16-byte legacy records once, and rewrites so that a failed write leaves the
 * old file in place. Each fixture test works in its own QTemporaryDir, so no test sees another
 * test's files.
 */
#include "history/TZiehungsDatei.h"
#include "base/TDatum.h"
#include "base/TFehler.h"
#include "referenz/TTestKern.h"
#include "support/TDateiGrenze.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Uses EXPECT_TRUE rather than ASSERT_TRUE because gtest's ASSERT macros only compile in functions
// returning void.
QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// ASSERT_TRUE is allowed here since the function returns void, but on failure it leaves only this
// helper and the calling test carries on.
void schreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(TZiehung, RecordLayoutIsByteExact)
{
    TZiehung z = ziehung(QDate(2016, 4, 8), {16, 29, 32, 36, 41}, 7, 9);
    z.Spiel77[1] = 1;
    z.Spiel77[7] = 7;
    z.Super6[1] = 2;
    z.Super6[6] = 6;
    const QByteArray b = z.alsBytes();
    // The 32 bytes split as the checks below show: 8 for the date as a double, then blocks of 8, 7
    // and 6 bytes, and 3 trailing zero bytes.
    ASSERT_EQ(b.size(), 32);
    // 8 April 2016 is day 42468; as a little-endian double.
    const double tage = 42468.0;
    QByteArray datum(8, '\0');
    memcpy(datum.data(), &tage, 8);
    EXPECT_EQ(b.left(8), datum);
    EXPECT_EQ(b.mid(8, 8), QByteArray::fromHex("10 1d 20 24 29 00 07 09"));
    // Spiel77[1] and Spiel77[7] land on the first and last byte of this 7-byte block, and
    // Super6[1] and Super6[6] land likewise on the 6-byte block below.
    EXPECT_EQ(b.mid(16, 7), QByteArray::fromHex("01 00 00 00 00 00 07"));
    EXPECT_EQ(b.mid(23, 6), QByteArray::fromHex("02 00 00 00 00 06"));
    EXPECT_EQ(b.mid(29, 3), QByteArray(3, '\0'));
    EXPECT_EQ(TZiehung::ausBytes(b.constData()), z);
    EXPECT_EQ(TDatum::aus(QDate(2016, 4, 8)), tage);
}

TEST(TZiehung, SlotSixIsCarriedAlong)
{
    TZiehung z = ziehung(QDate(2010, 1, 1), {1, 2, 3, 4, 5}, 1, 2);
    // None of the values passed to ziehung fill index 6, yet a byte placed there must survive the
    // round trip.
    z.Zahlen[6] = 77;
    EXPECT_EQ(TZiehung::ausBytes(z.alsBytes().constData()).Zahlen[6], 77);
}

class TZiehungsDateiTest : public ::testing::Test
{
protected:
    QTemporaryDir ordner;
    QString pfad(const QString& name) const { return ordner.path() + u'/' + name; }
};

TEST_F(TZiehungsDateiTest, TrailingFragmentIsIgnored)
{
    QByteArray bytes = ziehung(QDate(2004, 2, 13), {16, 29, 32, 36, 41}, 7, 9).alsBytes() +
                       ziehung(QDate(2004, 2, 20), {7, 13, 39, 47, 50}, 2, 5).alsBytes() + QByteArray(1, 'x');
    // Two 32-byte records plus one stray byte make 65 bytes, of which lesen keeps the first 64.
    ASSERT_EQ(bytes.size(), 65);
    schreiben(pfad(u"ZahlenEU.dat"_s), bytes);
    const auto alle = TZiehungsDatei(pfad(u"ZahlenEU.dat"_s)).lesen();
    ASSERT_EQ(alle.size(), 2);
    EXPECT_EQ(alle[1].Zahlen[5], 50);
}

TEST_F(TZiehungsDateiTest, EmptyFileHasNoRecordsAndMissingFileFails)
{
    schreiben(pfad(u"leer.dat"_s), {});
    EXPECT_TRUE(TZiehungsDatei(pfad(u"leer.dat"_s)).lesen().isEmpty());
    // An empty file is a valid history with no draws, while a missing file is thrown as TFehler.
    EXPECT_THROW(TZiehungsDatei(pfad(u"fehlt.dat"_s)).lesen(), TFehler);
}

TEST_F(TZiehungsDateiTest, AppendAfterAFragmentKeepsRecordsAligned)
{
    const QString p = pfad(u"ZahlenEU.dat"_s);
    schreiben(p, ziehung(QDate(2004, 2, 13), {1, 2, 3, 4, 5}, 1, 2).alsBytes() + QByteArray(5, 'x'));
    TZiehungsDatei(p).anhaengen({ziehung(QDate(2004, 2, 20), {6, 7, 8, 9, 10}, 3, 4)});
    const auto alle = TZiehungsDatei(p).lesen();
    ASSERT_EQ(alle.size(), 2);
    EXPECT_EQ(alle[1].Zahlen[1], 6);
    // The file holds 32 + 5 bytes before the append and 64 after, so the 5-byte fragment is
    // dropped and the new record starts at byte 32.
    EXPECT_EQ(QFile(p).size(), 64);
}

TEST_F(TZiehungsDateiTest, LegacyFileConvertsOnce)
{
    QByteArray alt;
    for (int i = 0; i < 3; ++i) {
        TZiehung z = ziehung(QDate(2004, 2, 13).addDays(7 * i), {1 + i, 2, 3, 4, 5}, 6, 7);
        // Only the first 16 bytes of each record form the legacy format, so three draws give 48
        // bytes.
        alt += z.alsBytes().left(16);
    }
    ASSERT_EQ(alt.size(), 48);
    schreiben(pfad(u"Zahlen.dat"_s), alt);
    ASSERT_TRUE(TZiehungsDatei::altKonvertieren(pfad(u"ZahlenEU.dat"_s), pfad(u"Zahlen.dat"_s)));
    const QByteArray neu = lesen(pfad(u"ZahlenEU.dat"_s));
    ASSERT_EQ(neu.size(), 96);
    // Each legacy record becomes the first half of a 32-byte record with a zero-filled second
    // half, and the legacy file itself stays as it was.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(neu.mid(i * 32, 16), alt.mid(i * 16, 16));
        EXPECT_EQ(neu.mid(i * 32 + 16, 16), QByteArray(16, '\0'));
    }
    EXPECT_EQ(lesen(pfad(u"Zahlen.dat"_s)), alt);
    // Both files present: nothing happens.
    EXPECT_FALSE(TZiehungsDatei::altKonvertieren(pfad(u"ZahlenEU.dat"_s), pfad(u"Zahlen.dat"_s)));
}

TEST_F(TZiehungsDateiTest, FailedRewriteLeavesTheOldFileAndReports)
{
    const QString p = pfad(u"ZahlenEU.dat"_s);
    const QByteArray alt = ziehung(QDate(2004, 2, 13), {1, 2, 3, 4, 5}, 1, 2).alsBytes();
    schreiben(p, alt);
    // Three records need 96 bytes, more than the 40 that TDateiGrenze lets through, so the rewrite
    // must fail partway.
    QVector<TZiehung> neu(3, ziehung(QDate(2005, 1, 7), {6, 7, 8, 9, 10}, 3, 4));
    bool gemeldet = false;
    {
        TDateiGrenze voll(40); // the disk is full after 40 bytes
        try {
            TZiehungsDatei(p).neuSchreiben(neu);
        } catch (const TFehler& f) {
            gemeldet = f.text().contains(u"ZahlenEU.dat"_s);
        }
    }
    EXPECT_TRUE(gemeldet);
    EXPECT_EQ(lesen(p), alt);
    // Only the target remains in the folder, so nothing written during the failed attempt survives
    // under another name.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{u"ZahlenEU.dat"_s});
}
