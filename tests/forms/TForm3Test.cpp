#include "forms/TForm3.h"
#include "base/TDatum.h"
#include "evaluation/TScheinpruefung.h"
#include "history/TZiehungsNavigation.h"
#include "referenz/TTestKern.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QDate Tag1(2016, 4, 5), Tag2(2016, 4, 8), Tag3(2016, 4, 12);

// Manual entry through the real dialog over a history of three draws; Tag3 is current.
class Form3 : public ::testing::Test
{
protected:
    Form3()
    {
        TPorts ports = t.fakes().ports();
        ports.ziehungsEingabe = &form;
        t.kern().setPorts(ports);
        t.historieSchreiben({ziehung(Tag1, {1, 2, 3, 4, 5}, 6, 7), ziehung(Tag2, {10, 20, 30, 40, 50}, 10, 11),
                             ziehung(Tag3, {3, 5, 7, 20, 44}, 2, 9)});
        t.kern().optionen().setDateTimePicker(1, TDatum::aus(Tag3));
        t.kern().pruefung().SpeedButton5Click();
    }
    QSpinBox* feld(int i) { return form.findChild<QSpinBox*>(u"UpDown"_s + QString::number(i)); }
    void tippen(int i, const QString& text)
    {
        auto* edit = form.findChild<QLineEdit*>(u"Edit"_s + QString::number(i));
        ASSERT_NE(edit, nullptr) << "Edit" << i;
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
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
    bool eingeben()
    {
        return t.kern().ausfuehren([this] { t.kern().navigation().BitBtn8Click(); });
    }

    TTestKern t;
    TForm3 form;
};

TEST_F(Form3, EnteredDrawIsStoredSortedBetweenTheOthers)
{
    waehrendDesDialogs([this] {
        EXPECT_EQ(form.windowTitle(), u"Zahlen der Ziehung eingeben"_s);
        auto* datum = form.findChild<QDateEdit*>(u"DateTimePicker1"_s);
        ASSERT_NE(datum, nullptr);
        EXPECT_EQ(datum->date(), Tag3) << "the dialog opens with the current draw";
        EXPECT_EQ(feld(1)->value(), 3);
        EXPECT_EQ(feld(8)->value(), 9);
        EXPECT_FALSE(feld(6)->isVisible());
        EXPECT_EQ(feld(7)->maximum(), 12) << "stars up to the highest star of the rules";
        EXPECT_EQ(feld(8)->maximum(), 12);
        EXPECT_EQ(feld(1)->maximum(), 50);

        datum->setDate(QDate(2016, 4, 6));
        const char16_t* zahlen[] = {u"45", u"5", u"34", u"12", u"23", u"", u"9", u"3"};
        for (int i : {1, 2, 3, 4, 5, 7, 8})
            tippen(i, QString::fromUtf16(zahlen[i - 1]));
        QTest::mouseClick(form.findChild<QPushButton*>(u"BitBtn2"_s), Qt::LeftButton);
    });
    ASSERT_TRUE(eingeben());

    const QVector<TZiehung> alle = TZiehungsDatei(t.kern().zahlenPfad()).lesen();
    ASSERT_EQ(alle.size(), 4);
    EXPECT_EQ(alle[1], ziehung(QDate(2016, 4, 6), {5, 12, 23, 34, 45}, 9, 3));
    EXPECT_EQ(TDatum::nach(t.kern().felder().Datum1), Tag3) << "the draw current before stays current";
}

TEST_F(Form3, CancelLeavesTheHistoryAlone)
{
    waehrendDesDialogs([this] {
        tippen(1, u"49"_s);
        QTest::mouseClick(form.findChild<QPushButton*>(u"BitBtn1"_s), Qt::LeftButton);
    });
    ASSERT_TRUE(eingeben());
    const QVector<TZiehung> alle = TZiehungsDatei(t.kern().zahlenPfad()).lesen();
    ASSERT_EQ(alle.size(), 3);
    EXPECT_EQ(alle[2].Zahlen[1], 3);
}

} // namespace
