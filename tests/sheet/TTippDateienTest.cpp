#include "sheet/TTippDateien.h"
#include "base/TDatum.h"
#include "base/TFehler.h"
#include "base/TTextZeilen.h"
#include "evaluation/TScheinpruefung.h"
#include "referenz/TTestKern.h"
#include "support/TDateiGrenze.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TZeile = std::array<const char16_t*, 7>;

class Tippdatei : public ::testing::Test
{
protected:
    Tippdatei()
    {
        t.historieSchreiben({ziehung(QDate(2016, 4, 8), {3, 5, 7, 20, 44}, 2, 9)});
        t.kern().optionen().setDateTimePicker(1, TDatum::aus(QDate(2016, 4, 8)));
        t.kern().felder().sortieren = true;
    }
    TTippSchein& schein() { return t.kern().schein(); }
    TTippDateien& dateien() { return t.kern().tippDateien(); }
    void zeile(int r, const TZeile& texte)
    {
        for (int s = 0; s < 7; ++s)
            schein().setZelle(r, s, QString::fromUtf16(texte[static_cast<size_t>(s)]));
    }
    QStringList zellen(int r)
    {
        QStringList z;
        for (int s = 0; s < 7; ++s)
            z.append(schein().zelle(r, s));
        return z;
    }
    QString pfad(const QString& name) const { return t.home() + name; }
    void schreiben(const QString& name, const QByteArray& bytes)
    {
        QFile f(pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray lesen(const QString& name)
    {
        QFile f(pfad(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    bool speichern(const QString& name)
    {
        t.fakes().dialoge.dateien.enqueue(pfad(name));
        return t.kern().ausfuehren([this] { dateien().SpeedButton15Click(); });
    }
    bool laden(const std::optional<QString>& name)
    {
        t.fakes().dialoge.dateien.enqueue(name ? std::optional<QString>(pfad(*name)) : std::nullopt);
        return t.kern().ausfuehren([this] { dateien().SpeedButton16Click(); });
    }
    TTestKern t;
};

TEST_F(Tippdatei, SavesFilledRowsAndLoadsThemIntoTheFirstRows)
{
    zeile(1, {u"3", u"17", u"22", u"41", u"48", u"2", u"9"});
    zeile(4, {u"5", u"12", u"", u"", u"", u"", u""});
    zeile(6, {u"", u"10", u"11", u"12", u"13", u"1", u"2"}); // N1 empty: not saved
    zeile(9, {u"1", u"2", u"3", u"4", u"50", u"11", u"12"});
    ASSERT_TRUE(speichern(u"tipps.zlt"_s));
    EXPECT_EQ(lesen(u"tipps.zlt"_s), QByteArray("3,17,22,41,48,2,9\r\n5,12,,,,,\r\n1,2,3,4,50,11,12\r\n"));

    schein().Label30Click(9); // locked rows are replaced as well
    ASSERT_TRUE(laden(u"tipps.zlt"_s));
    EXPECT_EQ(zellen(1), (QStringList{u"3"_s, u"17"_s, u"22"_s, u"41"_s, u"48"_s, u"2"_s, u"9"_s}));
    EXPECT_EQ(zellen(2), (QStringList{u"5"_s, u"12"_s, QString(), QString(), QString(), QString(), QString()}));
    EXPECT_EQ(zellen(3), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"50"_s, u"11"_s, u"12"_s}));
    for (int r = 4; r <= 12; ++r)
        EXPECT_EQ(zellen(r), QStringList(7, QString())) << "row " << r;
    EXPECT_TRUE(schein().Gesperrt(9)) << "loading keeps the lock flag";
    EXPECT_EQ(schein().reihe(1).trefferText, u"1 + S1 + S2"_s) << "the sheet is checked after loading";
}

TEST_F(Tippdatei, SheetWithoutFirstNumbersSavesAnEmptyFileWhichEmptiesEveryRow)
{
    zeile(2, {u"", u"2", u"3", u"4", u"5", u"6", u"7"});
    ASSERT_TRUE(speichern(u"leer.zlt"_s));
    EXPECT_EQ(lesen(u"leer.zlt"_s), QByteArray());

    zeile(5, {u"1", u"2", u"3", u"4", u"5", u"6", u"7"});
    schein().Label30Click(5);
    ASSERT_TRUE(laden(u"leer.zlt"_s));
    for (int r = 1; r <= 12; ++r)
        EXPECT_EQ(zellen(r), QStringList(7, QString())) << "row " << r;
}

struct TLadeFall
{
    const char* name;
    const char* zeile;
    TZeile zellen;
};

class TippdateiZeile : public Tippdatei, public ::testing::WithParamInterface<TLadeFall>
{};

TEST_P(TippdateiZeile, LoadsFieldsThroughTheCellValidation)
{
    schreiben(u"zeile.zlt"_s, QByteArray(GetParam().zeile) + "\r\n");
    ASSERT_TRUE(laden(u"zeile.zlt"_s));
    QStringList erwartet;
    for (const char16_t* z : GetParam().zellen)
        erwartet.append(QString::fromUtf16(z));
    EXPECT_EQ(zellen(1), erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, TippdateiZeile,
    ::testing::Values(TLadeFall{"ThreeFields", "3,8,21", {u"3", u"8", u"", u"", u"", u"", u""}},
                      TLadeFall{"ThreeFieldsLastAStar", "3,8,12", {u"3", u"8", u"", u"", u"", u"", u"12"}},
                      TLadeFall{"LeadingZero", "07,8,9,10,11,1,2", {u"7", u"8", u"9", u"10", u"11", u"1", u"2"}},
                      TLadeFall{"OutOfRange", "51,8,9,10,11,13,12", {u"", u"8", u"9", u"10", u"11", u"", u"12"}},
                      TLadeFall{"MoreThanSevenFields", "1,2,3,4,5,6,7,8", {u"1", u"2", u"3", u"4", u"5", u"6", u""}},
                      TLadeFall{"SingleFieldGoesToTheLastStar", "9", {u"", u"", u"", u"", u"", u"", u"9"}},
                      TLadeFall{"Garbage", "a,,-1,x y,\x01,5,", {u"", u"", u"", u"", u"", u"5", u""}},
                      TLadeFall{"Utf8Mark",
                                "\xEF\xBB\xBF"
                                "3,8,9,10,11,1,2",
                                {u"3", u"8", u"9", u"10", u"11", u"1", u"2"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A cell with a NUL inside is no number, not the number before the NUL.
TEST_F(Tippdatei, ACellWithANulIsEmpty)
{
    QByteArray bytes = "3";
    bytes += '\0';
    bytes += "xyz,8,9,10,11,1,2\r\n";
    schreiben(u"nul.zlt"_s, bytes);
    ASSERT_TRUE(laden(u"nul.zlt"_s));
    EXPECT_EQ(zellen(1), (QStringList{QString(), u"8"_s, u"9"_s, u"10"_s, u"11"_s, u"1"_s, u"2"_s}));
}

TEST_F(Tippdatei, OnlyTwelveLinesAreRead)
{
    QByteArray bytes;
    for (int i = 1; i <= 14; ++i)
        bytes += QByteArray::number(i) + ",20,30,40,50,1,2\n";
    schreiben(u"lang.zlt"_s, bytes);
    ASSERT_TRUE(laden(u"lang.zlt"_s));
    EXPECT_EQ(schein().zelle(12, 0), u"12"_s);
}

TEST_F(Tippdatei, AnyBytesGiveValidCellsOnly)
{
    QRandomGenerator zufall(20160408);
    for (int lauf = 0; lauf < 200; ++lauf) {
        QByteArray bytes(static_cast<qsizetype>(zufall.bounded(400)), '\0');
        for (char& b : bytes) {
            // Mostly digits, commas and line ends, so that rows do get filled.
            const char haeufig[] = "0123456789,,,\r\n";
            b = zufall.bounded(3) ? haeufig[zufall.bounded(int(sizeof haeufig) - 1)] : char(zufall.bounded(256));
        }
        dateien().einlesen(TTextZeilen::zeilen(bytes));
        for (int r = 1; r <= 12; ++r)
            for (int s = 0; s < 7; ++s) {
                const QString& z = schein().zelle(r, s);
                EXPECT_EQ(z, TTippSchein::geprueft(z, schein().obergrenze(s))) << "row " << r << " cell " << s;
            }
    }
}

TEST_F(Tippdatei, CancelledLoadKeepsTheSheetButChecksIt)
{
    zeile(1, {u"44", u"20", u"7", u"5", u"3", u"2", u"9"});
    t.kern().optionen().setDateTimePicker(1, TDatum::aus(QDate(2016, 4, 1)));
    ASSERT_TRUE(laden(std::nullopt));
    EXPECT_EQ(zellen(1), (QStringList{u"3"_s, u"5"_s, u"7"_s, u"20"_s, u"44"_s, u"2"_s, u"9"_s}));
    EXPECT_EQ(schein().reihe(1).trefferText, u"5 + S1 + S2"_s);
    EXPECT_EQ(TDatum::nach(t.kern().felder().Datum1), QDate(2016, 4, 8)) << "the current draw is selected again";
}

TEST_F(Tippdatei, FailedLoadIsReportedAfterClearingAndSkipsTheCheck)
{
    zeile(1, {u"44", u"20", u"7", u"5", u"3", u"2", u"9"});
    zeile(2, {u"44", u"20", u"7", u"5", u"3", u"2", u"9"});
    schein().Label30Click(2);
    EXPECT_FALSE(laden(u"fehlt.zlt"_s));
    EXPECT_EQ(t.fakes().dialoge.fehlerTexte.size(), 1);
    EXPECT_TRUE(schein().zelle(1, 0).isEmpty());
    EXPECT_EQ(schein().zelle(2, 0), u"44"_s) << "locked rows stay, and no check sorts them";
}

// A file named directly is loaded as the open button loads the one picked: every row replaced,
// locked ones too, the sheet checked afterwards; no file dialog shows.
TEST_F(Tippdatei, ANamedFileIsLoadedAndCheckedWithoutADialog)
{
    schreiben(u"tipps.zlt"_s, "3,17,22,41,48,2,9\r\n44,20,7,5,3,2,9\r\n");
    zeile(5, {u"1", u"2", u"3", u"4", u"5", u"6", u"7"});
    schein().Label30Click(5);
    dateien().laden(pfad(u"tipps.zlt"_s));

    EXPECT_EQ(zellen(1), (QStringList{u"3"_s, u"17"_s, u"22"_s, u"41"_s, u"48"_s, u"2"_s, u"9"_s}));
    EXPECT_EQ(zellen(2), (QStringList{u"3"_s, u"5"_s, u"7"_s, u"20"_s, u"44"_s, u"2"_s, u"9"_s}))
        << "the check sorts the row";
    EXPECT_EQ(schein().reihe(2).trefferText, u"5 + S1 + S2"_s);
    EXPECT_EQ(zellen(5), QStringList(7, QString()));
    EXPECT_TRUE(schein().Gesperrt(5));
    EXPECT_TRUE(t.fakes().dialoge.dateiDialoge.isEmpty());
}

// A named file that cannot be read fails with its name, after the sheet was cleared and
// without the check, as the button does with a picked one.
TEST_F(Tippdatei, ANamedFileThatIsMissingFailsWithItsName)
{
    zeile(1, {u"44", u"20", u"7", u"5", u"3", u"2", u"9"});
    zeile(2, {u"44", u"20", u"7", u"5", u"3", u"2", u"9"});
    schein().Label30Click(2);
    const QString fehlt = pfad(u"fehlt.zlt"_s);
    try {
        dateien().laden(fehlt);
        FAIL() << "a missing file must fail";
    } catch (const TFehler& fehler) {
        EXPECT_TRUE(fehler.text().startsWith(QDir::toNativeSeparators(fehlt) + u": "_s)) << fehler.text().toStdString();
    }
    EXPECT_TRUE(schein().zelle(1, 0).isEmpty());
    EXPECT_EQ(schein().zelle(2, 0), u"44"_s);
    EXPECT_TRUE(t.fakes().dialoge.dateiDialoge.isEmpty());
}

TEST_F(Tippdatei, FailedSaveIsReported)
{
    zeile(1, {u"3", u"17", u"22", u"41", u"48", u"2", u"9"});
    EXPECT_FALSE(speichern(u"kein/ordner/tipps.zlt"_s));
    EXPECT_EQ(t.fakes().dialoge.fehlerTexte.size(), 1);
}

// A disk that fills up part-way through the save: the tip file saved before stays whole.
TEST_F(Tippdatei, ASaveThatFailsPartWayKeepsTheOldFile)
{
    const QByteArray alt("1,2,3,4,5,1,2\r\n");
    schreiben(u"tipps.zlt"_s, alt);
    for (int r = 1; r <= 12; ++r)
        zeile(r, {u"3", u"17", u"22", u"41", u"48", u"2", u"9"});
    {
        TDateiGrenze grenze(40);
        EXPECT_FALSE(speichern(u"tipps.zlt"_s));
    }
    EXPECT_EQ(t.fakes().dialoge.fehlerTexte.size(), 1);
    EXPECT_EQ(lesen(u"tipps.zlt"_s), alt);
}

TEST_F(Tippdatei, DialogsOfferTipFilesInTheDataFolder)
{
    speichern(u"a.zlt"_s);
    laden(std::nullopt);
    ASSERT_EQ(t.fakes().dialoge.dateiDialoge.size(), 2);
    for (const TDateiDialog& d : t.fakes().dialoge.dateiDialoge) {
        EXPECT_EQ(d.filter, u"Tippdatei|*.zlt"_s);
        EXPECT_EQ(d.endung, u"zlt"_s);
        EXPECT_EQ(d.ordner, t.home());
    }
    EXPECT_EQ(t.fakes().dialoge.dateiDialoge[0].name, u"20160412.zlt"_s);
}

struct TNamensFall
{
    const char* name;
    QDate datum;
    const char16_t* datei;
};

class Vorgabename : public ::testing::TestWithParam<TNamensFall>
{};

TEST_P(Vorgabename, IsTheNextDrawDay)
{
    EXPECT_EQ(TTippDateien::vorgabeName(TDatum::aus(GetParam().datum)), QString::fromUtf16(GetParam().datei));
}

INSTANTIATE_TEST_SUITE_P(Faelle, Vorgabename,
                         ::testing::Values(TNamensFall{"FridayGivesTuesday", QDate(2016, 4, 8), u"20160412.zlt"},
                                           TNamensFall{"TuesdayGivesFriday", QDate(2016, 4, 12), u"20160415.zlt"},
                                           TNamensFall{"OtherDayPlusFour", QDate(2016, 4, 13), u"20160417.zlt"},
                                           TNamensFall{"AcrossTheYear", QDate(2016, 12, 30), u"20170103.zlt"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
