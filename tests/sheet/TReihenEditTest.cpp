#include "sheet/TReihenEdit.h"
#include "generator/TZahlenwahl.h"
#include "referenz/TTestKern.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

// The row edit with a scripted dialog: the script sees the boxes as the user would and
// checks the boxes the user picks before the dialog closes with the given result.
class Reihenedit : public ::testing::Test
{
protected:
    TZahlenwahl& wahl() { return t.kern().zahlenwahl(); }
    TTippSchein& schein() { return t.kern().schein(); }
    void zeile(int r, const std::array<const char16_t*, 7>& texte)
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
    void dialog(std::initializer_list<int> waehlen, TDialogErgebnis ergebnis)
    {
        const std::vector<int> zahlen(waehlen);
        t.fakes().zahlenwahl.beimZeigen = [this, zahlen, ergebnis] {
            for (int i = 1; i <= TZahlenwahl::Boxen; ++i)
                if (wahl().CheckBox(i))
                    vorgewaehlt.push_back(i);
            caption = wahl().Caption();
            rechnenSichtbar = wahl().BitBtn3Sichtbar();
            zufallSichtbar = wahl().BitBtn4Sichtbar();
            for (int zahl : zahlen)
                wahl().angeklickt(zahl, true);
            return ergebnis;
        };
    }
    void sterneGezogen(int r)
    {
        const auto s1 = schein().zelle(r, TTippSchein::S1).toInt();
        const auto s2 = schein().zelle(r, TTippSchein::S2).toInt();
        EXPECT_GE(s1, 1);
        EXPECT_LT(s1, s2) << "two different stars in ascending order";
        EXPECT_LE(s2, 12);
    }

    TTestKern t;
    std::vector<int> vorgewaehlt;
    QString caption;
    bool rechnenSichtbar = true;
    bool zufallSichtbar = false;
};

TEST_F(Reihenedit, EmptyRowGetsThePickedNumbersAscendingAndTwoStars)
{
    dialog({33, 4, 17, 48, 25}, TDialogErgebnis::Ok);
    t.kern().reihenEdit().Tipp3EditClick();
    EXPECT_TRUE(vorgewaehlt.empty()) << "no box is pre-checked for an empty row";
    EXPECT_EQ(zellen(3).mid(0, 5), (QStringList{u"4"_s, u"17"_s, u"25"_s, u"33"_s, u"48"_s}));
    sterneGezogen(3);
    EXPECT_EQ(caption, u"3.Tipp bearbeiten"_s);
    EXPECT_FALSE(rechnenSichtbar);
    EXPECT_TRUE(zufallSichtbar);
}

TEST_F(Reihenedit, DialogIsPreparedForTheCalculationAfterwards)
{
    dialog({}, TDialogErgebnis::Abbruch);
    t.kern().reihenEdit().Tipp1EditClick();
    EXPECT_EQ(wahl().Caption(), u"Zahlen für Berechnung wählen"_s);
    EXPECT_TRUE(wahl().BitBtn3Sichtbar());
    EXPECT_FALSE(wahl().BitBtn4Sichtbar());
    EXPECT_FALSE(wahl().Timer1Enabled());
    EXPECT_EQ(wahl().Zufall, u"Zufall"_s);
    EXPECT_EQ(wahl().Stopp, u"Stopp"_s);
    for (int i = 1; i <= TZahlenwahl::Boxen; ++i)
        EXPECT_EQ(wahl().farbe(i), TBoxFarbe::Info) << "box " << i;
}

TEST_F(Reihenedit, PreCheckStopsAtTheFirstEmptyCell)
{
    zeile(5, {u"9", u"5", u"", u"20", u"30", u"1", u"2"});
    dialog({}, TDialogErgebnis::Abbruch);
    t.kern().reihenEdit().Tipp5EditClick();
    EXPECT_EQ(vorgewaehlt, (std::vector<int>{5, 9}));
}

TEST_F(Reihenedit, PreCheckedBoxesAreYellow)
{
    zeile(2, {u"8", u"15", u"22", u"29", u"36", u"1", u"2"});
    t.fakes().zahlenwahl.beimZeigen = [this] {
        for (int i = 1; i <= TZahlenwahl::Boxen; ++i) {
            const bool zeile = i == 8 || i == 15 || i == 22 || i == 29 || i == 36;
            EXPECT_EQ(wahl().CheckBox(i), zeile) << "box " << i;
            EXPECT_EQ(wahl().farbe(i), zeile ? TBoxFarbe::Gelb : TBoxFarbe::Info) << "box " << i;
        }
        return TDialogErgebnis::Ok;
    };
    t.kern().reihenEdit().Tipp2EditClick();
    EXPECT_EQ(zellen(2), (QStringList{u"8"_s, u"15"_s, u"22"_s, u"29"_s, u"36"_s, u"1"_s, u"2"_s}));
}

struct TAnzahlFall
{
    const char* name;
    std::vector<int> boxen;
    std::array<const char16_t*, 5> zahlen;
};

class ReiheneditAnzahl : public Reihenedit, public ::testing::WithParamInterface<TAnzahlFall>
{};

TEST_P(ReiheneditAnzahl, WritesTheLowestCheckedNumbersIntoTheRow)
{
    zeile(4, {u"1", u"2", u"3", u"40", u"45", u"7", u"8"});
    const std::vector<int> boxen = GetParam().boxen;
    t.fakes().zahlenwahl.beimZeigen = [this, boxen] {
        for (int i = 1; i <= TZahlenwahl::Boxen; ++i)
            wahl().setCheckBox(i, std::find(boxen.begin(), boxen.end(), i) != boxen.end());
        return TDialogErgebnis::Ok;
    };
    t.kern().reihenEdit().Tipp4EditClick();
    QStringList erwartet;
    for (const char16_t* z : GetParam().zahlen)
        erwartet.append(QString::fromUtf16(z));
    EXPECT_EQ(zellen(4).mid(0, 5), erwartet);
    EXPECT_EQ(zellen(4).mid(5), (QStringList{u"7"_s, u"8"_s})) << "filled stars stay";
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ReiheneditAnzahl,
    ::testing::Values(TAnzahlFall{"ThreeOverwriteN1ToN3", {30, 10, 20}, {u"10", u"20", u"30", u"40", u"45"}},
                      TAnzahlFall{
                          "SevenWriteTheFiveLowest", {50, 2, 49, 9, 33, 14, 21}, {u"2", u"9", u"14", u"21", u"33"}},
                      TAnzahlFall{"NoneKeepsTheRow", {}, {u"1", u"2", u"3", u"40", u"45"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Reihenedit, CancelWritesNoCellButStillDrawsStars)
{
    zeile(7, {u"1", u"2", u"3", u"4", u"5", u"", u""});
    dialog({10, 11, 12, 13, 14}, TDialogErgebnis::Abbruch);
    t.kern().reihenEdit().Tipp7EditClick();
    EXPECT_EQ(zellen(7).mid(0, 5), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
    sterneGezogen(7);
}

TEST_F(Reihenedit, NoStarsWithoutAFifthNumber)
{
    zeile(8, {u"1", u"2", u"3", u"4", u"", u"", u"6"});
    dialog({}, TDialogErgebnis::Abbruch);
    t.kern().reihenEdit().Tipp8EditClick();
    EXPECT_EQ(zellen(8).mid(5), (QStringList{QString(), u"6"_s}));
}

TEST_F(Reihenedit, RowsAreAddressedByTheirCellNames)
{
    // Rows 9-12 lie behind the gap of the option fields (Edit56 ... Edit78).
    for (int r : {1, 6, 7, 9, 12}) {
        dialog({r, 20 + r, 30, 40, 50}, TDialogErgebnis::Ok);
        t.kern().reihenEdit().TippEditClick(r);
        EXPECT_EQ(schein().zelle(r, 0), QString::number(r)) << "row " << r;
        EXPECT_EQ(schein().zelle(r, 4), u"50"_s) << "row " << r;
    }
    EXPECT_TRUE(schein().zelle(2, 0).isEmpty());
    EXPECT_TRUE(schein().zelle(10, 0).isEmpty());
}

struct TSternFall
{
    const char* name;
    bool elfSterne;
    int sternMax;
};

class Sternwahl : public ::testing::TestWithParam<TSternFall>
{};

TEST_P(Sternwahl, StarsComeFromTheWholeRangeOfTheRules)
{
    TTestKern t(GetParam().elfSterne ? TSpielregeln::elfSterne() : TSpielregeln::aktuell());
    t.fakes().zahlenwahl.beimZeigen = [] { return TDialogErgebnis::Abbruch; };
    std::set<int> gesehen;
    t.kern().zufall().setzen(4711);
    for (int lauf = 0; lauf < 300; ++lauf) {
        TTippSchein& schein = t.kern().schein();
        for (int s = 0; s < 5; ++s)
            schein.setZelle(1, s, QString::number(s + 1));
        schein.setZelle(1, TTippSchein::S1, QString());
        schein.setZelle(1, TTippSchein::S2, QString());
        t.kern().reihenEdit().Tipp1EditClick();
        const int s1 = schein.zelle(1, TTippSchein::S1).toInt();
        const int s2 = schein.zelle(1, TTippSchein::S2).toInt();
        ASSERT_TRUE(s1 >= 1 && s1 < s2 && s2 <= GetParam().sternMax) << s1 << " " << s2;
        gesehen.insert(s1);
        gesehen.insert(s2);
    }
    EXPECT_EQ(gesehen.size(), static_cast<size_t>(GetParam().sternMax)) << "every star of the range occurs";
}

INSTANTIATE_TEST_SUITE_P(Regeln, Sternwahl,
                         ::testing::Values(TSternFall{"TwelveStars", false, 12}, TSternFall{"ElevenStars", true, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// OK in the dialog: the row's hit label and cross sum follow its new numbers at once, as when
// a cell is left; they do not keep the texts of the row's old numbers.
TEST_F(Reihenedit, AfterOkTheRowIsCheckedAtOnce)
{
    TFormFelder& f = t.kern().felder();
    const int zahl[8] = {3, 5, 7, 20, 44, 0, 2, 9};
    for (int i = 1; i <= 8; ++i)
        f.Zahl[i] = zahl[i - 1];
    f.sortieren = true;
    zeile(3, {u"", u"", u"", u"", u"", u"2", u"9"});
    schein().setTreffer(3, u"0"_s, false);
    schein().setQuersumme(3, u"151"_s);
    dialog({12, 3, 11, 5, 10}, TDialogErgebnis::Ok);

    t.kern().reihenEdit().TippEditClick(3);

    EXPECT_EQ(zellen(3), (QStringList{u"3"_s, u"5"_s, u"10"_s, u"11"_s, u"12"_s, u"2"_s, u"9"_s}));
    EXPECT_EQ(schein().reihe(3).trefferText, u"2 + S1 + S2"_s);
    EXPECT_TRUE(schein().reihe(3).trefferRot);
    EXPECT_EQ(schein().reihe(3).quersumme, u"41"_s);
    EXPECT_EQ(schein().farbe(3, 0), TZellFarbe::Limette);
}

} // namespace
