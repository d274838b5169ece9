#include "output/TTippListe.h"
#include "base/TDatum.h"
#include "referenz/TTestKern.h"
#include "support/TDateiGrenze.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString Kopf = u"Zandvorms Lotto-Tipp für "_s;
const QString Tilden(46, u'~');

QByteArray lesen(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

class TippListe : public ::testing::Test
{
protected:
    TippListe()
    {
        // The current draw on Friday 8 April 2016, also shown in the picker.
        f().Datum1 = TDatum::aus(QDate(2016, 4, 8));
        t.kern().optionen().setDateTimePicker(1, f().Datum1);
    }

    TFormFelder& f() { return t.kern().felder(); }
    void reihe(int r, const QStringList& zellen)
    {
        for (int s = 0; s < TTipp::Zellen; ++s)
            t.kern().schein().setZelle(r, s, zellen.value(s));
    }
    QString pfad() const { return t.home() + u"Tipp.txt"_s; }

    TTestKern t;
};

// The saved file: UTF-8, every line ended by CR LF; rows in order with no gap for empty ones.
TEST_F(TippListe, FilledRowsGiveOneLineEachInRowOrderWithCrLfEnds)
{
    reihe(1, {u"3"_s, u"17"_s, u"22"_s, u"41"_s, u"48"_s, u"2"_s, u"9"_s});
    reihe(3, {u"1"_s, u"2"_s, u"7"_s, u"10"_s, u"50"_s, u"11"_s, u"12"_s});
    reihe(12, {u"5"_s, u"6"_s, u"30"_s, u"31"_s, u"49"_s, u"1"_s, u"3"_s});
    t.kern().tippListe().BitBtn7Click();

    const QString erwartet = Kopf + u"12.04.2016\r\n"_s + Tilden + u"\r\n\r\n"_s +
                             u" 1. Tipp:  3   17   22   41   48   Sterne:  2    9\r\n"_s +
                             u" 3. Tipp:  1    2    7   10   50   Sterne: 11   12\r\n"_s +
                             u"12. Tipp:  5    6   30   31   49   Sterne:  1    3\r\n"_s;
    EXPECT_EQ(lesen(pfad()), erwartet.toUtf8());
    EXPECT_EQ(t.fakes().shell.geoeffnet, QStringList{pfad()});
}

TEST_F(TippListe, AnEmptySheetStillSavesAndOpensTheHeading)
{
    t.kern().tippListe().BitBtn7Click();
    EXPECT_EQ(t.kern().tippListe().Memo1(), (QStringList{Kopf + u"12.04.2016"_s, Tilden, QString()}));
    EXPECT_EQ(lesen(pfad()), (Kopf + u"12.04.2016\r\n"_s + Tilden + u"\r\n\r\n"_s).toUtf8());
    EXPECT_EQ(t.fakes().shell.geoeffnet.size(), 1);
}

// A row with N1 but a missing cell stops at that row and names the row and the cell: nothing
// is written or opened, an earlier list stays as it was.
TEST_F(TippListe, AMissingStarStopsNamingRowAndCellAndKeepsTheOldList)
{
    QFile alt(pfad());
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("old list\r\n");
    alt.close();
    reihe(1, {u"3"_s, u"17"_s, u"22"_s, u"41"_s, u"48"_s, u"2"_s, u"9"_s});
    reihe(2, {u"4"_s, u"18"_s, u"23"_s, u"42"_s, u"49"_s});

    try {
        t.kern().tippListe().BitBtn7Click();
        FAIL() << "a row without stars must not make a list";
    } catch (const TFehler& fehler) {
        EXPECT_EQ(fehler.text(), t.kern().Meldung(143).arg(2).arg(1));
        EXPECT_EQ(fehler.text(), u"Im 2. Tipp ist der 1. Stern leer: füllen Sie ihn aus oder leeren Sie die Reihe."_s);
    }
    EXPECT_EQ(lesen(pfad()), QByteArray("old list\r\n"));
    EXPECT_TRUE(t.fakes().shell.geoeffnet.isEmpty());
}

TEST_F(TippListe, AnEmptyNumberCellIsNamedToo)
{
    reihe(3, {u"4"_s, u"18"_s, u"23"_s, u"42"_s, u"49"_s, u"1"_s, u"2"_s});
    t.kern().schein().setZelle(3, 3, QString());
    try {
        t.kern().tippListe().BitBtn7Click();
        FAIL() << "a row with an empty number must not make a list";
    } catch (const TFehler& fehler) {
        EXPECT_EQ(fehler.text(), t.kern().Meldung(142).arg(3).arg(4));
    }
}

// No program takes the list: it was written all the same, and the status bar says where.
TEST_F(TippListe, AListNoProgramOpensIsNamedInTheStatusBar)
{
    t.fakes().shell.oeffnenGelingt = false;
    t.kern().tippListe().BitBtn7Click();
    EXPECT_TRUE(QFile::exists(pfad()));
    EXPECT_EQ(t.kern().status().panel(1), t.kern().Meldung(141).arg(QDir::toNativeSeparators(pfad())));
}

TEST_F(TippListe, AFileThatCannotBeWrittenIsReportedAndNothingOpens)
{
    reihe(1, {u"3"_s, u"17"_s, u"22"_s, u"41"_s, u"48"_s, u"2"_s, u"9"_s});
    {
        TDateiGrenze voll(20);
        EXPECT_THROW(t.kern().tippListe().BitBtn7Click(), TFehler);
    }
    EXPECT_FALSE(QFile::exists(pfad()));
    EXPECT_TRUE(t.fakes().shell.geoeffnet.isEmpty());
}

struct TZeilenFall
{
    int reihe;
    std::array<int, 7> werte;
    const char16_t* zeile;
};

class Zeilen : public ::testing::TestWithParam<TZeilenFall>
{};

// Numbers and stars right-aligned in two places, prefixes " 1. " … " 9. ", "10. " … "12. ".
TEST_P(Zeilen, PadSingleDigitsAndNumberTheRows)
{
    const TZeilenFall& fall = GetParam();
    EXPECT_EQ(TTippListe::zeile(fall.reihe, fall.werte, u"Tipp"_s, u"Sterne"_s), QString::fromUtf16(fall.zeile));
}

INSTANTIATE_TEST_SUITE_P(
    Tippliste, Zeilen,
    ::testing::Values(TZeilenFall{1, {7, 8, 9, 10, 11, 1, 2}, u" 1. Tipp:  7    8    9   10   11   Sterne:  1    2"},
                      TZeilenFall{
                          9, {10, 20, 30, 40, 50, 10, 12}, u" 9. Tipp: 10   20   30   40   50   Sterne: 10   12"},
                      TZeilenFall{10, {1, 2, 3, 4, 5, 6, 7}, u"10. Tipp:  1    2    3    4    5   Sterne:  6    7"}));

struct TKopfFall
{
    QDate ziehung;
    QDate angezeigt; // the date DateTimePicker1 shows
    QDate naechste;
};

class Kopfzeile : public ::testing::TestWithParam<TKopfFall>
{};

// The next draw: three days after the current draw when the picker shows a Tuesday, else four.
TEST_P(Kopfzeile, NamesTheNextDrawDay)
{
    const TKopfFall& fall = GetParam();
    TTestKern t;
    t.kern().felder().Datum1 = TDatum::aus(fall.ziehung);
    t.kern().optionen().setDateTimePicker(1, TDatum::aus(fall.angezeigt));
    t.kern().tippListe().BitBtn7Click();
    EXPECT_EQ(t.kern().tippListe().Memo1().value(0), Kopf + TDatum::kurz(fall.naechste));
}

INSTANTIATE_TEST_SUITE_P(Tippliste, Kopfzeile,
                         ::testing::Values(TKopfFall{{2016, 4, 8}, {2016, 4, 8}, {2016, 4, 12}},
                                           TKopfFall{{2016, 4, 12}, {2016, 4, 12}, {2016, 4, 15}},
                                           // The picker's weekday decides, not the draw's.
                                           TKopfFall{{2016, 4, 8}, {2016, 4, 5}, {2016, 4, 11}}));

} // namespace
