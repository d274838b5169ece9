#include "forms/TAnwendung.h"
#include "forms/TAktionen.h"
#include "forms/TForm1.h"
#include "shell/TRegDateiSpeicher.h"
#include "support/TOhneFenster.h"
#include "support/TTestKern.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

template <typename T>
T* finde(QWidget* fenster, const QString& name)
{
    T* w = fenster->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

} // namespace

TEST(TAnwendung, SettingsChangedInTheWindowComeBackAtTheNextStart)
{
    TTestKern erst;
    erst.historieSchreiben({ziehung(QDate(2016, 4, 8), {3, 5, 7, 20, 44}, 2, 9)});
    const QString regDatei = erst.home() + u"EuroVek.reg"_s;
    {
        TRegDateiSpeicher speicher(regDatei);
        TAnwendung anwendung(erst.kern(), speicher, ohneFenster(erst.fakes()));
        QWidget* f = &anwendung.form1();
        EXPECT_FALSE(finde<QCheckBox>(f, u"CheckBox8"_s)->isChecked());
        finde<QCheckBox>(f, u"CheckBox8"_s)->click();
        QLineEdit* zelle = finde<QLineEdit>(f, u"Edit1"_s);
        zelle->setFocus();
        QTest::keyClicks(zelle, u"7"_s);
        const QStringList rest = {u"12"_s, u"3"_s, u"44"_s, u"5"_s, u"9"_s, u"2"_s};
        for (int s = 1; s < 7; ++s)
            erst.kern().schein().setZelle(1, s, rest[s - 1]);
        finde<QSpinBox>(f, u"UpDown8"_s)->setValue(9);
        anwendung.form1().close();
    }
    ASSERT_TRUE(QFile::exists(regDatei));

    TTestKern zweit;
    zweit.historieSchreiben({ziehung(QDate(2016, 4, 8), {3, 5, 7, 20, 44}, 2, 9)});
    TRegDateiSpeicher speicher(regDatei);
    TAnwendung anwendung(zweit.kern(), speicher, ohneFenster(zweit.fakes()));
    QWidget* f = &anwendung.form1();
    EXPECT_TRUE(finde<QCheckBox>(f, u"CheckBox8"_s)->isChecked());
    EXPECT_EQ(finde<QSpinBox>(f, u"UpDown8"_s)->value(), 9);
    // The start selected the only draw and checked the sheet against it.
    EXPECT_EQ(zweit.kern().oberflaeche().text(u"Label35"_s).left(12), u"Fr 08.04.16 "_s);
    EXPECT_EQ(finde<QLineEdit>(f, u"Edit1"_s)->text(), u"3"_s); // sorted by the check
    EXPECT_EQ(zweit.kern().schein().reihe(1).trefferText, u"4 + S1 + S2"_s);
}

TEST(TAnwendung, AnEmptyStoreShowsTheFormValues)
{
    TTestKern t;
    TSpeicherImSpeicher speicher;
    TAnwendung anwendung(t.kern(), speicher, ohneFenster(t.fakes()));
    QWidget* f = &anwendung.form1();
    EXPECT_TRUE(finde<QCheckBox>(f, u"CheckBox14"_s)->isChecked());
    EXPECT_EQ(finde<QSpinBox>(f, u"UpDown7"_s)->value(), 50);
    EXPECT_EQ(finde<QLineEdit>(f, u"ProxyPortEdit"_s)->text(), u"80"_s);
    // No history yet: the start says so once and creates the file empty.
    EXPECT_EQ(t.fakes().dialoge.meldungen, QStringList{t.kern().Meldung(17)});
}

TEST(TAnwendung, EveryOperationControlIsWired)
{
    TTestKern t;
    TSpeicherImSpeicher speicher;
    TAnwendung anwendung(t.kern(), speicher, ohneFenster(t.fakes()));
    // A second wiring finds every control again; a name missing here would be a dead button.
    EXPECT_EQ(TAktionen::verbinden(&anwendung.form1(), t.kern()), QStringList());
}
