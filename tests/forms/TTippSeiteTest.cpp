#include "referenz/TTestKern.h"

#include "forms/TForm1.h"
#include "forms/TKlickLabel.h"
#include "forms/TTippSeite.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TippSeite : public ::testing::Test
{
protected:
    template <typename T = QWidget>
    T* finde(const QString& name)
    {
        T* w = form.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    TTestKern t;
    TTippSchein& schein = t.kern().schein();
    TForm1 form{t.kern()};
};

// One row of the sheet as the control names number it.
struct TReihenNamen
{
    int reihe;
    int caption;
    int n1; // N1-N5 are consecutive
    int s1;
    int s2;
    int treffer;
    int quersumme;
};

const TReihenNamen Reihen[] = {
    {1, 28, 1, 6, 93, 22, 36},     {2, 30, 7, 12, 94, 23, 37},    {3, 31, 13, 18, 95, 24, 38},
    {4, 32, 19, 24, 96, 25, 39},   {5, 33, 25, 30, 97, 26, 40},   {6, 34, 31, 36, 98, 27, 41},
    {7, 46, 43, 48, 99, 45, 49},   {8, 48, 49, 54, 100, 47, 50},  {9, 62, 56, 61, 101, 65, 67},
    {10, 61, 62, 67, 102, 66, 68}, {11, 63, 68, 73, 103, 69, 71}, {12, 64, 74, 79, 104, 70, 72},
};

QString edit(int n)
{
    return u"Edit"_s + QString::number(n);
}

QStringList zellNamen(const TReihenNamen& r)
{
    QStringList namen;
    for (int k = 0; k < 5; ++k)
        namen.append(edit(r.n1 + k));
    namen.append(edit(r.s1));
    namen.append(edit(r.s2));
    return namen;
}

} // namespace

class TippSeiteNamen : public TippSeite, public ::testing::WithParamInterface<TReihenNamen>
{};

TEST_P(TippSeiteNamen, EveryControlOfTheRowExistsWithItsType)
{
    const TReihenNamen& r = GetParam();
    auto* caption = finde<TKlickLabel>(u"Label"_s + QString::number(r.caption));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QString::number(r.reihe) + u". Tipp"_s);
    for (const QString& name : zellNamen(r))
        finde<QLineEdit>(name);
    finde<QAbstractButton>(u"Tipp"_s + QString::number(r.reihe) + u"Edit"_s);
    finde<QLabel>(u"Label"_s + QString::number(r.treffer));
    finde<QLabel>(u"Label"_s + QString::number(r.quersumme));
}

TEST_P(TippSeiteNamen, CellsAreBoundToTheirRowAndColumn)
{
    const TReihenNamen& r = GetParam();
    const QStringList namen = zellNamen(r);
    for (int s = 0; s < TTipp::Zellen; ++s) {
        schein.setZelle(r.reihe, s, QString::number(s + 1));
        auto* feld = finde<QLineEdit>(namen.at(s));
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(feld->text(), QString::number(s + 1)) << namen.at(s).toStdString();
    }
    schein.setTreffer(r.reihe, u"2 + S1"_s, true);
    schein.setQuersumme(r.reihe, u"15"_s);
    EXPECT_EQ(finde<QLabel>(u"Label"_s + QString::number(r.treffer))->text(), u"2 + S1"_s);
    EXPECT_EQ(finde<QLabel>(u"Label"_s + QString::number(r.quersumme))->text(), u"15"_s);
}

INSTANTIATE_TEST_SUITE_P(Reihen, TippSeiteNamen, ::testing::ValuesIn(Reihen),
                         [](const auto& info) { return "Row" + std::to_string(info.param.reihe); });

struct TEingabe
{
    const char* zelle;
    const char* text;
    bool einfuegen; // pasted at once instead of typed key by key
    const char* ergebnis;
};

void PrintTo(const TEingabe& e, std::ostream* aus)
{
    *aus << e.zelle << (e.einfuegen ? " pasted \"" : " typed \"") << e.text << '"';
}

class TippSeiteEingabe : public TippSeite, public ::testing::WithParamInterface<TEingabe>
{};

TEST_P(TippSeiteEingabe, InputGoesThroughTheCellValidation)
{
    const TEingabe& e = GetParam();
    auto* feld = finde<QLineEdit>(QString::fromLatin1(e.zelle));
    ASSERT_NE(feld, nullptr);
    if (e.einfuegen) {
        QApplication::clipboard()->setText(QString::fromLatin1(e.text));
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(feld, QString::fromLatin1(e.text));
    }
    const auto zelle = TTippSchein::zelleVon(QString::fromLatin1(e.zelle).mid(4).toInt());
    ASSERT_TRUE(zelle);
    EXPECT_EQ(schein.zelle(zelle->first, zelle->second), QString::fromLatin1(e.ergebnis));
    EXPECT_EQ(feld->text(), QString::fromLatin1(e.ergebnis)) << "the edit shows what the model holds";
}

INSTANTIATE_TEST_SUITE_P(Zellen, TippSeiteEingabe,
                         ::testing::Values(TEingabe{"Edit1", "07", false, "7"}, TEingabe{"Edit1", "07", true, "7"},
                                           TEingabe{"Edit2", "50", false, "50"}, TEingabe{"Edit3", "51", false, ""},
                                           TEingabe{"Edit4", "0", false, ""}, TEingabe{"Edit5", "-3", true, ""},
                                           TEingabe{"Edit7", "x", false, ""}, TEingabe{"Edit6", "12", false, "12"},
                                           TEingabe{"Edit93", "13", false, ""}, TEingabe{"Edit104", "11", true, "11"},
                                           TEingabe{"Edit79", " 9 ", true, "9"}));

TEST_F(TippSeite, ColoursFollowTheModel)
{
    auto* feld = finde<QLineEdit>(u"Edit45"_s); // row 7, N3
    const QColor fenster = feld->palette().color(QPalette::Base);
    schein.setFarbe(7, 2, TZellFarbe::Limette);
    EXPECT_EQ(feld->palette().color(QPalette::Base), QColor(0, 255, 0));
    schein.setFarbe(7, 2, TZellFarbe::Fenster);
    EXPECT_EQ(feld->palette().color(QPalette::Base), fenster);

    auto* treffer = finde<QLabel>(u"Label45"_s);
    schein.setTreffer(7, u"3"_s, true);
    EXPECT_EQ(treffer->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    schein.setTreffer(7, u"1"_s, false);
    EXPECT_EQ(treffer->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

TEST_F(TippSeite, ClickingACaptionTogglesTheLockAndItsRedColour)
{
    auto* caption = finde<TKlickLabel>(u"Label62"_s); // row 9
    ASSERT_NE(caption, nullptr);
    const QColor normal = caption->palette().color(QPalette::WindowText);
    ASSERT_NE(normal, QColor(255, 0, 0));

    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_TRUE(schein.Gesperrt(9));
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_FALSE(schein.Gesperrt(10));

    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_FALSE(schein.Gesperrt(9));
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), normal);
}

TEST_F(TippSeite, ClearButtonEmptiesOnlyTheUnlockedRows)
{
    for (int r : {1, 2, 5, 12}) {
        for (int s = 0; s < TTipp::Zellen; ++s)
            schein.setZelle(r, s, QString::number(s + 1));
        schein.setTreffer(r, u"2"_s, true);
        schein.setFarbe(r, 0, TZellFarbe::Limette);
    }
    QTest::mouseClick(finde<TKlickLabel>(u"Label30"_s), Qt::LeftButton); // row 2
    QTest::mouseClick(finde<TKlickLabel>(u"Label33"_s), Qt::LeftButton); // row 5

    QTest::mouseClick(finde<QAbstractButton>(u"SpeedButton11"_s), Qt::LeftButton);

    for (const TReihenNamen& r : Reihen) {
        const bool gesperrt = r.reihe == 2 || r.reihe == 5;
        const QStringList namen = zellNamen(r);
        for (int s = 0; s < TTipp::Zellen; ++s)
            EXPECT_EQ(finde<QLineEdit>(namen.at(s))->text(), gesperrt ? QString::number(s + 1) : QString())
                << namen.at(s).toStdString();
        EXPECT_EQ(finde<QLabel>(u"Label"_s + QString::number(r.treffer))->text(), gesperrt ? u"2"_s : QString());
        EXPECT_EQ(finde<QLineEdit>(namen.at(0))->palette().color(QPalette::Base) == QColor(0, 255, 0), gesperrt)
            << r.reihe;
    }
}

TEST_F(TippSeite, TabRunsRowByRowThroughTheCells)
{
    QStringList erwartet;
    for (const TReihenNamen& r : Reihen)
        erwartet.append(zellNamen(r));
    QWidget* w = finde(erwartet.first());
    for (qsizetype i = 1; i < erwartet.size(); ++i) {
        do {
            w = w->nextInFocusChain();
        } while (w->focusPolicy() == Qt::NoFocus);
        ASSERT_EQ(w->objectName(), erwartet.at(i)) << "after " << erwartet.at(i - 1).toStdString();
    }
}

TEST_F(TippSeite, LeavingACellReportsIt)
{
    QSignalSpy verlassen(form.tippSeite(), &TTippSeite::Edit1Exit);
    auto* feld = finde<QLineEdit>(u"Edit94"_s);

    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(feld, &tab);
    ASSERT_EQ(verlassen.size(), 1);
    EXPECT_EQ(verlassen.at(0).at(0).toString(), u"Edit94"_s);

    // Another window or a menu taking the focus is no leaving of the cell.
    for (Qt::FocusReason grund : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent weg(QEvent::FocusOut, grund);
        QApplication::sendEvent(feld, &weg);
    }
    EXPECT_EQ(verlassen.size(), 1);
}

// Moving from cell to cell of one row leaves the row open (it is sorted only when the focus
// leaves the row), and each leaving tells what the cell held when it was entered.
TEST_F(TippSeite, MovingWithinARowKeepsItOpen)
{
    form.show();
    QApplication::setActiveWindow(&form);
    schein.setZelle(11, 0, u"12"_s);
    QSignalSpy verlassen(form.tippSeite(), &TTippSeite::Edit1Exit);
    auto* n1 = finde<QLineEdit>(u"Edit68"_s);
    auto* n2 = finde<QLineEdit>(u"Edit69"_s);
    auto* andereReihe = finde<QLineEdit>(u"Edit74"_s);
    n1->setFocus(Qt::TabFocusReason);
    if (!n1->hasFocus())
        GTEST_SKIP() << "this platform gives no window the focus";
    n2->setFocus(Qt::TabFocusReason);
    n2->setFocus(Qt::TabFocusReason);
    andereReihe->setFocus(Qt::TabFocusReason);

    ASSERT_EQ(verlassen.size(), 2);
    EXPECT_EQ(verlassen.at(0).at(0).toString(), u"Edit68"_s);
    EXPECT_EQ(verlassen.at(0).at(1).toInt(), 11);
    EXPECT_EQ(verlassen.at(0).at(2).toInt(), 0);
    EXPECT_EQ(verlassen.at(0).at(3).toInt(), 11) << "the focus stayed in row 11";
    EXPECT_EQ(verlassen.at(0).at(4).toString(), u"12"_s);
    EXPECT_EQ(verlassen.at(1).at(0).toString(), u"Edit69"_s);
    EXPECT_EQ(verlassen.at(1).at(3).toInt(), 0) << "the focus left row 11";
}

TEST_F(TippSeite, TipCountFollowsItsOptionBothWays)
{
    auto* anzahl = finde<QSpinBox>(u"UpDown8"_s);
    ASSERT_NE(anzahl, nullptr);
    EXPECT_NE(anzahl->findChild<QLineEdit*>(u"Edit80"_s), nullptr);
    EXPECT_EQ(anzahl->minimum(), 1);
    EXPECT_EQ(anzahl->maximum(), 12);
    EXPECT_EQ(anzahl->value(), 6);

    anzahl->setValue(9);
    EXPECT_EQ(t.kern().optionen().UpDown(8), 9);
    t.kern().optionen().setUpDown(8, 3);
    EXPECT_EQ(anzahl->value(), 3);
    t.kern().optionen().setUpDownMax(8, 2);
    EXPECT_EQ(anzahl->maximum(), 2);
    EXPECT_EQ(anzahl->value(), 2);
}
