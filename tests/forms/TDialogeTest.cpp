#include "forms/TAbgabeForm.h"
#include "forms/TForm5.h"
#include "forms/TForm8.h"
#include "forms/TZKSForm.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

template <typename T>
T* finde(QWidget& fenster, const char* name)
{
    T* w = fenster.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

} // namespace

TEST(Dialoge, PrintPositionsHoldTheirFormValues)
{
    TForm8 f;
    const std::pair<const char*, const char*> werte[] = {
        {"Edit1", "14"},   {"Edit2", "14"},   {"Edit3", "3"},    {"Edit4", "0"},          {"Edit5", "258"},
        {"Edit6", "162"},  {"Edit7", "258"},  {"Edit8", "204"},  {"Edit9", "258"},        {"Edit10", "285"},
        {"Edit11", "325"}, {"Edit12", "258"}, {"Edit13", "216"}, {"Edit15", "545"},       {"Edit17", "216"},
        {"Edit19", "449"}, {"Edit21", ""},    {"Edit23", ""},    {"Edit14", "schein.jpg"}};
    for (const auto& [name, wert] : werte) {
        auto* feld = finde<QLineEdit>(f, name);
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(feld->text(), QString::fromLatin1(wert)) << name;
    }
    finde<QGroupBox>(f, "RadioGroup1");
}

TEST(Dialoge, HandOverFormHasItsControls)
{
    TAbgabeForm f;
    finde<QGroupBox>(f, "RadioGroup1");
    for (const auto& [name, text] : {std::pair{"CheckBox1", "Dauerspiel?"}, std::pair{"CheckBox2", "Di/Tue/Ma"},
                                     std::pair{"CheckBox3", "Fr /Ve/Vie"}}) {
        auto* box = finde<QCheckBox>(f, name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QString::fromLatin1(text));
        EXPECT_FALSE(box->isChecked());
    }
    finde<QPlainTextEdit>(f, "Memo1");
    finde<QAbstractButton>(f, "SpeedButton14");
}

TEST(Dialoge, ScriptChoiceHasItsControlsAndMasksText2)
{
    TZKSForm f;
    EXPECT_EQ(f.windowTitle(), u"Script für Zahlenübergabe auswählen!"_s);
    auto* skript = finde<QComboBox>(f, "LabeledEdit1");
    ASSERT_NE(skript, nullptr);
    EXPECT_TRUE(skript->isEditable()) << "a script name may be typed freely";
    EXPECT_EQ(finde<QLabel>(f, "Label1")->text(), u"Zandvorms Click-Script File"_s);
    EXPECT_EQ(finde<QLabel>(f, "Label2")->text(), u"Parameter "_s);
    for (const char* name : {"BitBtn1", "BitBtn2", "BitBtn3"})
        finde<QAbstractButton>(f, name);

    const std::tuple<const char*, const char*, const char*> felder[] = {{"LabeledEdit2", "ZAHL1", "0"},
                                                                        {"LabeledEdit3", "ZAHL2", "0"},
                                                                        {"LabeledEdit4", "TEXT1", "Login"},
                                                                        {"LabeledEdit5", "TEXT2", ""}};
    for (const auto& [name, label, wert] : felder) {
        auto* feld = finde<QLineEdit>(f, name);
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(feld->text(), QString::fromLatin1(wert)) << name;
        bool beschriftet = false;
        for (QLabel* l : f.findChildren<QLabel*>())
            beschriftet = beschriftet || (l->buddy() == feld && l->text() == QString::fromLatin1(label));
        EXPECT_TRUE(beschriftet) << name << " carries the label " << label;
    }
    EXPECT_EQ(finde<QLineEdit>(f, "LabeledEdit5")->echoMode(), QLineEdit::Password);
}

TEST(Dialoge, ScriptChoiceOkAndCancelCloseWithTheirResult)
{
    TZKSForm f;
    f.open();
    finde<QAbstractButton>(f, "BitBtn2")->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    f.open();
    finde<QAbstractButton>(f, "BitBtn3")->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
}

TEST(Dialoge, PrintFontHolderKeepsTheFont)
{
    TForm5 f;
    QFont schrift(u"DejaVu Serif"_s, 14);
    schrift.setBold(true);
    f.setDruckSchrift(schrift);
    EXPECT_EQ(f.druckSchrift().pointSize(), 14);
    EXPECT_TRUE(f.druckSchrift().bold());
}
