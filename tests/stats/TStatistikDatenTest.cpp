#include "stats/TStatistikDaten.h"
#include "referenz/TTestKern.h"

#include "base/TDatum.h"

#include <QDate>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>

// The statistics as functions of a history, without a core: the window's edges, an empty
// window, the figures of the captions and the index of the window's last draw.

namespace {

double tag(const QDate& d)
{
    return TDatum::aus(d);
}

const QDate Tag1(2020, 1, 3);
const QDate Tag2(2020, 1, 7);
const QDate Tag3(2020, 1, 10);
const QDate Tag4(2020, 1, 14);

// Four draws; the window of most cases runs from Tag2 to Tag3.
QVector<TZiehung> historie()
{
    return {
        ziehung(Tag1, {1, 2, 3, 4, 5}, 1, 2),     // cross sum 15
        ziehung(Tag2, {1, 2, 20, 21, 22}, 2, 3),  // cross sum 66
        ziehung(Tag3, {2, 3, 4, 49, 50}, 12, 11), // cross sum 108
        ziehung(Tag4, {46, 47, 48, 49, 50}, 1, 12),
    };
}

// Items with the given counts, every other item 1..bis `sonst`.
std::array<int, 51> werte(int bis, const std::map<int, int>& gesetzt, int sonst = 0)
{
    std::array<int, 51> w{};
    for (int i = 1; i <= bis; ++i)
        w[static_cast<size_t>(i)] = gesetzt.count(i) ? gesetzt.at(i) : sonst;
    return w;
}

struct TFall
{
    const char* name;
    std::function<TZaehlung(const QVector<TZiehung>&, double, double)> statistik;
    QDate start;
    QDate ende;
    std::array<int, 51> wert;
    int bis;
    qint64 ziehungen;
    qint64 summe;
    qsizetype letzte;
};

void PrintTo(const TFall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

class Zaehlung : public ::testing::TestWithParam<TFall>
{};

TEST_P(Zaehlung, ZaehltDieZiehungenDesFensters)
{
    const TFall& f = GetParam();
    const TZaehlung z = f.statistik(historie(), tag(f.start), tag(f.ende));
    EXPECT_EQ(z.bis, f.bis);
    EXPECT_EQ(z.wert, f.wert);
    EXPECT_EQ(z.ziehungen, f.ziehungen);
    EXPECT_EQ(z.summe, f.summe);
    EXPECT_EQ(z.letzte, f.letzte);
}

TZaehlung paare(const QVector<TZiehung>& a, double s, double e)
{
    return TStatistikDaten::laeufe(a, s, e, 2, 49, 49);
}
TZaehlung dreier(const QVector<TZiehung>& a, double s, double e)
{
    return TStatistikDaten::laeufe(a, s, e, 3, 48, 48);
}
TZaehlung vierer(const QVector<TZiehung>& a, double s, double e)
{
    return TStatistikDaten::laeufe(a, s, e, 4, 48, 50);
}
TZaehlung sterne(const QVector<TZiehung>& a, double s, double e)
{
    return TStatistikDaten::sterne(a, s, e, 12);
}
TZaehlung elfSterne(const QVector<TZiehung>& a, double s, double e)
{
    return TStatistikDaten::sterne(a, s, e, 11);
}
TZaehlung ueberfaelligeSterne(const QVector<TZiehung>& a, double s, double e)
{
    return TStatistikDaten::ueberfaelligeSterne(a, s, e, 12);
}

INSTANTIATE_TEST_SUITE_P(
    Fenster, Zaehlung,
    ::testing::Values(
        // The start date belongs to the window: Tag2 and Tag3, not Tag4 after the end.
        TFall{"ZahlenMitStart", TStatistikDaten::zahlen, Tag2, Tag3,
              werte(50, {{1, 1}, {2, 2}, {3, 1}, {4, 1}, {20, 1}, {21, 1}, {22, 1}, {49, 1}, {50, 1}}), 50, 2, 66 + 108,
              2},
        TFall{"ZahlenLeer", TStatistikDaten::zahlen, Tag4.addDays(1), Tag4.addDays(30), werte(50, {}), 50, 0, 0, -1},
        // The start date does not belong: Tag3 alone. 49-50 is the highest pair.
        TFall{"Paare", paare, Tag2, Tag3, werte(49, {{2, 1}, {3, 1}, {49, 1}}), 49, 1, 3, 2},
        TFall{"PaareBisZumEnde", paare, Tag1, Tag4,
              werte(49, {{1, 1}, {2, 1}, {3, 1}, {20, 1}, {21, 1}, {46, 1}, {47, 1}, {48, 1}, {49, 2}}), 49, 3, 10, 3},
        // 48-49-50 is a run of three; 47-48-49-50 starts at 47, within the starts counted.
        TFall{"Dreier", dreier, Tag2, Tag4, werte(48, {{2, 1}, {46, 1}, {47, 1}, {48, 1}}), 48, 2, 4, 3},
        TFall{"Vierer", vierer, Tag2, Tag4, werte(50, {{46, 1}, {47, 1}}), 50, 2, 2, 3},
        TFall{"ViererLeer", vierer, Tag1.addDays(-9), Tag1.addDays(-1), werte(50, {}), 50, 0, 0, -1},
        // Tag3's numbers 1, Tag2's 2, never drawn N + 1 = 3.
        TFall{"UeberfaelligeZahlen", TStatistikDaten::ueberfaelligeZahlen, Tag1, Tag3,
              werte(50, {{2, 1}, {3, 1}, {4, 1}, {49, 1}, {50, 1}, {1, 2}, {20, 2}, {21, 2}, {22, 2}}, 3), 50, 2, 0, 2},
        TFall{"UeberfaelligeZahlenLeer", TStatistikDaten::ueberfaelligeZahlen, Tag3, Tag3, werte(50, {}, 1), 50, 0, 0,
              -1},
        TFall{"Sterne", sterne, Tag2, Tag3, werte(12, {{2, 1}, {3, 1}, {11, 1}, {12, 1}}), 12, 2, 0, 2},
        // Stars beyond the rules' range are left out.
        TFall{"ElfSterne", elfSterne, Tag2, Tag3, werte(11, {{2, 1}, {3, 1}, {11, 1}}), 11, 2, 0, 2},
        // Tag4's stars 1, Tag3's 2, Tag2's 3 (2 and 3); a star never drawn shows N = 3.
        TFall{"UeberfaelligeSterne", ueberfaelligeSterne, Tag1, Tag4,
              werte(12, {{1, 1}, {12, 1}, {11, 2}, {2, 3}, {3, 3}}, 3), 12, 3, 0, 3},
        TFall{"UeberfaelligeSterneLeer", ueberfaelligeSterne, Tag4, Tag4.addDays(3), werte(12, {}), 12, 0, 0, -1}));

TEST(Zaehlung, MinimumMaximumUndDurchschnittDerBeschriftung)
{
    TZaehlung z = TStatistikDaten::zahlen(historie(), tag(Tag2), tag(Tag3));
    EXPECT_EQ(z.minimum(), 0);
    EXPECT_EQ(z.maximum(), 2);
    EXPECT_EQ(z.durchschnitt(), 87); // 174 / 2
    z.summe = 175;
    EXPECT_EQ(z.durchschnitt(), 88); // 87.5 to the even neighbour
    z.summe = 173;
    EXPECT_EQ(z.durchschnitt(), 86); // 86.5 likewise
    EXPECT_EQ(TStatistikDaten::zahlen({}, tag(Tag1), tag(Tag4)).durchschnitt(), 0);
}

TEST(Quersummen, ZaehlenNachDemStartBisZumEnde)
{
    const TQuersummen q = TStatistikDaten::quersummen(historie(), tag(Tag1), tag(Tag3));
    EXPECT_EQ(q.ziehungen, 2);
    EXPECT_EQ(q.kleinste, 66);
    EXPECT_EQ(q.groesste, 108);
    EXPECT_EQ(q.anzahl[66], 1);
    EXPECT_EQ(q.anzahl[108], 1);
    EXPECT_EQ(q.anzahl[15], 0);
    EXPECT_EQ(q.durchschnitt(), 87);

    const TQuersummen leer = TStatistikDaten::quersummen(historie(), tag(Tag4), tag(Tag4));
    EXPECT_EQ(leer.ziehungen, 0);
    EXPECT_GT(leer.kleinste, leer.groesste);
    EXPECT_EQ(leer.durchschnitt(), 0);
}

// Damaged records: a 0 is no item, a number beyond the table is left out of the counts but
// stays in the caption's sum; a cross sum beyond the table drops its draw.
TEST(Zaehlung, BeschaedigteZiehungen)
{
    TZiehung kaputt = ziehung(Tag2, {0, 0, 250, 250, 7}, 0, 60);
    const QVector<TZiehung> alle{kaputt};
    const TZaehlung z = TStatistikDaten::zahlen(alle, tag(Tag1), tag(Tag3));
    EXPECT_EQ(z.wert, werte(50, {{7, 1}}));
    EXPECT_EQ(z.summe, 507);
    EXPECT_EQ(TStatistikDaten::sterne(alle, tag(Tag1), tag(Tag3), 12).wert, werte(12, {}));
    EXPECT_EQ(TStatistikDaten::quersummen(alle, tag(Tag1), tag(Tag3)).ziehungen, 0);
    EXPECT_EQ(TStatistikDaten::ueberfaelligeSterne(alle, tag(Tag1), tag(Tag3), 12).wert, werte(12, {}, 1));
}

TEST(SternStart, NieVorAugust1995UndDenRegeln)
{
    const double frueh = tag(QDate(1995, 8, 1));
    const double regeln = tag(QDate(2016, 9, 27));
    EXPECT_EQ(TStatistikDaten::sternStart(tag(QDate(1990, 1, 1)), std::nullopt), frueh);
    EXPECT_EQ(TStatistikDaten::sternStart(tag(Tag1), std::nullopt), tag(Tag1));
    EXPECT_EQ(TStatistikDaten::sternStart(tag(QDate(2010, 1, 1)), regeln), regeln);
    EXPECT_EQ(TStatistikDaten::sternStart(tag(Tag1), regeln), tag(Tag1));
}

} // namespace
