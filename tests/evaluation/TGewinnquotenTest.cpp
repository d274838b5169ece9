#include "evaluation/TGewinnquoten.h"
#include "base/TDatum.h"
#include "evaluation/TGewinnBilanz.h"
#include "referenz/TTestKern.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

using TArt = TGewinnBetrag::TArt;

// Four draws around the table's faults, columns as the shipped table has them.
const QByteArray Tabelle =
    "date,No.,5+2,5+1,5,4+2,4+1,4,3+2,3+1,2+2,3,1+2,2+1,2\n"
    "2004-02-13,1,10143000,0,112550.90,8155.80,250,167.50,140.50,39.50,29.20,17.80,10.30,8.60,14.46\n"
    "2026-02-17,1921,45000000,300000,20000,1000,90,30,40,8,10,6.5,5.2,4,2.7\n"
    "2026-02-20,1922,0,182664.10,21345.80,1022.80,88.50,29.30,39.20,8,10.40,6.50,5.20,4,2.70\n"
    "2026-04-21,1939,27000000,0,0,0,0,0,0,0,0,0,0,0,3\n";

TGewinnklasse klasse(const QDate& datum, int zahlen, int sterne)
{
    return *TGewinnklassen::klasse(datum, zahlen, sterne);
}

struct TBetragFall
{
    const char* name;
    int jahr, monat, tag;
    int zahlen, sterne;
    TArt art;
    qint64 pence;
};

class Gewinnbetrag : public ::testing::TestWithParam<TBetragFall>
{};

TEST_P(Gewinnbetrag, RespectsTheFaultsOfTheTable)
{
    const TGewinnquoten::TLesung lesung = TGewinnquoten::lesen(Tabelle);
    ASSERT_FALSE(lesung.kopfUnvollstaendig);
    ASSERT_TRUE(lesung.abgelehnt.isEmpty());
    const TBetragFall& f = GetParam();
    const QDate datum(f.jahr, f.monat, f.tag);
    const TGewinnBetrag b = lesung.tabelle.betrag(datum, klasse(datum, f.zahlen, f.sterne));
    EXPECT_EQ(b.art, f.art);
    EXPECT_EQ(b.pence, f.pence);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Gewinnbetrag,
    ::testing::Values(TBetragFall{"Betrag", 2004, 2, 13, 5, 0, TArt::Betrag, 11255090},
                      TBetragFall{"Kleinster_Rang_vor_2011", 2004, 2, 13, 2, 1, TArt::Betrag, 860},
                      // The column holds the jackpot whether or not it was won: no amount up to 17 Feb 2026.
                      TBetragFall{"Jackpotspalte_bis_Februar_2026", 2004, 2, 13, 5, 2, TArt::Jackpot, 0},
                      TBetragFall{"Jackpotspalte_am_17_Februar_2026", 2026, 2, 17, 5, 2, TArt::Jackpot, 0},
                      // Later an unwon jackpot is 0; a won one is the winner's share.
                      TBetragFall{"Jackpot_nicht_gewonnen", 2026, 2, 20, 5, 2, TArt::Jackpot, 0},
                      TBetragFall{"Jackpot_geteilt", 2026, 4, 21, 5, 2, TArt::Betrag, 2700000000},
                      // A 0 says no UK winner: the amount is not known.
                      TBetragFall{"Null_ohne_Gewinner", 2004, 2, 13, 5, 1, TArt::Unbekannt, 0},
                      TBetragFall{"Eine_Nachkommastelle", 2026, 2, 17, 3, 0, TArt::Betrag, 650},
                      TBetragFall{"Zweier_ab_2011", 2026, 2, 20, 2, 0, TArt::Betrag, 270},
                      TBetragFall{"Ziehung_fehlt", 2026, 9, 11, 3, 1, TArt::Unbekannt, 0},
                      TBetragFall{"Jackpot_Ziehung_fehlt", 2026, 9, 11, 5, 2, TArt::Jackpot, 0}),
    [](const ::testing::TestParamInfo<TBetragFall>& info) { return std::string(info.param.name); });

TEST(Gewinnquoten, MatchTwoColumnBeforeMay2011IsNoPrize)
{
    const TGewinnquoten tabelle = TGewinnquoten::lesen(Tabelle).tabelle;
    // Even asked directly (2 + 0 has no class then), the figure 14.46 is no match-2 prize.
    const TGewinnklasse zweier{13, 2, 0, {}};
    EXPECT_EQ(tabelle.betrag(QDate(2004, 2, 13), zweier).art, TArt::Unbekannt);
}

struct TAblehnungsFall
{
    const char* name;
    const char* zeile;
    TQuotenGrund grund;
};

class QuotenZeile : public ::testing::TestWithParam<TAblehnungsFall>
{};

TEST_P(QuotenZeile, IsRefusedWithItsReason)
{
    const QByteArray inhalt = QByteArray("date,5+2,5+1,5,4+2,4+1,4,3+2,3+1,2+2,3,1+2,2+1,2\n") +
                              "2026-09-11,0,182664.10,21345.80,1022.80,88.50,29.30,39.20,8,10.40,6.50,5.20,4,2.70\n" +
                              GetParam().zeile + "\n";
    const TGewinnquoten::TLesung lesung = TGewinnquoten::lesen(inhalt);
    ASSERT_EQ(lesung.abgelehnt.size(), 1);
    EXPECT_EQ(lesung.abgelehnt.at(0).zeile, 3);
    EXPECT_EQ(lesung.abgelehnt.at(0).grund, GetParam().grund);
    EXPECT_EQ(lesung.tabelle.anzahl(), 1) << "the good line stays";
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, QuotenZeile,
    ::testing::Values(TAblehnungsFall{"Zu_wenige_Felder", "2026-09-15,0,1,2", TQuotenGrund::FelderAnzahl},
                      TAblehnungsFall{"Datum", "2026-13-15,0,0,0,0,0,0,0,0,0,0,0,0,0", TQuotenGrund::DatumUnlesbar},
                      TAblehnungsFall{"Kein_Ziehungstag", "2026-09-14,0,0,0,0,0,0,0,0,0,0,0,0,0",
                                      TQuotenGrund::KeinZiehungstag},
                      TAblehnungsFall{"Negativ", "2026-09-15,0,0,0,0,0,0,0,0,0,0,0,0,-2", TQuotenGrund::BetragUnlesbar},
                      TAblehnungsFall{"Drei_Nachkommastellen", "2026-09-15,0,0,0,0,0,0,0,0,0,0,0,0,2.705",
                                      TQuotenGrund::BetragUnlesbar},
                      TAblehnungsFall{"Text", "2026-09-15,0,0,0,0,0,0,0,0,0,0,0,0,n/a", TQuotenGrund::BetragUnlesbar},
                      TAblehnungsFall{"Doppelt", "2026-09-11,0,0,0,0,0,0,0,0,0,0,0,0,3", TQuotenGrund::DatumDoppelt}),
    [](const ::testing::TestParamInfo<TAblehnungsFall>& info) { return std::string(info.param.name); });

// An amount with a NUL inside is no amount, and the refused line shows the NUL and the
// bytes that are no UTF-8 escaped instead of ending the report there.
TEST(Gewinnquoten, AnAmountWithANulIsRefusedAndShownEscaped)
{
    QByteArray inhalt = "date,5+2,5+1,5,4+2,4+1,4,3+2,3+1,2+2,3,1+2,2+1,2\n"
                        "2026-09-15,0,0,0,0,0,0,0,0,0,0,0,\xFF,3";
    inhalt += '\0';
    inhalt += "xyz\n";
    const TGewinnquoten::TLesung lesung = TGewinnquoten::lesen(inhalt);
    ASSERT_EQ(lesung.abgelehnt.size(), 1);
    EXPECT_EQ(lesung.abgelehnt.at(0).grund, TQuotenGrund::BetragUnlesbar);
    EXPECT_EQ(lesung.abgelehnt.at(0).text, u"2026-09-15,0,0,0,0,0,0,0,0,0,0,0,\\xFF,3\\x00xyz"_s);
    EXPECT_EQ(lesung.tabelle.anzahl(), 0);
}

TEST(Gewinnquoten, HeaderWithoutAClassColumnReadsNothing)
{
    const TGewinnquoten::TLesung lesung = TGewinnquoten::lesen("date,5+2,5+1\n2026-09-11,0,1\n");
    EXPECT_TRUE(lesung.kopfUnvollstaendig);
    EXPECT_EQ(lesung.tabelle.anzahl(), 0);
}

TEST(Gewinnquoten, ImportMergesByDateAndWritesOnce)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString bisher = ordner.filePath(u"bisher.csv"_s);
    const QString ziel = ordner.filePath(u"Gewinnquoten.csv"_s);
    QFile datei(bisher);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(Tabelle);
    datei.close();

    const QByteArray neu = "date,5+2,5+1,5,4+2,4+1,4,3+2,3+1,2+2,3,1+2,2+1,2\n"
                           "2026-09-15,0,0,0,0,0,0,0,0,0,0,0,0,3.10\n"     // new
                           "2026-04-21,27000000,0,0,0,0,0,0,0,0,0,0,0,3\n" // as it was
                           "2026-02-20,0,0,0,0,0,0,0,0,0,0,0,0,2.80\n"     // corrected
                           "2026-09-16,0,0,0,0,0,0,0,0,0,0,0,0,3\n";       // a Wednesday
    const TQuotenBericht bericht = TGewinnquoten::importieren(neu, bisher, ziel);
    EXPECT_EQ(bericht.hinzugefuegt, 1);
    EXPECT_EQ(bericht.unveraendert, 1);
    EXPECT_EQ(bericht.ersetzt, 1);
    ASSERT_EQ(bericht.abgelehnt.size(), 1);
    EXPECT_EQ(bericht.abgelehnt.at(0).zeile, 5);

    const TGewinnquoten gelesen = TGewinnquoten::laden(ziel);
    EXPECT_EQ(gelesen.anzahl(), 5);
    const QDate d(2026, 9, 15);
    EXPECT_EQ(gelesen.betrag(d, klasse(d, 2, 0)), (TGewinnBetrag{TArt::Betrag, 310}));
    const QDate alt(2004, 2, 13);
    EXPECT_EQ(gelesen.betrag(alt, klasse(alt, 5, 0)), (TGewinnBetrag{TArt::Betrag, 11255090}));
}

TEST(Gewinnquoten, ImportWithAnIncompleteHeaderWritesNothing)
{
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath(u"Gewinnquoten.csv"_s);
    const TQuotenBericht bericht = TGewinnquoten::importieren("date,5+2\n2026-09-15,0\n", QString(), ziel);
    EXPECT_TRUE(bericht.kopfUnvollstaendig);
    EXPECT_FALSE(QFile::exists(ziel));
}

// The program's total over 2020-2025 for fixed rows, against the same sum taken straight from
// the two CSV files of the repository.
TEST(Gewinnquoten, RealHistoryTotalEqualsTheSumFromTheFiles)
{
    const QVector<TGewinnBilanz::TReihe> reihen = {{3, 11, 20, 29, 44, 2, 8},   {7, 15, 23, 35, 48, 3, 11},
                                                   {1, 2, 3, 4, 5, 1, 2},       {17, 19, 21, 27, 50, 5, 9},
                                                   {10, 12, 24, 38, 42, 6, 12}, {6, 9, 13, 39, 41, 2, 12}};
    const QDate von(2020, 1, 1);
    const QDate bis(2025, 12, 31);

    const TGewinnquoten quoten = TGewinnquoten::laden(datenPfad(u"euromillions_prizes_uk.csv"_s));
    const TGewinnBilanz bilanz =
        TGewinnBilanz::ueber(echteHistorie(), reihen, TDatum::aus(von), TDatum::aus(bis), &quoten);

    // Straight from the files: the per-winner amount of the column named by the hits.
    auto zeilen = [](const QString& name) {
        QFile f(datenPfad(name));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            throw std::runtime_error("cannot read " + name.toStdString());
        QStringList z = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        z.removeFirst();
        return z;
    };
    QHash<QString, QStringList> preise;
    for (const QString& z : zeilen(u"euromillions_prizes_uk.csv"_s))
        preise.insert(z.section(u',', 0, 0), z.split(u','));
    const QStringList kopf = {u"date"_s, u"No."_s, u"5+2"_s, u"5+1"_s, u"5"_s,   u"4+2"_s, u"4+1"_s, u"4"_s,
                              u"3+2"_s,  u"3+1"_s, u"2+2"_s, u"3"_s,   u"1+2"_s, u"2+1"_s, u"2"_s};
    qint64 summe = 0;
    int ziehungen = 0;
    int gewinne = 0;
    for (const QString& z : zeilen(u"euromillions.csv"_s)) {
        const QStringList f = z.split(u',');
        const QDate datum = QDate::fromString(f.at(0), Qt::ISODate);
        if (datum < von || datum > bis)
            continue;
        ++ziehungen;
        const QSet<int> zahlen = {f.at(1).toInt(), f.at(2).toInt(), f.at(3).toInt(), f.at(4).toInt(), f.at(5).toInt()};
        const QSet<int> sterne = {f.at(6).toInt(), f.at(7).toInt()};
        for (const auto& r : reihen) {
            int n = 0;
            int s = 0;
            for (size_t i = 0; i < 5; ++i)
                n += zahlen.contains(*r[i]) ? 1 : 0;
            s += sterne.contains(*r[5]) ? 1 : 0;
            s += sterne.contains(*r[6]) ? 1 : 0;
            // Draws since 2016: every pair with two numbers, or one number and two stars, wins.
            if (n < 2 && !(n == 1 && s == 2))
                continue;
            ++gewinne;
            const QString spalte = s == 0 ? QString::number(n) : QString::number(n) + u'+' + QString::number(s);
            if (spalte == u"5+2"_s)
                continue; // the column is the jackpot, not a payout, up to Feb 2026
            const QString betrag = preise.value(f.at(0)).value(kopf.indexOf(spalte));
            summe += qRound64(betrag.toDouble() * 100);
        }
    }
    ASSERT_GT(ziehungen, 600);
    EXPECT_EQ(bilanz.reihen, qint64(ziehungen) * reihen.size());
    int klassenTreffer = 0;
    for (int t : bilanz.treffer)
        klassenTreffer += t;
    EXPECT_EQ(klassenTreffer, gewinne);
    EXPECT_GT(bilanz.gewonnen, 0);
    EXPECT_EQ(bilanz.gewonnen, summe);
}

} // namespace
