#include "base/TDatum.h"
#include "forms/TAbgabeForm.h"
#include "forms/TInternetSeite.h"
#include "forms/TQtPorts.h"
#include "forms/TZKSForm.h"
#include "output/TAutomat.h"
#include "referenz/TTestKern.h"
#include "shell/TSchluessel.h"
#include "support/TFakeAutomat.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

template <typename T>
T* finde(QWidget& fenster, const QString& name)
{
    T* w = fenster.findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// Acts inside the modal dialog once it runs.
void imDialog(QDialog& dialog, std::function<void()> aktion)
{
    QTimer::singleShot(0, &dialog, [&dialog, aktion] {
        EXPECT_TRUE(dialog.isVisible());
        aktion();
    });
}

class Scriptdialog : public ::testing::Test
{
protected:
    Scriptdialog()
    {
        wahl().liste = {u"/s/a.zks"_s, u"/s/b.zks"_s};
        wahl().LabeledEdit1 = u"/s/b.zks"_s;
        wahl().ZAHL1 = u"1"_s;
        wahl().ZAHL2 = u"2"_s;
        wahl().TEXT1 = u"ich"_s;
        wahl().TEXT2 = u"geheim"_s;
    }
    TScriptWahl& wahl() { return t.kern().automat().skriptWahl(); }
    QLineEdit* feld(const char* name) { return finde<QLineEdit>(form, QString::fromLatin1(name)); }

    TTestKern t;
    TZKSForm form;
};

TEST_F(Scriptdialog, ShowsTheValuesAndReturnsWhatTheUserTypedWithOk)
{
    imDialog(form, [this] {
        auto* skript = finde<QComboBox>(form, u"LabeledEdit1"_s);
        EXPECT_EQ(skript->count(), 2);
        EXPECT_EQ(skript->currentText(), u"/s/b.zks"_s);
        EXPECT_EQ(feld("LabeledEdit2")->text(), u"1"_s);
        EXPECT_EQ(feld("LabeledEdit3")->text(), u"2"_s);
        EXPECT_EQ(feld("LabeledEdit4")->text(), u"ich"_s);
        EXPECT_EQ(feld("LabeledEdit5")->text(), u"geheim"_s);
        EXPECT_EQ(feld("LabeledEdit5")->echoMode(), QLineEdit::Password);
        skript->setCurrentIndex(0);
        feld("LabeledEdit2")->clear();
        QTest::keyClicks(feld("LabeledEdit5"), u"!"_s);
        finde<QAbstractButton>(form, u"BitBtn2"_s)->click();
    });
    EXPECT_TRUE(form.zeigen(wahl()));
    EXPECT_EQ(wahl().LabeledEdit1, u"/s/a.zks"_s);
    EXPECT_EQ(wahl().ZAHL1, QString()) << "the core decides what an empty number becomes";
    EXPECT_EQ(wahl().TEXT2, u"geheim!"_s);
}

TEST_F(Scriptdialog, CancelIsNotOk)
{
    imDialog(form, [this] { finde<QAbstractButton>(form, u"BitBtn3"_s)->click(); });
    EXPECT_FALSE(form.zeigen(wahl()));
}

TEST_F(Scriptdialog, BrowsingGoesThroughTheFileDialogOfTheCore)
{
    wahl().ordner = u"/s"_s;
    t.fakes().dialoge.dateien.enqueue(u"/anders/c.zks"_s);
    imDialog(form, [this] {
        finde<QAbstractButton>(form, u"BitBtn1"_s)->click();
        EXPECT_EQ(finde<QComboBox>(form, u"LabeledEdit1"_s)->currentText(), u"/anders/c.zks"_s);
        finde<QAbstractButton>(form, u"BitBtn2"_s)->click();
    });
    EXPECT_TRUE(form.zeigen(wahl()));
    EXPECT_EQ(wahl().LabeledEdit1, u"/anders/c.zks"_s);
    ASSERT_EQ(t.fakes().dialoge.dateiDialoge.size(), 1);
    EXPECT_EQ(t.fakes().dialoge.dateiDialoge.at(0).ordner, u"/s"_s);
}

TEST(Abgabeform, FollowsTheHandOverValues)
{
    TTestKern t;
    TAbgabeForm form;
    TAbgabe& abgabe = t.kern().automat().abgabe();
    form.binden(abgabe);
    abgabe.RadioGroup1Items = {u"Online-Portal"_s, u"Click-Script"_s};
    abgabe.RadioGroup1 = 1;
    abgabe.CheckBox3 = true;
    abgabe.Memo1 = {u"TIPP 1 3 17"_s, u"MELDUNG Ready to Play"_s};
    abgabe.melden();

    const QList<QRadioButton*> items = form.findChildren<QRadioButton*>();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(1)->text(), u"Click-Script"_s);
    EXPECT_TRUE(items.at(1)->isChecked());
    EXPECT_FALSE(finde<QCheckBox>(form, u"CheckBox2"_s)->isChecked());
    EXPECT_TRUE(finde<QCheckBox>(form, u"CheckBox3"_s)->isChecked());
    EXPECT_EQ(finde<QPlainTextEdit>(form, u"Memo1"_s)->toPlainText(), u"TIPP 1 3 17\nMELDUNG Ready to Play"_s);
}

TEST(Internetseite, ServiceHostFieldsFollowTheirOptions)
{
    TTestKern t;
    TInternetSeite seite(t.kern(), nullptr);
    TOptionen& o = t.kern().optionen();
    for (const QString& name : {u"WarenkorbHostEdit"_s, u"ScriptHostEdit"_s}) {
        auto* feld = finde<QLineEdit>(seite, name);
        ASSERT_NE(feld, nullptr);
        EXPECT_TRUE(feld->text().isEmpty());
        EXPECT_FALSE(feld->toolTip().isEmpty());
        QTest::keyClicks(feld, u"dienst.example"_s);
        EXPECT_EQ(o.text(name), u"dienst.example"_s);
        o.setText(name, u"127.0.0.1:8443"_s);
        EXPECT_EQ(feld->text(), u"127.0.0.1:8443"_s);
    }
}

// The one hand-over that really starts a program: the stand-in automat records what it got.
TEST(AutomatStart, TheAutomatRunsWithTheFilledScriptAndTheTipFile)
{
    TTestKern t;
    TQtShell shell;
    TPorts ports = t.fakes().ports();
    ports.shell = &shell;
    t.kern().setPorts(ports);
    t.fakes().uhr.zeit = QDateTime(QDate(2016, 4, 16), QTime(9, 0)); // a Saturday
    t.kern().optionen().setDateTimePicker(1, TDatum::aus(QDate(2016, 4, 12)));
    for (int s = 0; s < 7; ++s)
        t.kern().schein().setZelle(1, s, QString::number(s < 5 ? 10 + s : s + 3));

    TFakeAutomat automat(t.home() + u"Vex robot"_s);
    TSchluessel(t.speicher(), TAutomat::Schluessel + u"\\Settings"_s)
        .schreibeString(u"Path"_s, t.home() + u"Vex robot"_s);
    const QString skript = t.kern().orte().mitgeliefert(u"Script/Beispiel.zks"_s);
    t.fakes().scriptDialog.beimZeigen = [&skript](TScriptWahl& w) {
        w.LabeledEdit1 = skript;
        w.TEXT1 = u"ich; rm -rf ~"_s;
        w.TEXT2 = u"$(geheim) \"x\""_s;
        return true;
    };
    ASSERT_TRUE(t.kern().ausfuehren([&t] { t.kern().automat().OnlineTippClick(); }));
    ASSERT_TRUE(automat.warten(10000)) << "the automat did not run";

    const QString gefuellt = t.home() + u"Tipps/20160416.zks"_s;
    EXPECT_EQ(automat.argumente(),
              (QStringList{u"START"_s, gefuellt, u"0"_s, u"ich; rm -rf ~"_s, u"0"_s, u"$(geheim) \"x\""_s}));
    const QByteArray text = automat.skript();
    EXPECT_TRUE(text.contains("TIPP 1 10 11 12 13 14 STERNE 8 9\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("WAHL Dienstag JA\r\n"));
    EXPECT_TRUE(text.contains(QByteArray("DATEI " + (t.home() + u"Tipps/20160419.zlt"_s).toUtf8() + "\r\n")));
    EXPECT_EQ(automat.tipps(), "10,11,12,13,14,8,9\r\n");
}

} // namespace
