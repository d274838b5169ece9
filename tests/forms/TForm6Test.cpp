#include "forms/TForm6.h"
#include "generator/TZahlenwahl.h"
#include "referenz/TTestKern.h"
#include "sheet/TReihenEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The row edit with the real dialog; the user's clicks are scripted while it is shown.
class Form6 : public ::testing::Test
{
protected:
    Form6() : form(t.kern())
    {
        TPorts ports = t.fakes().ports();
        ports.zahlenwahl = &form;
        t.kern().setPorts(ports);
    }
    QCheckBox* box(int i) { return form.findChild<QCheckBox*>(u"CheckBox"_s + QString::number(i)); }
    QPushButton* knopf(const QString& name) { return form.findChild<QPushButton*>(name); }
    void klicken(int i, Qt::MouseButton taste = Qt::LeftButton)
    {
        QCheckBox* b = box(i);
        ASSERT_NE(b, nullptr) << "box " << i;
        QTest::mouseClick(b, taste, {}, b->rect().center());
    }
    // Runs `benutzer` once the dialog is up; it must close the dialog. A stuck dialog is
    // closed after a while, so a failing script cannot hang the test.
    void waehrendDesDialogs(std::function<void()> benutzer)
    {
        QTimer::singleShot(0, &form, [this, benutzer] {
            EXPECT_TRUE(form.isVisible());
            benutzer();
        });
        QTimer::singleShot(10000, &form, [this] {
            if (form.isVisible()) {
                ADD_FAILURE() << "the dialog was still open";
                form.reject();
            }
        });
    }
    QStringList zellen(int r)
    {
        QStringList z;
        for (int s = 0; s < 7; ++s)
            z.append(t.kern().schein().zelle(r, s));
        return z;
    }

    TTestKern t;
    TForm6 form;
};

TEST_F(Form6, HasTheNamedControlsInLinesOfSeven)
{
    for (const QString& name : {u"Panel1"_s, u"SpeedButton1"_s, u"SpeedButton2"_s, u"StatusBar1"_s, u"Timer1"_s})
        EXPECT_NE(form.findChild<QObject*>(name), nullptr) << name.toStdString();
    for (const QString& name : {u"BitBtn1"_s, u"BitBtn2"_s, u"BitBtn3"_s, u"BitBtn4"_s})
        EXPECT_NE(knopf(name), nullptr) << name.toStdString();
    EXPECT_TRUE(knopf(u"BitBtn1"_s)->isDefault());
    EXPECT_EQ(knopf(u"BitBtn3"_s)->text(), u"&Rechnen"_s);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(box(1)->y(), box(7)->y());
    EXPECT_LT(box(7)->y(), box(8)->y());
    EXPECT_EQ(box(8)->x(), box(1)->x());
    EXPECT_EQ(box(50)->x(), box(43)->x()) << "50 alone on the last line";
    EXPECT_LT(box(49)->y(), box(50)->y());
    EXPECT_FALSE(knopf(u"BitBtn4"_s)->isVisible());
    EXPECT_TRUE(knopf(u"BitBtn3"_s)->isVisible());
    EXPECT_EQ(form.windowTitle(), u"Welche Zahlen für die Berechnung"_s);
    form.hide();
}

TEST_F(Form6, RowEditTakesTheClickedNumbers)
{
    waehrendDesDialogs([this] {
        EXPECT_EQ(form.windowTitle(), u"3.Tipp bearbeiten"_s);
        EXPECT_TRUE(knopf(u"BitBtn4"_s)->isVisible());
        EXPECT_FALSE(knopf(u"BitBtn3"_s)->isVisible());
        for (int i : {33, 4, 17, 48, 25, 26})
            klicken(i);
        klicken(26); // and off again
        QTest::mouseClick(knopf(u"BitBtn1"_s), Qt::LeftButton);
    });
    t.kern().reihenEdit().Tipp3EditClick();
    EXPECT_EQ(zellen(3).mid(0, 5), (QStringList{u"4"_s, u"17"_s, u"25"_s, u"33"_s, u"48"_s}));
    const int s1 = zellen(3)[5].toInt(), s2 = zellen(3)[6].toInt();
    EXPECT_TRUE(s1 >= 1 && s1 < s2 && s2 <= 12) << s1 << " " << s2;
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Form6, RowEditShowsTheRowAndAbortWritesNothing)
{
    const std::array<const char16_t*, 7> texte{u"8", u"15", u"22", u"29", u"36", u"1", u"2"};
    for (int s = 0; s < 7; ++s)
        t.kern().schein().setZelle(9, s, QString::fromUtf16(texte[static_cast<size_t>(s)]));
    waehrendDesDialogs([this] {
        for (int i = 1; i <= 50; ++i) {
            const bool zeile = i == 8 || i == 15 || i == 22 || i == 29 || i == 36;
            EXPECT_EQ(box(i)->isChecked(), zeile) << "box " << i;
        }
        klicken(8);
        klicken(1);
        QTest::mouseClick(knopf(u"BitBtn2"_s), Qt::LeftButton);
    });
    t.kern().reihenEdit().Tipp9EditClick();
    EXPECT_EQ(zellen(9), (QStringList{u"8"_s, u"15"_s, u"22"_s, u"29"_s, u"36"_s, u"1"_s, u"2"_s}));
}

TEST_F(Form6, RandomPickThroughTheTimerFillsTheRow)
{
    waehrendDesDialogs([this] {
        QPushButton* zufall = knopf(u"BitBtn4"_s);
        QTest::mouseClick(zufall, Qt::LeftButton);
        for (int druck = 1; druck <= 5; ++druck) {
            // Wait for a tick of the 25 ms timer, however loaded the machine is.
            const QString erwartet = QString::number(druck) + u" Stopp"_s;
            EXPECT_TRUE(QTest::qWaitFor([&] { return zufall->text() == erwartet; }, 5000))
                << zufall->text().toStdString();
            QTest::mouseClick(zufall, Qt::LeftButton);
        }
        EXPECT_EQ(zufall->text(), u"Zufall"_s);
        int angehakt = 0;
        for (int i = 1; i <= 50; ++i)
            angehakt += box(i)->isChecked() ? 1 : 0;
        EXPECT_EQ(angehakt, 5);
        QTest::mouseClick(knopf(u"BitBtn1"_s), Qt::LeftButton);
    });
    t.kern().reihenEdit().Tipp1EditClick();
    QStringList zahlen = zellen(1).mid(0, 5);
    for (const QString& z : zahlen)
        EXPECT_FALSE(z.isEmpty());
    zahlen.removeDuplicates();
    EXPECT_EQ(zahlen.size(), 5) << "five different numbers";
    EXPECT_FALSE(t.kern().zahlenwahl().Timer1Enabled());
}

TEST_F(Form6, MouseButtonsChangeTheWeightShownInTheTooltipAndStatusBar)
{
    TZahlenwahl& wahl = t.kern().zahlenwahl();
    wahl.setCheckBox(7, true);
    wahl.setHint(7, u"3"_s);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    klicken(7, Qt::RightButton);
    EXPECT_TRUE(box(7)->isChecked());
    EXPECT_EQ(box(7)->toolTip(), u"2"_s);
    auto* leiste = form.findChild<QStatusBar*>(u"StatusBar1"_s);
    ASSERT_NE(leiste, nullptr);
    EXPECT_EQ(leiste->findChild<QLabel*>()->text(), u"Die Zahl 7 geht mit der Gewichtung 2 in die Berechnung ein"_s);
    klicken(7, Qt::RightButton);
    klicken(7, Qt::RightButton);
    EXPECT_FALSE(box(7)->isChecked());
    EXPECT_EQ(box(7)->toolTip(), u"0"_s);
    klicken(7);
    EXPECT_TRUE(box(7)->isChecked());
    EXPECT_EQ(box(7)->toolTip(), u"1"_s);
    EXPECT_TRUE(wahl.CheckBox(7));
    form.hide();
}

} // namespace
