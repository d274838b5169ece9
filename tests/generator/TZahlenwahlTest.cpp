#include "generator/TZahlenwahl.h"
#include "referenz/TTestKern.h"
#include "support/TDateiGrenze.h"

#include <QFile>

#include <gtest/gtest.h>

#include <numeric>
#include <set>

using namespace Qt::StringLiterals;

namespace {

class Zahlenwahl : public ::testing::Test
{
protected:
    TZahlenwahl& wahl() { return t.kern().zahlenwahl(); }
    // A left click: the mouse-down, then the box toggles and its click handler runs.
    void links(int i)
    {
        wahl().CheckBox1MouseDown(i, false);
        wahl().angeklickt(i, !wahl().CheckBox(i));
    }
    void rechts(int i) { wahl().CheckBox1MouseDown(i, true); }
    void box(int i, bool an, const QString& gewicht)
    {
        wahl().setCheckBox(i, an);
        wahl().setHint(i, gewicht);
    }
    std::vector<int> angehakt()
    {
        std::vector<int> zahlen;
        for (int i = 1; i <= TZahlenwahl::Boxen; ++i)
            if (wahl().CheckBox(i))
                zahlen.push_back(i);
        return zahlen;
    }
    QString pfad(const QString& name) const { return t.home() + name; }

    TTestKern t;
};

TEST_F(Zahlenwahl, RightClicksLowerTheWeightUntilTheBoxIsUnchecked)
{
    box(7, true, u"3"_s);
    rechts(7);
    EXPECT_TRUE(wahl().CheckBox(7));
    EXPECT_EQ(wahl().Hint(7), u"2"_s);
    EXPECT_EQ(wahl().panel(), u"Die Zahl 7 geht mit der Gewichtung 2 in die Berechnung ein"_s);
    rechts(7);
    rechts(7);
    EXPECT_FALSE(wahl().CheckBox(7));
    EXPECT_EQ(wahl().Hint(7), u"0"_s);
    rechts(7);
    EXPECT_EQ(wahl().Hint(7), u"0"_s) << "a right click on an unchecked box changes nothing";
    links(7);
    EXPECT_TRUE(wahl().CheckBox(7));
    EXPECT_EQ(wahl().Hint(7), u"1"_s);
}

struct TKlickFall
{
    const char* name;
    bool an;
    const char16_t* gewicht;
    bool danachAn;
    const char16_t* danachGewicht;
};

class LinksKlick : public Zahlenwahl, public ::testing::WithParamInterface<TKlickFall>
{};

TEST_P(LinksKlick, ChangesTheWeightAsTheBoxToggles)
{
    box(12, GetParam().an, QString::fromUtf16(GetParam().gewicht));
    links(12);
    EXPECT_EQ(wahl().CheckBox(12), GetParam().danachAn);
    EXPECT_EQ(wahl().Hint(12), QString::fromUtf16(GetParam().danachGewicht));
}

INSTANTIATE_TEST_SUITE_P(Faelle, LinksKlick,
                         ::testing::Values(TKlickFall{"CheckingRaises", false, u"4", true, u"5"},
                                           TKlickFall{"UncheckingKeeps", true, u"4", false, u"4"},
                                           TKlickFall{"ZeroComesBackAsOne", false, u"0", true, u"1"},
                                           // A box without weight becomes 0 at its first click and stays unchecked.
                                           TKlickFall{"EmptyWeightOfCheckedBox", true, u"", false, u"0"},
                                           TKlickFall{"EmptyWeightOfUncheckedBox", false, u"", false, u"0"},
                                           TKlickFall{"NotANumber", false, u"x", false, u"0"},
                                           TKlickFall{"NegativeOnUnchecking", true, u"-4", false, u"0"},
                                           TKlickFall{"NoOverflow", false, u"2147483647", false, u"0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Zahlenwahl, LeftPressOnAnotherBoxRestoresNormalIncrements)
{
    box(1, true, u"3"_s);
    box(2, false, u"4"_s);
    rechts(1);
    links(2);
    EXPECT_EQ(wahl().Hint(1), u"2"_s);
    EXPECT_EQ(wahl().Hint(2), u"5"_s);
}

TEST_F(Zahlenwahl, ChecksByTheProgramAfterARightClickStillCheck)
{
    box(5, false, u"1"_s);
    box(9, true, u"2"_s);
    rechts(9); // Minus stays set until the next press on a box
    wahl().setCheckBox(5, true);
    EXPECT_TRUE(wahl().CheckBox(5));
    EXPECT_EQ(wahl().Hint(5), u"2"_s);
}

TEST_F(Zahlenwahl, SavesOneLinePerNumber)
{
    for (int i = 1; i <= 50; ++i)
        box(i, false, u"3"_s);
    box(1, true, u"2"_s);
    box(50, true, u"1"_s);
    t.fakes().dialoge.dateien.enqueue(pfad(u"liste.zlw"_s));
    ASSERT_TRUE(t.kern().ausfuehren([this] { wahl().SpeedButton1Click(); }));

    QFile f(pfad(u"liste.zlw"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("2\r\n") + QByteArray("\r\n").repeated(48) + QByteArray("1\r\n"));
    ASSERT_EQ(t.fakes().dialoge.dateiDialoge.size(), 1);
    const TDateiDialog& d = t.fakes().dialoge.dateiDialoge.first();
    EXPECT_EQ(d.name, u"20160412.zlw"_s) << "today's date";
    EXPECT_EQ(d.filter, u"Werteliste|*.zlw"_s);
    EXPECT_EQ(d.endung, u"zlw"_s);
}

TEST_F(Zahlenwahl, ACheckedBoxWithoutWeightIsSavedWithWeightOne)
{
    for (int i = 1; i <= 50; ++i)
        wahl().setCheckBox(i, false);
    wahl().setCheckBox(4, true);
    wahl().setHint(4, QString());
    const QByteArray liste = wahl().werteliste();
    EXPECT_TRUE(liste.startsWith("\r\n\r\n\r\n1\r\n"));
    EXPECT_EQ(wahl().Hint(4), u"1"_s);
}

struct TLadeFall
{
    const char* name;
    QByteArray datei;
    std::vector<int> angehakt;
    std::vector<std::pair<int, const char16_t*>> gewichte;
};

class Laden : public Zahlenwahl, public ::testing::WithParamInterface<TLadeFall>
{};

TEST_P(Laden, SetsEveryBoxFromItsLine)
{
    for (int i = 1; i <= 50; ++i)
        box(i, true, u"9"_s);
    QFile f(pfad(u"liste.zlw"_s));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(GetParam().datei);
    f.close();
    t.fakes().dialoge.dateien.enqueue(pfad(u"liste.zlw"_s));
    ASSERT_TRUE(t.kern().ausfuehren([this] { wahl().SpeedButton2Click(); }));

    EXPECT_EQ(angehakt(), GetParam().angehakt);
    for (const auto& [i, gewicht] : GetParam().gewichte)
        EXPECT_EQ(wahl().Hint(i), QString::fromUtf16(gewicht)) << "box " << i;
}

QByteArray zeilen(std::initializer_list<const char*> texte)
{
    QByteArray bytes;
    for (const char* z : texte)
        bytes += QByteArray(z) + "\r\n";
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Laden,
    ::testing::Values(TLadeFall{"OnlyLineThree",
                                zeilen({"", "", "7"}) + QByteArray("\r\n").repeated(47),
                                {3},
                                {{3, u"7"}, {1, u"1"}, {50, u"1"}}},
                      TLadeFall{"TenLines",
                                QByteArray("2\r\n").repeated(10),
                                {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                {{10, u"2"}, {11, u"1"}, {50, u"1"}}},
                      TLadeFall{"EmptyFile", QByteArray(), {}, {{1, u"1"}, {50, u"1"}}},
                      // A line that is no number is taken as the weight unchanged.
                      TLadeFall{
                          "NotANumber", zeilen({"x", "-2", "05"}), {1, 2, 3}, {{1, u"x"}, {2, u"-2"}, {3, u"05"}}},
                      TLadeFall{"MoreThanFiftyLines",
                                QByteArray("4\n").repeated(80),
                                [] {
                                    std::vector<int> alle(50);
                                    std::iota(alle.begin(), alle.end(), 1);
                                    return alle;
                                }(),
                                {{50, u"4"}}},
                      TLadeFall{"BinaryBytes", QByteArray("\x00\xFF\r\n\x80", 5), {1, 2}, {{3, u"1"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Zahlenwahl, LoadFailureIsReportedAndChangesNothing)
{
    box(8, true, u"6"_s);
    t.fakes().dialoge.dateien.enqueue(pfad(u"fehlt.zlw"_s));
    EXPECT_FALSE(t.kern().ausfuehren([this] { wahl().SpeedButton2Click(); }));
    EXPECT_EQ(t.fakes().dialoge.fehlerTexte.size(), 1);
    EXPECT_TRUE(wahl().CheckBox(8));
    EXPECT_EQ(wahl().Hint(8), u"6"_s);
}

TEST_F(Zahlenwahl, SaveFailureIsReported)
{
    t.fakes().dialoge.dateien.enqueue(pfad(u"kein/ordner/liste.zlw"_s));
    EXPECT_FALSE(t.kern().ausfuehren([this] { wahl().SpeedButton1Click(); }));
    EXPECT_EQ(t.fakes().dialoge.fehlerTexte.size(), 1);
}

// A disk that fills up part-way through the save: the list saved before stays whole.
TEST_F(Zahlenwahl, ASaveThatFailsPartWayKeepsTheOldList)
{
    const QByteArray alt = QByteArray("4\r\n").repeated(50);
    {
        QFile f(pfad(u"liste.zlw"_s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(alt);
    }
    for (int i = 1; i <= 50; ++i)
        box(i, true, u"12"_s);
    {
        TDateiGrenze grenze(60);
        t.fakes().dialoge.dateien.enqueue(pfad(u"liste.zlw"_s));
        EXPECT_FALSE(t.kern().ausfuehren([this] { wahl().SpeedButton1Click(); }));
    }
    EXPECT_EQ(t.fakes().dialoge.fehlerTexte.size(), 1);
    QFile f(pfad(u"liste.zlw"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), alt);
}

TEST_F(Zahlenwahl, CancelledDialogsDoNothing)
{
    box(8, true, u"6"_s);
    ASSERT_TRUE(t.kern().ausfuehren([this] { wahl().SpeedButton2Click(); }));
    ASSERT_TRUE(t.kern().ausfuehren([this] { wahl().SpeedButton1Click(); }));
    EXPECT_EQ(wahl().Hint(8), u"6"_s);
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.isEmpty());
}

class Zufallswahl : public Zahlenwahl
{
protected:
    Zufallswahl()
    {
        wahl().Zufall = u"Zufall"_s;
        wahl().Stopp = u"Stopp"_s;
        wahl().setMaxTipp(5);
        wahl().setMaxZahl(50);
        t.kern().zufall().setzen(99);
    }
    void fuenfVerschiedeneGelb()
    {
        const std::vector<int> zahlen = angehakt();
        ASSERT_EQ(zahlen.size(), 5u);
        for (int i : zahlen)
            EXPECT_EQ(wahl().farbe(i), TBoxFarbe::Gelb) << "box " << i;
    }
};

TEST_F(Zufallswahl, EachPressFixesOneMoreNumberUntilTheLastEndsThePick)
{
    wahl().BitBtn4Click();
    EXPECT_TRUE(wahl().Timer1Enabled());
    EXPECT_TRUE(angehakt().empty());
    wahl().Timer1Timer();
    fuenfVerschiedeneGelb();
    EXPECT_EQ(wahl().BitBtn4Caption(), u"1 Stopp"_s);

    for (int fest = 1; fest <= 4; ++fest) {
        wahl().BitBtn4Click(); // fixes position `fest`
        const std::vector<int> vorher = angehakt();
        std::vector<int> feste;
        for (int k = 1; k <= fest; ++k)
            feste.push_back(wahl().Tippreihe()[k]);
        for (int tick = 0; tick < 3; ++tick) {
            wahl().Timer1Timer();
            fuenfVerschiedeneGelb();
            for (int zahl : feste)
                EXPECT_TRUE(wahl().CheckBox(zahl)) << "fixed number " << zahl << " stays";
        }
        EXPECT_EQ(wahl().BitBtn4Caption(), QString::number(fest + 1) + u" Stopp"_s);
    }
    const std::vector<int> ende = angehakt();
    wahl().BitBtn4Click();
    EXPECT_FALSE(wahl().Timer1Enabled());
    EXPECT_EQ(wahl().BitBtn4Caption(), u"Zufall"_s);
    EXPECT_EQ(wahl().Losgeht(), 1);
    EXPECT_EQ(angehakt(), ende);
    wahl().Timer1Timer(); // a tick after the stop changes nothing
    EXPECT_EQ(angehakt(), ende);
}

TEST_F(Zufallswahl, ManyPicksGiveFiveDifferentNumbersFromTheWholeRange)
{
    std::set<int> gesehen;
    for (int lauf = 0; lauf < 60; ++lauf) {
        wahl().BitBtn4Click();
        for (int druck = 0; druck < 5; ++druck) {
            wahl().Timer1Timer();
            wahl().BitBtn4Click();
        }
        ASSERT_FALSE(wahl().Timer1Enabled());
        fuenfVerschiedeneGelb();
        for (int i : angehakt())
            gesehen.insert(i);
    }
    EXPECT_EQ(gesehen.size(), 50u);
}

TEST_F(Zufallswahl, ClosingStopsThePick)
{
    wahl().BitBtn4Click();
    wahl().Timer1Timer();
    wahl().BitBtn4Click();
    wahl().FormClose();
    EXPECT_FALSE(wahl().Timer1Enabled());
    EXPECT_EQ(wahl().Losgeht(), 1);
    EXPECT_EQ(wahl().BitBtn4Caption(), u"Zufall"_s);
}

TEST_F(Zufallswahl, PickEndsEvenWithFewerNumbersThanPositions)
{
    wahl().setMaxZahl(3);
    wahl().BitBtn4Click();
    wahl().Timer1Timer();
    EXPECT_EQ(angehakt(), (std::vector<int>{1, 2, 3}));
    for (int druck = 0; druck < 3; ++druck)
        wahl().BitBtn4Click();
    EXPECT_FALSE(wahl().Timer1Enabled());
}

} // namespace
