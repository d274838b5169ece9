#include "history/TCsvAustausch.h"
#include "base/TDatum.h"
#include "base/TMeldungen.h"
#include "history/TZiehungsDatei.h"
#include "referenz/TTestKern.h"
#include "support/TDateiGrenze.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray dateiInhalt(const QString& pfad)
{
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return f.readAll();
}

struct TZeilenFall
{
    const char* name;
    const char* zeile;
    std::optional<TCsvGrund> grund; // nothing: accepted
};

class CsvZeile : public ::testing::TestWithParam<TZeilenFall>
{};

// The day the cases take as today.
const QDate Heute(2026, 12, 13);

TEST_P(CsvZeile, IsCheckedAgainstTheRulesOfItsDate)
{
    const QByteArray text = QByteArray("date,n1,n2,n3,n4,n5,s1,s2\n") + GetParam().zeile + '\n';
    const TCsvLesung l = TCsvAustausch::lesen(text, Heute);
    if (GetParam().grund) {
        ASSERT_EQ(l.abgelehnt.size(), 1);
        EXPECT_EQ(l.abgelehnt[0].grund, *GetParam().grund);
        EXPECT_EQ(l.abgelehnt[0].zeile, 2);
        EXPECT_TRUE(l.ziehungen.isEmpty());
    } else {
        EXPECT_TRUE(l.abgelehnt.isEmpty());
        EXPECT_EQ(l.ziehungen.size(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, CsvZeile,
    ::testing::Values(TZeilenFall{"FridayBefore2011", "2004-02-13,16,29,32,36,41,7,9", std::nullopt},
                      TZeilenFall{"TuesdayBefore2011", "2011-05-03,1,2,3,4,5,1,2", TCsvGrund::KeinZiehungstag},
                      TZeilenFall{"TuesdayAfter2011", "2011-05-10,1,2,3,4,5,1,2", std::nullopt},
                      TZeilenFall{"Wednesday", "2016-04-13,1,2,3,4,5,1,2", TCsvGrund::KeinZiehungstag},
                      TZeilenFall{"Star10Before2011", "2011-05-06,1,2,3,4,5,1,10", TCsvGrund::SternAusserhalb},
                      TZeilenFall{"Star12Before2016", "2016-09-23,1,2,3,4,5,1,12", TCsvGrund::SternAusserhalb},
                      TZeilenFall{"Star12Since2016", "2016-09-27,6,9,13,39,41,2,12", std::nullopt},
                      TZeilenFall{"Number51", "2016-04-12,1,2,3,4,51,1,2", TCsvGrund::ZahlAusserhalb},
                      TZeilenFall{"NumberZero", "2016-04-12,0,2,3,4,5,1,2", TCsvGrund::ZahlAusserhalb},
                      TZeilenFall{"NotANumber", "2016-04-12,1,x,3,4,5,1,2", TCsvGrund::KeineZahl},
                      TZeilenFall{"StarNotANumber", "2016-04-12,1,2,3,4,5,1,", TCsvGrund::KeineZahl},
                      TZeilenFall{"RepeatedNumber", "2016-04-12,1,2,2,4,5,1,2", TCsvGrund::ZahlenDoppelt},
                      TZeilenFall{"RepeatedStar", "2016-04-12,1,2,3,4,5,3,3", TCsvGrund::SterneDoppelt},
                      TZeilenFall{"BadDate", "2016-02-30,1,2,3,4,5,1,2", TCsvGrund::DatumUnlesbar},
                      TZeilenFall{"TooFewFields", "2016-04-12,1,2,3,4,5,1", TCsvGrund::FelderAnzahl},
                      TZeilenFall{"GermanDate", "12.04.2016,1,2,3,4,5,1,2", std::nullopt},
                      TZeilenFall{"AFridayLongBeforeTheFirstDraw", "1999-01-01,1,2,3,4,5,1,2",
                                  TCsvGrund::DatumVorErster},
                      TZeilenFall{"TheFridayBeforeTheFirstDraw", "2004-02-06,1,2,3,4,5,1,2", TCsvGrund::DatumVorErster},
                      TZeilenFall{"TheLastDrawDayUpToToday", "2026-12-11,1,2,3,4,5,1,2", std::nullopt},
                      TZeilenFall{"AFridayAfterToday", "2027-01-01,1,2,3,4,5,1,2", TCsvGrund::DatumNachHeute},
                      TZeilenFall{"TheLastFridayOfTheCalendar", "9999-12-31,1,2,3,4,5,1,2", TCsvGrund::DatumNachHeute}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TCsvAustausch, HeaderGivesTheColumnOrderAndSemicolonsSeparate)
{
    const TCsvLesung l = TCsvAustausch::lesen("s2;s1;date;n5;n4;n3;n2;n1;extra\r\n9;7;13.02.2004;41;36;32;29;16;x\r\n");
    ASSERT_TRUE(l.abgelehnt.isEmpty());
    ASSERT_EQ(l.ziehungen.size(), 1);
    EXPECT_EQ(l.ziehungen[0], ziehung(QDate(2004, 2, 13), {16, 29, 32, 36, 41}, 7, 9));
}

TEST(TCsvAustausch, HeaderWithoutAllColumnsReadsNothing)
{
    const TCsvLesung l = TCsvAustausch::lesen("date,n1,n2,n3,n4,n5,s1\n2004-02-13,16,29,32,36,41,7\n");
    EXPECT_TRUE(l.kopfUnvollstaendig);
    EXPECT_TRUE(l.ziehungen.isEmpty());
}

TEST(TCsvAustausch, Utf16WithByteOrderMarkIsRead)
{
    QStringEncoder kodierer(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray text = kodierer.encode(u"date,n1,n2,n3,n4,n5,s1,s2\n2004-02-13,16,29,32,36,41,7,9\n"_s);
    EXPECT_EQ(TCsvAustausch::lesen(text).ziehungen.size(), 1);
}

TEST(TCsvAustausch, SecondLineWithTheSameDateIsRefused)
{
    const TCsvLesung l = TCsvAustausch::lesen("2004-02-13,16,29,32,36,41,7,9\n13.02.2004,1,2,3,4,5,1,2\n");
    ASSERT_EQ(l.ziehungen.size(), 1);
    ASSERT_EQ(l.abgelehnt.size(), 1);
    EXPECT_EQ(l.abgelehnt[0].grund, TCsvGrund::DatumDoppelt);
}

TEST(TCsvAustausch, MergeAddsReplacesOnlyChangedAndKeepsDateOrder)
{
    QVector<TZiehung> historie = {ziehung(QDate(2016, 4, 1), {1, 2, 3, 4, 5}, 1, 2),
                                  ziehung(QDate(2016, 4, 8), {5, 4, 3, 2, 1}, 2, 1)};
    TCsvLesung lesung;
    lesung.ziehungen = {ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2),    // same values, other order
                        ziehung(QDate(2016, 4, 1), {1, 2, 3, 4, 6}, 1, 2),    // differs
                        ziehung(QDate(2016, 4, 5), {7, 8, 9, 10, 11}, 3, 4)}; // new, between
    const TImportBericht b = TCsvAustausch::zusammenfuehren(historie, lesung);
    EXPECT_EQ(b.hinzugefuegt, 1);
    EXPECT_EQ(b.ersetzt, 1);
    EXPECT_EQ(b.unveraendert, 1);
    ASSERT_EQ(historie.size(), 3);
    EXPECT_EQ(historie[0].Zahlen[5], 6);
    EXPECT_EQ(historie[1].Zahlen[1], 7);
    EXPECT_EQ(historie[2].Zahlen[1], 5); // unchanged record keeps its stored order
}

TEST(TCsvAustausch, RealHistoryRoundTripsAndASecondImportChangesNothing)
{
    QTemporaryDir ordner;
    THistorie historie(ordner.filePath(u"ZahlenEU.dat"_s));
    const TImportBericht erst = TCsvAustausch::importieren(datenPfad(u"euromillions.csv"_s), historie);
    EXPECT_EQ(erst.hinzugefuegt, 1980);
    EXPECT_TRUE(erst.abgelehnt.isEmpty());
    const QByteArray nachErstem = dateiInhalt(historie.pfad());

    const TImportBericht zweit = TCsvAustausch::importieren(datenPfad(u"euromillions.csv"_s), historie);
    EXPECT_EQ(zweit.unveraendert, 1980);
    EXPECT_EQ(zweit.hinzugefuegt + zweit.ersetzt, 0);
    EXPECT_EQ(dateiInhalt(historie.pfad()), nachErstem);

    const QString export_ = ordner.filePath(u"export.csv"_s);
    EXPECT_EQ(TCsvAustausch::exportieren(historie, export_, ordner.path()), 1980);
    EXPECT_EQ(dateiInhalt(export_), dateiInhalt(datenPfad(u"euromillions.csv"_s)));
}

TEST(TCsvAustausch, FailedImportWriteKeepsTheHistory)
{
    QTemporaryDir ordner;
    THistorie historie(ordner.filePath(u"ZahlenEU.dat"_s));
    historie.datei().neuSchreiben({ziehung(QDate(2004, 2, 13), {16, 29, 32, 36, 41}, 7, 9)});
    const QByteArray vorher = dateiInhalt(historie.pfad());
    {
        TDateiGrenze voll(100);
        EXPECT_THROW(TCsvAustausch::importieren(datenPfad(u"euromillions.csv"_s), historie), TFehler);
    }
    EXPECT_EQ(dateiInhalt(historie.pfad()), vorher);
}

TEST(TCsvAustausch, ReportNamesTheRefusedLinesAndWhy)
{
    TMeldungen m;
    TImportBericht b;
    b.hinzugefuegt = 2;
    b.abgelehnt.append({7, TCsvGrund::SternAusserhalb, 11, u"2016-09-23,1,2,3,4,5,1,12"_s});
    const QString text = TCsvAustausch::berichtText(b, m);
    EXPECT_TRUE(text.startsWith(u"2 Ziehungen hinzugefügt, 0 ersetzt, 0 unverändert, 1 abgelehnt."_s));
    EXPECT_TRUE(text.contains(u"Zeile 7: Stern außerhalb von 1 bis 11: 2016-09-23,1,2,3,4,5,1,12"_s));
}

// A field that is no number is named as such, with its column, not as a number out of range.
TEST(TCsvAustausch, ReportNamesAFieldThatIsNoNumber)
{
    const TCsvLesung l = TCsvAustausch::lesen("date,n1,n2,n3,n4,n5,s1,s2\n2016-04-12,1,2,drei,4,5,1,2\n");
    ASSERT_EQ(l.abgelehnt.size(), 1);
    TMeldungen m;
    TImportBericht b;
    b.abgelehnt = l.abgelehnt;
    const QString text = TCsvAustausch::berichtText(b, m);
    EXPECT_TRUE(text.contains(u"Zeile 2: Feld n3 ist keine Zahl: „drei“"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"außerhalb"_s));
}

// A NUL inside a field makes it no number rather than the number before the NUL; the
// field and the line are shown with the NUL escaped.
TEST(TCsvAustausch, AFieldWithANulIsNoNumberAndIsShownEscaped)
{
    QByteArray text = "date,n1,n2,n3,n4,n5,s1,s2\n2016-04-12,1,2,3";
    text += '\0';
    text += "xyz,4,5,1,2\n";
    const TCsvLesung l = TCsvAustausch::lesen(text, Heute);
    EXPECT_TRUE(l.ziehungen.isEmpty());
    ASSERT_EQ(l.abgelehnt.size(), 1);
    EXPECT_EQ(l.abgelehnt[0].grund, TCsvGrund::KeineZahl);
    EXPECT_EQ(l.abgelehnt[0].feld, u"n3"_s);
    EXPECT_EQ(l.abgelehnt[0].feldText, u"3\\x00xyz"_s);
    EXPECT_EQ(l.abgelehnt[0].text, u"2016-04-12,1,2,3\\x00xyz,4,5,1,2"_s);
}

// A binary file: the report names every refused line, one report line each, with nothing
// in it that would end or garble the text where it is shown.
TEST(TCsvAustausch, ReportOfABinaryFileShowsEveryRefusedLineEscaped)
{
    QByteArray bytes;
    for (int i = 0; i < 4000; ++i)
        bytes += char((i * 37 + 11) % 256);
    const TCsvLesung l = TCsvAustausch::lesen(bytes, Heute);
    ASSERT_GT(l.abgelehnt.size(), 10);
    TImportBericht b;
    b.abgelehnt = l.abgelehnt;
    const QStringList zeilen = TCsvAustausch::berichtText(b, TMeldungen()).split(u'\n');
    ASSERT_EQ(zeilen.size(), 1 + l.abgelehnt.size());
    for (qsizetype i = 1; i < zeilen.size(); ++i) {
        EXPECT_TRUE(zeilen[i].startsWith(u"Zeile "_s + QString::number(l.abgelehnt[i - 1].zeile) + u':'))
            << zeilen[i].toStdString();
        for (const QChar c : zeilen[i])
            ASSERT_TRUE(c.isPrint() && !c.isSurrogate()) << "U+" << std::hex << int(c.unicode()) << " in line " << i;
    }
    EXPECT_TRUE(l.abgelehnt[0].text.contains(u"\\x0B"_s)) << l.abgelehnt[0].text.toStdString();
}

} // namespace
