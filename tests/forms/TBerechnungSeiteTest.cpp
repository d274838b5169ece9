#include "forms/TBerechnungSeite.h"
#include "forms/TAufAbFeld.h"
#include "forms/TBinder.h"
#include "forms/TKlickLabel.h"
#include "referenz/TTestKern.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class BerechnungSeite
{
public:
    TTestKern t;
    TBerechnungSeite seite{t.kern(), nullptr};
    TOptionen& optionen = t.kern().optionen();

    template <typename T>
    T* finde(const QString& name)
    {
        T* w = seite.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    TAufAbFeld* upDown(int n) { return finde<TAufAbFeld>(u"UpDown"_s + QString::number(n)); }
};

struct TKastenFall
{
    int n;
    const char16_t* text;
    bool vorgabe;
    const char16_t* hint;
};

void PrintTo(const TKastenFall& f, std::ostream* aus)
{
    *aus << "CheckBox" << f.n;
}

class CheckBoxen : public ::testing::TestWithParam<TKastenFall>
{};

TEST_P(CheckBoxen, ShowCaptionHintAndFormValue)
{
    BerechnungSeite s;
    const TKastenFall& f = GetParam();
    QCheckBox* box = s.finde<QCheckBox>(u"CheckBox"_s + QString::number(f.n));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QString::fromUtf16(f.text));
    EXPECT_EQ(box->isChecked(), f.vorgabe);
    EXPECT_EQ(box->toolTip(), QString::fromUtf16(f.hint));
    EXPECT_EQ(box->statusTip(), QString::fromUtf16(f.hint));
}

TEST_P(CheckBoxen, FollowTheModelBothWays)
{
    BerechnungSeite s;
    const int n = GetParam().n;
    QCheckBox* box = s.finde<QCheckBox>(u"CheckBox"_s + QString::number(n));
    ASSERT_NE(box, nullptr);
    box->click();
    EXPECT_EQ(s.optionen.CheckBox(n), !GetParam().vorgabe);
    s.optionen.setCheckBox(n, GetParam().vorgabe);
    EXPECT_EQ(box->isChecked(), GetParam().vorgabe);
}

const char16_t* const X = u"";
const char16_t* const Vorherige = u"Übereinstimmung mit Zahlen aus vorhergehender Ziehung";
const char16_t* const Datenbank =
    u"Tipp vor noch keinen Xer aus der Datenbank entsprechen, beginnen mit dem Datum  aus deer Diagrammübersicht";

INSTANTIATE_TEST_SUITE_P(
    Alle, CheckBoxen,
    ::testing::Values(
        TKastenFall{1, u"Zahlen mit einer häufigen Paarebildung bevorzugen", false, X},
        TKastenFall{2, u"Zahlen die besonders oft gezogen wurden bevorzugen", false,
                    u"Die ersten X% der am häufigsten gezogenen Zahlen bevorzugen"},
        TKastenFall{3, u"maximale Übereinstimmungen mit anderen Tipps zulassen", true, X},
        TKastenFall{4, u"maximal zu verwendente Zahlen der letzten Ziehung", true, Vorherige},
        TKastenFall{5, u"maximal zu verwendente Zahlen der vorletzten Ziehung", true, Vorherige},
        TKastenFall{6, u"Zahlen mit einer häufigen Dreiergruppenbildung bevorzugen", false, X},
        TKastenFall{7, u"Zahlen mit einer häufigen Viergruppenbildung bevorzugen", false, X},
        TKastenFall{8, u"eine Paarbildung pro Tipp erzwingen", false, X},
        TKastenFall{9, u"Tipp darf noch keinen", true, Datenbank},
        TKastenFall{10, u"Zahlen die am längsten überfällig sind", true,
                    u"die ersten X% der am längsten überfälligen Zahlen bevorzugen"},
        TKastenFall{11, u"seltensten", false, X}, TKastenFall{12, u"seltensten", false, X},
        TKastenFall{13, u"seltensten", false, X},
        TKastenFall{14, u"Zahlen die besonders selten gezogen wurden bevorzugen", true,
                    u"die ersten X% der am seltensten gezogenen Zahlen bevorzugen"},
        TKastenFall{15, u"für den Tipp nur bevorzugte Zahlen verwenden!", false, X},
        TKastenFall{16, u"kein Stern aus den letzten Ziehungen verwenden", false, X},
        TKastenFall{17, u"kein Stern aus den letzten Ziehungen verwenden", false, X},
        TKastenFall{18, u"keine Dreier, Vierer... Gruppen", true, X},
        TKastenFall{19, u"benachbarte Zahlen der letzten Ziehung bevorzugen", false, X},
        TKastenFall{20, u"Liste für Zahlenreihengenerierung anzeigen / bearbeiten", false, X},
        TKastenFall{22, u"mindest Anzahl von Primzahlen in jedem Tipp erzwingen", false, X},
        TKastenFall{23, u"maximal zu verwendente Zahlen der vorvorletzten Ziehung", true, Vorherige},
        TKastenFall{24, u"minimale Übereinstimmungen mit anderen Tipps zulassen", true, X},
        TKastenFall{25, u"mindest Anzahl von geraden Zahlen in jedem Tipp erzwingen", false, X},
        TKastenFall{26, u"mindest Anzahl von ungeraden Zahlen in jedem Tipp erzwingen", false, X},
        TKastenFall{27, u"Min/Max bezogen auf Verhältnis jedes Tipps auf jeden Tipp anwenden", true, X},
        TKastenFall{28, u"Tipp darf keinen", true, Datenbank},
        TKastenFall{29, u"vermeiden der Zahlen 1-12 (Monat oft getippt durch Datums-Tipper) ", false, X},
        TKastenFall{30, u"Wertigkeit der Zahlen von 1-31 verringern (Datum)  -  seltener im Tipp enthalten", false, X},
        TKastenFall{31, u"Sternzahlen in Übereinstimmungsberechnung mit einbeziehen!", false, X}),
    [](const auto& info) { return "CheckBox" + std::to_string(info.param.n); });

struct TAufAbFall
{
    int n;
    const char* edit;
    int min, max, vorgabe;
    const char16_t* hint;
};

void PrintTo(const TAufAbFall& f, std::ostream* aus)
{
    *aus << "UpDown" << f.n;
}

class UpDowns : public ::testing::TestWithParam<TAufAbFall>
{};

TEST_P(UpDowns, ShowRangeFormValueAndHintInTheNamedEdit)
{
    BerechnungSeite s;
    const TAufAbFall& f = GetParam();
    TAufAbFeld* feld = s.upDown(f.n);
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(feld->minimum(), f.min);
    EXPECT_EQ(feld->maximum(), f.max);
    EXPECT_EQ(feld->value(), f.vorgabe);
    auto* edit = feld->findChild<QLineEdit*>(QString::fromLatin1(f.edit));
    ASSERT_NE(edit, nullptr) << "the line edit carries the edit field's name";
    EXPECT_EQ(edit->text(), QString::number(f.vorgabe));
    EXPECT_EQ(feld->statusTip(), QString::fromUtf16(f.hint));
    EXPECT_EQ(edit->toolTip(), QString::fromUtf16(f.hint));
}

const char16_t* const Prozent = u"Die erste X Prozent werden mit einer Höheren Wahrscheinlichkeit versehen";

INSTANTIATE_TEST_SUITE_P(
    Alle, UpDowns,
    ::testing::Values(TAufAbFall{1, "Edit37", 21, 279, 50, X}, TAufAbFall{2, "Edit38", 21, 239, 200, X},
                      TAufAbFall{3, "Edit39", 0, 5, 2, X}, TAufAbFall{4, "Edit40", 0, 5, 0, X},
                      TAufAbFall{5, "Edit41", 0, 5, 1, X},
                      TAufAbFall{6, "Edit42", 3, 7, 5,
                                 u"Setzen Sie den Wert auf 5 oder 6 falls Sie die komplette Datenbank verwenden"},
                      TAufAbFall{7, "Edit55", 1, 30000, 50, X}, TAufAbFall{9, "Edit88", 0, 5, 1, X},
                      TAufAbFall{10, "Edit83", 0, 6, 2, X}, TAufAbFall{11, "Edit84", 0, 5, 2, X},
                      TAufAbFall{12, "Edit85", 5, 75, 30, Prozent}, TAufAbFall{13, "Edit86", 5, 75, 30, Prozent},
                      TAufAbFall{14, "Edit87", 5, 75, 20, Prozent}, TAufAbFall{15, "Edit89", 0, 6, 2, X},
                      TAufAbFall{16, "Edit90", 0, 6, 2, X},
                      TAufAbFall{17, "Edit91", 2, 6, 3,
                                 u"Setzen Sie den Wert auf 4 oder 5 falls Sie die Ziehungszahl sehr groß wählen"},
                      TAufAbFall{18, "Edit92", 4, 128, 20,
                                 u"Hier können Sie nochmal  ab ev. 3 oder 4 der letzten Ziehungen ausschließen"},
                      TAufAbFall{19, "Edit105", 1, 3, 1, X}, TAufAbFall{20, "Edit106", 1, 3, 1, X}),
    [](const auto& info) { return "UpDown" + std::to_string(info.param.n); });

TEST(BerechnungSeiteAufbau, FiveSubPagesInOrder)
{
    BerechnungSeite s;
    QTabWidget* seiten = s.seite.PageControl2();
    ASSERT_EQ(seiten->objectName(), u"PageControl2"_s);
    const QStringList erwartet{u"Statistisch"_s, u"Schein Optimierung"_s, u"Mathematisch"_s, u"Sterne"_s,
                               u"Allgemein"_s};
    QStringList titel;
    for (int i = 0; i < seiten->count(); ++i)
        titel.append(seiten->tabText(i));
    EXPECT_EQ(titel, erwartet);
    // The tip count lives on the tip page, not here.
    EXPECT_EQ(s.seite.findChild<QWidget*>(u"UpDown8"_s), nullptr);
}

TEST(BerechnungSeiteAufbau, CaptionGapsAndNotesAreLabelled)
{
    BerechnungSeite s;
    QStringList texte;
    for (QLabel* label : s.seite.findChildren<QLabel*>())
        texte.append(label->text());
    for (const QString& text :
         {u"er aus der Datenbank entsprechen"_s, u"er aus den letzten"_s, u"Ziehungen sein"_s, u"Quersummen von"_s,
          u"bis"_s, u"im Tipp zulassen"_s, u"Max. Berechnungsläufe"_s, u"Tausend"_s,
          u"Sie können versuchen die Berechnungsläufe zu erhöhen, falls mit Ihren Einstellungen nicht alle Reihen "
          u"berechnet werden konnten. "_s,
          u"Zahlen für die Tipps über Statistik bevorzugen"_s,
          u"Optimierung der einzelnen Tipps miteinander im Schein "_s,
          u"Diese Bedingungen werden in jeder Tippreihe berücksichtigt"_s, u"Berechnungsoptionen für  den 1. Stern"_s,
          u"Berechnungsoptionen für  den 2. Stern"_s, u"Allgemeine Berechnungsoptionen"_s})
        EXPECT_TRUE(texte.contains(text)) << text.toStdString();
    // Every label has a name of its own, so the language can address it.
    QStringList namen;
    for (QLabel* label : s.seite.findChildren<QLabel*>()) {
        EXPECT_FALSE(label->objectName().isEmpty()) << label->text().toStdString();
        EXPECT_FALSE(namen.contains(label->objectName())) << label->objectName().toStdString();
        namen.append(label->objectName());
    }
}

TEST(UpDownBindung, TypedAndSteppedValuesReachTheModel)
{
    BerechnungSeite s;
    TAufAbFeld* feld = s.upDown(12);
    auto* edit = feld->findChild<QLineEdit*>(u"Edit85"_s);
    edit->selectAll();
    QTest::keyClicks(edit, u"55"_s);
    EXPECT_EQ(s.optionen.UpDown(12), 30) << "half-typed values stay in the edit";
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_EQ(s.optionen.UpDown(12), 55);
    QTest::keyClick(feld, Qt::Key_Up);
    EXPECT_EQ(s.optionen.UpDown(12), 56);
}

TEST(UpDownBindung, ModelPositionAndRangeShowInTheSpinBox)
{
    BerechnungSeite s;
    TAufAbFeld* feld = s.upDown(6);
    s.optionen.setUpDown(6, 7);
    EXPECT_EQ(feld->value(), 7);
    EXPECT_EQ(feld->findChild<QLineEdit*>(u"Edit42"_s)->text(), u"7"_s);
    // Start-up lowers the maximum to 5 when stars do not count as hits.
    s.optionen.setUpDownMax(6, 5);
    EXPECT_EQ(feld->maximum(), 5);
    EXPECT_EQ(feld->value(), 5);
    QTest::keyClick(feld, Qt::Key_Up);
    EXPECT_EQ(s.optionen.UpDown(6), 5);
    s.optionen.setUpDownMax(6, 7);
    EXPECT_EQ(feld->maximum(), 7);
    QTest::keyClick(feld, Qt::Key_Up);
    EXPECT_EQ(s.optionen.UpDown(6), 6);
}

TEST(UpDownBindung, ValueOutsideAStaleRangeIsClampedByTheModel)
{
    BerechnungSeite s;
    TAufAbFeld* feld = s.upDown(6);
    // The spin box still offers 7, the model has lowered its maximum meanwhile
    // without a signal reaching the widget.
    const QSignalBlocker stumm(&s.optionen);
    s.optionen.setUpDownMax(6, 5);
    feld->setValue(7);
    EXPECT_EQ(s.optionen.UpDown(6), 5);
    EXPECT_EQ(feld->value(), 5) << "the spin box shows what the model holds";
}

// How the user changes a spin box: by key, by typing or with the mouse on the arrow.
enum class TEingabe { Taste, Tippen, Maus };

void PrintTo(TEingabe wie, std::ostream* aus)
{
    *aus << (wie == TEingabe::Taste ? "key" : wie == TEingabe::Tippen ? "typed" : "mouse");
}

void erhoehen(TAufAbFeld* feld, TEingabe wie, int ziel)
{
    switch (wie) {
    case TEingabe::Taste:
        QTest::keyClick(feld, Qt::Key_Up);
        break;
    case TEingabe::Tippen:
        feld->selectAll();
        QTest::keyClicks(feld, QString::number(ziel));
        QTest::keyClick(feld, Qt::Key_Return);
        break;
    case TEingabe::Maus: {
        QStyleOptionSpinBox option;
        option.initFrom(feld);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect pfeil = feld->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, feld);
        QTest::mouseClick(feld, Qt::LeftButton, {}, pfeil.center());
        break;
    }
    }
}

class Kopplung : public ::testing::TestWithParam<TEingabe>
{
protected:
    void SetUp() override
    {
        s.seite.resize(900, 600);
        s.seite.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.seite));
    }
    BerechnungSeite s;
};

TEST_P(Kopplung, MinimumOverlapCannotPassTheMaximum)
{
    s.seite.PageControl2()->setCurrentIndex(1);
    TAufAbFeld* UpDown3 = s.upDown(3);
    TAufAbFeld* UpDown9 = s.upDown(9);
    QTest::keyClick(UpDown3, Qt::Key_Down);
    ASSERT_EQ(s.optionen.UpDown(3), 1);
    erhoehen(UpDown9, GetParam(), 2);
    EXPECT_EQ(s.optionen.UpDown(9), 1);
    EXPECT_EQ(UpDown9->value(), 1);
    // And the maximum cannot go below the minimum.
    QTest::keyClick(UpDown3, Qt::Key_Down);
    EXPECT_EQ(s.optionen.UpDown(3), 1);
}

TEST_P(Kopplung, EvenAndOddMinimumsStayWithinSix)
{
    s.seite.PageControl2()->setCurrentIndex(2);
    TAufAbFeld* UpDown15 = s.upDown(15);
    TAufAbFeld* UpDown16 = s.upDown(16);
    erhoehen(UpDown15, GetParam(), 3);
    erhoehen(UpDown15, GetParam(), 4);
    ASSERT_EQ(s.optionen.UpDown(15), 4);
    erhoehen(UpDown16, GetParam(), 3);
    EXPECT_EQ(s.optionen.UpDown(16), 2);
    EXPECT_EQ(UpDown16->maximum(), 2);
    // Six together is allowed: 4 + 2.
    QTest::keyClick(UpDown16, Qt::Key_Down);
    erhoehen(UpDown15, GetParam(), 5);
    EXPECT_EQ(s.optionen.UpDown(15), 5);
    EXPECT_EQ(s.optionen.UpDown(15) + s.optionen.UpDown(16), 6);
}

INSTANTIATE_TEST_SUITE_P(Eingaben, Kopplung, ::testing::Values(TEingabe::Taste, TEingabe::Tippen, TEingabe::Maus),
                         [](const auto& info) {
                             switch (info.param) {
                             case TEingabe::Taste:
                                 return std::string("Key");
                             case TEingabe::Tippen:
                                 return std::string("Typed");
                             case TEingabe::Maus:
                                 break;
                             }
                             return std::string("Mouse");
                         });

TEST(UpDown7, UserChangesAnnounceTheRunBudget)
{
    BerechnungSeite s;
    QSignalSpy spy(&s.seite, &TBerechnungSeite::UpDown7Changing);
    QTest::keyClick(s.upDown(7), Qt::Key_Up);
    EXPECT_EQ(s.optionen.UpDown(7), 51);
    EXPECT_EQ(spy.count(), 1);
    s.optionen.setUpDown(7, 30000);
    EXPECT_EQ(spy.count(), 1) << "a change made by the program is not the user's";
    EXPECT_EQ(s.upDown(7)->value(), 30000);
}

QStringList knopfTexte(QGroupBox* gruppe)
{
    QStringList texte;
    for (QRadioButton* knopf : gruppe->findChildren<QRadioButton*>())
        texte.append(knopf->text());
    return texte;
}

int gewaehlt(QGroupBox* gruppe)
{
    const QList<QRadioButton*> knoepfe = gruppe->findChildren<QRadioButton*>();
    for (qsizetype i = 0; i < knoepfe.size(); ++i) {
        if (knoepfe.at(i)->isChecked())
            return int(i);
    }
    return -1;
}

TEST(RadioGroups, ShowTheModelsItemsAndSelection)
{
    BerechnungSeite s;
    auto* gruppe1 = s.finde<QGroupBox>(u"RadioGroup1"_s);
    auto* gruppe2 = s.finde<QGroupBox>(u"RadioGroup2"_s);
    EXPECT_EQ(gruppe1->title(), u"Sternenzahlen Option"_s);
    EXPECT_EQ(knopfTexte(gruppe1), s.optionen.radioItems());
    EXPECT_EQ(knopfTexte(gruppe2), s.optionen.radioItems());
    EXPECT_EQ(gewaehlt(gruppe1), 2);
    EXPECT_EQ(gewaehlt(gruppe2), 0);

    gruppe2->findChildren<QRadioButton*>().at(1)->click();
    EXPECT_EQ(s.optionen.RadioGroup(2), 1);
    EXPECT_EQ(s.optionen.RadioGroup(1), 2) << "the groups are independent";
    s.optionen.setRadioGroup(1, 0);
    EXPECT_EQ(gewaehlt(gruppe1), 0);
}

TEST(RadioGroups, FollowItemsReplacedByTheLanguage)
{
    BerechnungSeite s;
    auto* gruppe1 = s.finde<QGroupBox>(u"RadioGroup1"_s);
    const QStringList englisch{u"random"_s, u"least drawn star"_s, u"longest overdue star"_s};
    s.optionen.setRadioItems(englisch);
    EXPECT_EQ(knopfTexte(gruppe1), englisch);
    EXPECT_EQ(gewaehlt(gruppe1), 2) << "the selection stays";

    // A short file leaves fewer items; the selection past them shows no button.
    s.optionen.setRadioItems({u"a"_s, u"b"_s});
    EXPECT_EQ(knopfTexte(gruppe1), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(gewaehlt(gruppe1), -1);
    gruppe1->findChildren<QRadioButton*>().at(0)->click();
    EXPECT_EQ(s.optionen.RadioGroup(1), 0);
    EXPECT_NE(s.seite.findChild<QToolButton*>(u"SuperAus"_s), nullptr) << "the links beside the items stay";
}

struct TLinkFall
{
    const char* name;
    const char16_t* text; // labels only
};

void PrintTo(const TLinkFall& f, std::ostream* aus)
{
    *aus << f.name;
}

class Links : public ::testing::TestWithParam<TLinkFall>
{};

TEST_P(Links, CanBeWiredByNameAndReactToAClick)
{
    BerechnungSeite s;
    s.seite.resize(900, 600);
    const QString name = QString::fromLatin1(GetParam().name);
    int geklickt = 0;
    ASSERT_TRUE(beiKlick(&s.seite, name, [&] { ++geklickt; }));
    if (auto* knopf = s.seite.findChild<QToolButton*>(name)) {
        EXPECT_FALSE(knopf->toolTip().isEmpty());
        knopf->click();
    } else {
        auto* label = s.finde<TKlickLabel>(name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf16(GetParam().text));
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 2));
    }
    EXPECT_EQ(geklickt, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Alle, Links,
    ::testing::Values(
        TLinkFall{"SpeedButton22", u""}, TLinkFall{"SpeedButton23", u""}, TLinkFall{"SpeedButton24", u""},
        TLinkFall{"SpeedButton25", u""}, TLinkFall{"SpeedButton26", u""}, TLinkFall{"Superselten", u""},
        TLinkFall{"SpeedButton18", u""}, TLinkFall{"SuperAus", u""}, TLinkFall{"SpeedButton17", u""},
        TLinkFall{"Label88", u"Die Quersummenverteilung der vergangenen Ziehungen sehen Sie im Diagramm unter QS  "},
        TLinkFall{"Label89", u"Paare entstehen meist automatisch, aber hier können Sie auch erzwungen werden."},
        TLinkFall{"Label91", u"Dreier, "},
        TLinkFall{"Label90", u"Vierer ... (3-4-5  oder 28-29-30-31) entstehen relativ selten, können hier ganz "
                             u"verhindert werden"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
