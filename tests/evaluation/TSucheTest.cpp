#include "evaluation/TSuche.h"
#include "base/TDatum.h"
#include "evaluation/TScheinpruefung.h"
#include "referenz/TTestKern.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TReihe = std::array<const char16_t*, 7>;

const QDate A(2016, 4, 1);  // 1 2 3 4 6, stars 1 2
const QDate B(2016, 4, 5);  // 3 5 7 20 44, stars 2 9
const QDate C(2016, 4, 8);  // 10 11 12 13 14, stars 3 4
const QDate D(2016, 4, 12); // 15 16 17 18 19, stars 5 6

class Suche : public ::testing::Test
{
protected:
    Suche()
    {
        t.historieSchreiben({ziehung(A, {1, 2, 3, 4, 6}, 1, 2), ziehung(B, {3, 5, 7, 20, 44}, 2, 9),
                             ziehung(C, {10, 11, 12, 13, 14}, 3, 4), ziehung(D, {15, 16, 17, 18, 19}, 5, 6)});
        fenster(A, D);
        f().sortieren = true; // as after the start
    }
    TFormFelder& f() { return t.kern().felder(); }
    TTippSchein& schein() { return t.kern().schein(); }
    void fenster(const QDate& von, const QDate& bis)
    {
        t.kern().optionen().setDateTimePicker(2, TDatum::aus(von));
        t.kern().optionen().setDateTimePicker(1, TDatum::aus(bis));
    }
    void reihe(int r, const TReihe& texte)
    {
        for (int s = 0; s < 7; ++s)
            schein().setZelle(r, s, QString::fromUtf16(texte[static_cast<size_t>(s)]));
    }
    QString frage(const QDate& tag) { return t.kern().Meldung(12) + TDatum::kurz(tag) + t.kern().Meldung(13); }
    QList<double> hoehen()
    {
        QList<double> h;
        for (const TPunkt& p : t.kern().diagramm().Series2())
            h.append(p.y);
        return h;
    }

    TTestKern t;
};

struct TSchwellenFall
{
    const char* name;
    bool sterne;             // CheckBox31
    const char16_t* eingabe; // nothing: the preset is confirmed
    TReihe reihe;
    bool haeltBeiB;          // the search stops at draw B (answered No)
    const char16_t* treffer; // row 1's hit label afterwards: at B when it stopped there, else at D
    bool rot;
};

class Schwellen : public Suche, public ::testing::WithParamInterface<TSchwellenFall>
{};

// The preset is 7 with the stars counted and 5 without; the count adds the hit stars only with CheckBox31.
TEST_P(Schwellen, StopOnlyWhereTheRowsCountReachesTheThreshold)
{
    const TSchwellenFall& fall = GetParam();
    t.kern().optionen().setCheckBox(31, fall.sterne);
    if (fall.eingabe)
        t.fakes().dialoge.eingaben.enqueue(QString::fromUtf16(fall.eingabe));
    t.fakes().dialoge.antworten.enqueue(false);
    reihe(1, fall.reihe);

    t.kern().suche().SpeedButton4Click();

    EXPECT_EQ(t.fakes().dialoge.eingabeTitel, QStringList{t.kern().Meldung(10)});
    EXPECT_EQ(t.fakes().dialoge.fragen, fall.haeltBeiB ? QStringList{frage(B)} : QStringList());
    EXPECT_EQ(schein().reihe(1).trefferText, QString::fromUtf16(fall.treffer));
    EXPECT_EQ(schein().reihe(1).trefferRot, fall.rot);
    EXPECT_EQ(f().Datum1, TDatum::aus(fall.haeltBeiB ? B : D));
}

INSTANTIATE_TEST_SUITE_P(
    Suche, Schwellen,
    ::testing::Values(
        TSchwellenFall{"SterneAllesTrifft",
                       true,
                       nullptr,
                       {u"3", u"5", u"7", u"20", u"44", u"2", u"9"},
                       true,
                       u"5 + S1 + S2",
                       true},
        TSchwellenFall{
            "SterneEinSternFehlt", true, nullptr, {u"3", u"5", u"7", u"20", u"44", u"2", u"10"}, false, u"0", false},
        TSchwellenFall{
            "OhneSterneFuenfZahlen", false, nullptr, {u"3", u"5", u"7", u"20", u"44", u"3", u"4"}, true, u"5", true},
        TSchwellenFall{"OhneSterneVierZahlenUndBeideSterne",
                       false,
                       nullptr,
                       {u"3", u"5", u"7", u"20", u"1", u"2", u"9"},
                       false,
                       u"0",
                       false},
        TSchwellenFall{"SterneDreiZahlenUndBeideSterneBeiFuenf",
                       true,
                       u"5",
                       {u"3", u"5", u"7", u"1", u"2", u"2", u"9"},
                       true,
                       u"3 + S1 + S2",
                       true},
        TSchwellenFall{"OhneSterneDreiZahlenBeiFuenf",
                       false,
                       u"5",
                       {u"3", u"5", u"7", u"1", u"2", u"2", u"9"},
                       false,
                       u"0",
                       false},
        // One number and both stars: the sheet check at the end shows the win in red.
        TSchwellenFall{"EineZahlUndBeideSterneBeiDrei",
                       true,
                       u"3",
                       {u"3", u"30", u"31", u"32", u"33", u"2", u"9"},
                       true,
                       u"1 + S1 + S2",
                       true},
        // A tip file's row 3 7 7 21 45 holds two of draw B's numbers, not three.
        TSchwellenFall{"WiederholteZahlZaehltEinmal",
                       false,
                       u"3",
                       {u"3", u"7", u"7", u"21", u"45", u"1", u"1"},
                       false,
                       u"0",
                       false}),
    [](const auto& info) { return std::string(info.param.name); });

// The threshold handed over directly counts as the box's answer does, and no box shows.
TEST_P(Schwellen, AGivenThresholdStopsWhereTheAnsweredBoxStops)
{
    const TSchwellenFall& fall = GetParam();
    t.kern().optionen().setCheckBox(31, fall.sterne);
    t.fakes().dialoge.antworten.enqueue(false);
    reihe(1, fall.reihe);
    const int schwelle = fall.eingabe ? QString::fromUtf16(fall.eingabe).toInt() : (fall.sterne ? 7 : 5);

    t.kern().suche().suchen(schwelle);

    EXPECT_TRUE(t.fakes().dialoge.eingabeTitel.isEmpty());
    EXPECT_EQ(t.fakes().dialoge.fragen, fall.haeltBeiB ? QStringList{frage(B)} : QStringList());
    EXPECT_EQ(schein().reihe(1).trefferText, QString::fromUtf16(fall.treffer));
    EXPECT_EQ(schein().reihe(1).trefferRot, fall.rot);
    EXPECT_EQ(f().Datum1, TDatum::aus(fall.haeltBeiB ? B : D));
}

TEST_F(Suche, CancellingTheInputKeepsThePreset)
{
    t.fakes().dialoge.eingaben.enqueue(std::nullopt);
    t.fakes().dialoge.antworten.enqueue(false);
    reihe(1, {u"3", u"5", u"7", u"20", u"44", u"1", u"1"});
    t.kern().suche().SpeedButton4Click();
    EXPECT_EQ(t.fakes().dialoge.fragen, QStringList{frage(B)}); // 5 numbers reach the preset 5
}

// Threshold 0 stops at every row of every draw of the window, and both ends of the window
// belong to it. The bars count per row the draws that reached the threshold.
TEST_F(Suche, ThresholdZeroAsksForEveryRowOfEveryDrawBetweenBothPickersInclusive)
{
    fenster(B, C);
    t.fakes().dialoge.eingaben.enqueue(u"0"_s);
    t.kern().suche().SpeedButton4Click();

    QStringList erwartet;
    for (const QDate& tag : {B, C})
        for (int r = 1; r <= TTippSchein::Reihen; ++r)
            erwartet.append(frage(tag));
    EXPECT_EQ(t.fakes().dialoge.fragen, erwartet);
    EXPECT_EQ(hoehen(), QList<double>(12, 2.0));
    EXPECT_EQ(f().aktDatum, TDatum::aus(B));
    EXPECT_EQ(f().dfb, TDatum::aus(C));
}

TEST_F(Suche, AfterACompletePassTheBarsCountTheDrawsEachRowReached)
{
    reihe(1, {u"3", u"5", u"7", u"20", u"44", u"1", u"1"});
    reihe(2, {u"10", u"11", u"12", u"13", u"14", u"1", u"1"});
    reihe(4, {u"10", u"11", u"12", u"13", u"14", u"1", u"1"});
    t.kern().suche().SpeedButton4Click();

    ASSERT_EQ(t.kern().diagramm().Series2().size(), 12);
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(t.kern().diagramm().Series2()[x].x, x);
    EXPECT_EQ(hoehen(), (QList<double>{1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(t.kern().diagramm().Series2Aktiv());
    EXPECT_FALSE(t.kern().diagramm().Series1Aktiv());
    EXPECT_EQ(t.kern().diagramm().titel(), t.kern().Meldung(92));
}

// A complete pass with the threshold handed over leaves what the button's pass leaves: the
// same questions, bars, hits, winnings and status text, whatever the search before left.
TEST_F(Suche, AGivenThresholdGivesTheButtonsCompletePass)
{
    reihe(1, {u"3", u"5", u"7", u"20", u"44", u"1", u"1"});
    reihe(2, {u"10", u"11", u"12", u"13", u"14", u"1", u"1"});
    reihe(4, {u"10", u"11", u"12", u"13", u"14", u"4", u"1"});
    t.fakes().dialoge.eingaben.enqueue(u"4"_s);
    t.kern().suche().SpeedButton4Click();
    const QStringList fragen = t.fakes().dialoge.fragen;
    const QList<double> balken = hoehen();
    const QString status = t.kern().status().panel(1);
    const qsizetype treffer = t.kern().suche().treffer().size();
    const TGewinnBilanz bilanz = t.kern().suche().bilanz();
    ASSERT_EQ(fragen, (QStringList{frage(B), frage(C), frage(C)}));

    t.fakes().dialoge.fragen.clear();
    t.fakes().dialoge.eingabeTitel.clear();
    t.kern().suche().suchen(4);

    EXPECT_TRUE(t.fakes().dialoge.eingabeTitel.isEmpty());
    EXPECT_EQ(t.fakes().dialoge.fragen, fragen);
    EXPECT_EQ(hoehen(), balken);
    EXPECT_EQ(t.kern().status().panel(1), status);
    EXPECT_EQ(t.kern().suche().treffer().size(), treffer);
    EXPECT_EQ(t.kern().suche().bilanz().treffer, bilanz.treffer);
    EXPECT_EQ(t.kern().suche().bilanz().reihen, bilanz.reihen);
    EXPECT_EQ(bilanz.anzahl(5, 1), 1) << "row 4 at C";
}

// No at row 4 of draw B: the chart stays empty, the captions show B, and Position and the
// picker keep the draw that was current before. The hit marks of every row, lime cells and
// labels, are then those of B, the draw the header shows.
TEST_F(Suche, NoAtRowFourEndsTheSearchThere)
{
    for (int r = 1; r <= TTippSchein::Reihen; ++r)
        reihe(r, {u"3", u"5", u"7", u"20", u"44", u"2", u"9"});
    f().Position = 3;
    t.fakes().dialoge.antworten.clear();
    t.fakes().dialoge.antworten << true << true << true << false;
    t.kern().diagramm().hinzufuegen(1, 5, TDiagramm::Rot);

    t.kern().suche().SpeedButton4Click();

    EXPECT_EQ(t.fakes().dialoge.fragen, QStringList(4, frage(B)));
    for (int r = 1; r <= TTippSchein::Reihen; ++r) {
        EXPECT_EQ(schein().reihe(r).trefferText, u"5 + S1 + S2"_s) << "row " << r;
        EXPECT_TRUE(schein().reihe(r).trefferRot) << "row " << r;
        for (int s = 0; s < TTipp::Zellen; ++s)
            EXPECT_EQ(schein().farbe(r, s), TZellFarbe::Limette) << "row " << r << " cell " << s;
    }
    EXPECT_TRUE(t.kern().diagramm().Series2().isEmpty());
    const std::array<int, 8> b = {3, 5, 7, 20, 44, 0, 2, 9};
    const QString zeile = TScheinpruefung::ziehungsZeile(TDatum::aus(B), b, TScheinpruefung::TFormat::C);
    EXPECT_EQ(t.kern().oberflaeche().text(u"Label29"_s), zeile);
    EXPECT_EQ(t.kern().oberflaeche().text(u"Label35"_s), zeile);
    EXPECT_EQ(t.kern().oberflaeche().text(u"Label13"_s), u"Quersumme: 79"_s);
    EXPECT_EQ(f().Datum1, TDatum::aus(B));
    EXPECT_EQ(f().Position, 3);
    EXPECT_EQ(t.kern().optionen().DateTimePicker(1), TDatum::aus(D));
}

// After a complete pass the lime cells belong to the last draw examined, D, not to the draw
// the sheet was checked against before the search.
TEST_F(Suche, AfterACompletePassTheHitMarksBelongToTheLastDrawShown)
{
    reihe(1, {u"3", u"5", u"15", u"16", u"44", u"2", u"6"});
    t.kern().pruefung().Komplettcheck(); // against the draw set up before: nothing
    t.fakes().dialoge.eingaben.enqueue(u"9"_s);

    t.kern().suche().SpeedButton4Click();

    EXPECT_EQ(f().Datum1, TDatum::aus(D));
    EXPECT_EQ(schein().reihe(1).trefferText, u"2 + S2"_s);
    const TZellFarbe L = TZellFarbe::Limette, W = TZellFarbe::Fenster;
    const std::array<TZellFarbe, 7> farben{W, W, L, L, W, W, L};
    EXPECT_EQ(schein().reihe(1).farben, farben);
}

TEST_F(Suche, AnEmptyWindowAsksNothingAndShowsTwelveZeroBars)
{
    fenster(QDate(2016, 4, 2), QDate(2016, 4, 4));
    t.kern().oberflaeche().setText(u"Label29"_s, u"vorher"_s);
    schein().setTreffer(1, u"2"_s, true);
    reihe(1, {u"3", u"5", u"7", u"20", u"44", u"2", u"9"});
    t.fakes().dialoge.eingaben.enqueue(u"0"_s);

    t.kern().suche().SpeedButton4Click();

    EXPECT_TRUE(t.fakes().dialoge.fragen.isEmpty());
    EXPECT_EQ(t.kern().oberflaeche().text(u"Label29"_s), u"vorher"_s);
    EXPECT_EQ(schein().reihe(1).trefferText, u"2"_s);
    EXPECT_EQ(hoehen(), QList<double>(12, 0.0));
}

TEST_F(Suche, AThresholdThatIsNoNumberChangesNothing)
{
    t.kern().diagramm().hinzufuegen(1, 5, TDiagramm::Rot);
    t.kern().oberflaeche().setText(u"Label29"_s, u"vorher"_s);
    t.fakes().dialoge.eingaben.enqueue(u"fünf"_s);
    try {
        t.kern().suche().SpeedButton4Click();
        FAIL() << "a threshold that is no number must end the search";
    } catch (const TFehler& fehler) {
        EXPECT_EQ(fehler.text(), t.kern().Meldung(82).arg(u"fünf"_s));
    }
    EXPECT_EQ(t.kern().diagramm().Series2().size(), 1);
    EXPECT_EQ(t.kern().oberflaeche().text(u"Label29"_s), u"vorher"_s);
    EXPECT_TRUE(t.fakes().dialoge.fragen.isEmpty());
}

} // namespace
