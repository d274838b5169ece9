#include "referenz/TTestKern.h"

#include "base/TDatum.h"
#include "forms/TBinder.h"
#include "forms/TForm1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Hauptfenster : public ::testing::Test
{
protected:
    template <typename T = QWidget>
    T* finde(const QString& name)
    {
        T* w = form.findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    QString panel1() { return finde<QLabel>(u"Panel1"_s)->text(); }

    TTestKern t;
    TForm1 form{t.kern()};
};

void mausUeber(QWidget* w)
{
    QEnterEvent rein(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(w, &rein);
}

void mausWeg(QWidget* w)
{
    QEvent raus(QEvent::Leave);
    QApplication::sendEvent(w, &raus);
}

} // namespace

struct THinweis
{
    const char* control;
    const char* hinweis;
};

void PrintTo(const THinweis& h, std::ostream* aus)
{
    *aus << h.control;
}

class HauptfensterHinweis : public Hauptfenster, public ::testing::WithParamInterface<THinweis>
{};

TEST_P(HauptfensterHinweis, MouseOverAControlShowsItsHintInPanel1)
{
    QWidget* w = finde(QString::fromLatin1(GetParam().control));
    ASSERT_NE(w, nullptr);
    t.kern().status().setPanel(0, u"Loading"_s);

    mausUeber(w);
    EXPECT_EQ(t.kern().status().panel(1), QString::fromUtf8(GetParam().hinweis));
    EXPECT_EQ(panel1(), QString::fromUtf8(GetParam().hinweis));
    EXPECT_EQ(t.kern().status().panel(0), u"Loading"_s) << "panel 0 is left alone";
    EXPECT_TRUE(form.statusBar()->currentMessage().isEmpty()) << "no temporary message covers the panels";

    mausWeg(w);
    EXPECT_EQ(panel1(), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Controls, HauptfensterHinweis,
    ::testing::Values(THinweis{"Label28", "Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!"},
                      THinweis{"Tipp3Edit", "Klicken Sie hier um den Tipp zu ändern oder per Zufallsgenerator "
                                            "erzeugen wollen"},
                      THinweis{"Tipp6Edit", "Klicken Sie hier um Tipp 1 mit dem Tippformular zu ändern oder per "
                                            "Zufallsgenerator erzeugen wollen"},
                      THinweis{"SpeedButton11", "Löschen aller Tipps"},
                      THinweis{"SpeedButton15", "Speichern des Tipps"},
                      THinweis{"SpeedButton16", "Tipp laden aus Datei"},
                      THinweis{"SpeedButton4", "Hier können Sie suchen ob dieser Tipp schon einmal gezogen wurde"},
                      THinweis{"BitBtn7", "Drucken Sie hier die berechneten Tipps aus"},
                      THinweis{"Button6", "Hier sehen Sie im Diagramm welche Zahlen wie oft gezogen wurden"},
                      THinweis{"OnlineTipp", "Hier können Sie den Tipp Online abgeben"},
                      THinweis{"BitBtn4", "Starten Sie hier die Berechnung der Tippreihen."},
                      THinweis{"SpeedButton13", "Hier können Sie den Zufall etwas nachhelfen und wirklich Ihren Tipp "
                                                "generieren"},
                      THinweis{"SpeedButton6", "vorhergehende Ziehung anzeigen"},
                      THinweis{"SpeedButton7", "nächste Ziehung anzeigen"},
                      THinweis{"BitBtn8", "manuelle eingaben der Ziehungsdaten."},
                      THinweis{"BitBtn6", "Löschen der aktuell angezeigten Ziehung"},
                      THinweis{"DateTimePicker1", "Dieses Datum gilt als Enddatum für die Berechnung, Ziehungen "
                                                  "danach werden nicht berücksichtigt"}));

TEST_F(Hauptfenster, StatusPanelsFollowTheCore)
{
    t.kern().status().setPanel(0, u"HTTP/1.1 200 OK"_s);
    t.kern().status().setPanel(1, u"Keine Gewähr für die Richtigkeit der Zahlen!"_s);
    EXPECT_EQ(finde<QLabel>(u"Panel0"_s)->text(), u"HTTP/1.1 200 OK"_s);
    EXPECT_EQ(finde<QLabel>(u"Panel0"_s)->width(), 150);
    EXPECT_EQ(panel1(), u"Keine Gewähr für die Richtigkeit der Zahlen!"_s);
}

class HauptfensterSeite : public Hauptfenster, public ::testing::WithParamInterface<const char*>
{};

TEST_P(HauptfensterSeite, ThePageFollowsTheCore)
{
    auto* reiter = finde<QTabWidget>(u"PageControl1"_s);
    const QString name = QString::fromLatin1(GetParam());
    t.kern().oberflaeche().zeigeSeite(name);
    EXPECT_EQ(reiter->currentWidget()->objectName(), name);
}

INSTANTIATE_TEST_SUITE_P(Seiten, HauptfensterSeite,
                         ::testing::Values("TabSheet5", "TabSheet2", "TabSheet3", "TabSheet4", "TabSheet1"));

TEST_F(Hauptfenster, ASubPageComesToTheFrontWithItsPage)
{
    auto* reiter = finde<QTabWidget>(u"PageControl1"_s);
    auto* unterReiter = new QTabWidget(finde(u"TabSheet3"_s));
    auto* erste = new QWidget;
    auto* zweite = new QWidget;
    zweite->setObjectName(u"TabSheetUnten"_s);
    unterReiter->addTab(erste, u"eins"_s);
    unterReiter->addTab(zweite, u"zwei"_s);

    t.kern().oberflaeche().zeigeSeite(u"TabSheetUnten"_s);
    EXPECT_EQ(reiter->currentWidget()->objectName(), u"TabSheet3"_s);
    EXPECT_EQ(unterReiter->currentWidget(), zweite);
    EXPECT_EQ(t.kern().oberflaeche().seite(), u"TabSheetUnten"_s);
}

TEST_F(Hauptfenster, PagesInOrderAndTheUsersChoiceReachesTheCore)
{
    auto* reiter = finde<QTabWidget>(u"PageControl1"_s);
    const QStringList texte{u"Tipp-Übersicht"_s, u"Diagramm"_s, u"Datenbank"_s, u"Berechnung"_s,
                            u"Internet-Optionen"_s};
    ASSERT_EQ(reiter->count(), texte.size());
    for (int i = 0; i < reiter->count(); ++i)
        EXPECT_EQ(reiter->tabText(i), texte.at(i));

    reiter->setCurrentIndex(2);
    EXPECT_EQ(t.kern().oberflaeche().seite(), u"TabSheet2"_s);
}

TEST_F(Hauptfenster, NamedControlsFollowTheirCaptionStateAndColour)
{
    TOberflaeche& o = t.kern().oberflaeche();
    auto* start = finde<QAbstractButton>(u"BitBtn4"_s);
    EXPECT_EQ(o.text(u"BitBtn4"_s), u"Tipps berechnen"_s) << "the core can read the normal caption";
    o.setText(u"BitBtn4"_s, u"Stoppen"_s);
    EXPECT_EQ(start->text(), u"Stoppen"_s);
    o.setText(u"BitBtn4"_s, u"Tipps berechnen"_s);
    EXPECT_EQ(start->text(), u"Tipps berechnen"_s);

    o.setText(u"Label35"_s, u"Fr 08.04.16    3  9  20  21  38   S: 3 S: 4"_s);
    EXPECT_EQ(finde<QLabel>(u"Label35"_s)->text(), u"Fr 08.04.16    3  9  20  21  38   S: 3 S: 4"_s);
    o.setText(u"Losnummer"_s, u"1234567"_s);
    EXPECT_EQ(finde<QLabel>(u"Losnummer"_s)->text(), u"1234567"_s);
    o.setText(u"TabSheet4"_s, u"Internet"_s);
    EXPECT_EQ(finde<QTabWidget>(u"PageControl1"_s)->tabText(4), u"Internet"_s);

    auto* stopp = finde(u"SpeedButton8"_s);
    auto* aktualisieren = finde(u"BitBtn1"_s);
    EXPECT_TRUE(stopp->isHidden()) << "the stop button shows only while an update runs";
    o.setSichtbar(u"SpeedButton8"_s, true);
    o.setAktiv(u"BitBtn1"_s, false);
    EXPECT_FALSE(stopp->isHidden());
    EXPECT_FALSE(aktualisieren->isEnabled());
    o.setSichtbar(u"SpeedButton8"_s, false);
    o.setAktiv(u"BitBtn1"_s, true);
    EXPECT_TRUE(stopp->isHidden());
    EXPECT_TRUE(aktualisieren->isEnabled());

    o.setSchriftFarbe(u"Label13"_s, TFarben::Rot);
    EXPECT_EQ(finde(u"Label13"_s)->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    o.setAktiv(u"Berechnen1"_s, false);
    EXPECT_FALSE(finde<QAction>(u"Berechnen1"_s)->isEnabled());
}

TEST_F(Hauptfenster, StateSetBeforeTheWindowExistsIsShown)
{
    TTestKern k;
    k.kern().oberflaeche().setText(u"BitBtn4"_s, u"Stoppen"_s);
    k.kern().oberflaeche().setSichtbar(u"SpeedButton8"_s, true);
    k.kern().oberflaeche().setAktiv(u"SpeedButton10"_s, false);
    k.kern().oberflaeche().zeigeSeite(u"TabSheet2"_s);
    TForm1 f(k.kern());
    EXPECT_EQ(f.findChild<QAbstractButton*>(u"BitBtn4"_s)->text(), u"Stoppen"_s);
    EXPECT_FALSE(f.findChild<QWidget*>(u"SpeedButton8"_s)->isHidden());
    EXPECT_FALSE(f.findChild<QWidget*>(u"SpeedButton10"_s)->isEnabled());
    EXPECT_EQ(f.findChild<QTabWidget*>(u"PageControl1"_s)->currentWidget()->objectName(), u"TabSheet2"_s);
}

TEST_F(Hauptfenster, FileMenuItemsWithTheirShortcuts)
{
    struct TEintrag
    {
        QString name;
        QString text;
        QKeySequence taste;
    };
    const TEintrag eintraege[] = {
        {u"Aktualisieren1"_s, u"&Ziehungsdaten laden"_s, QKeySequence(u"Ctrl+A"_s)},
        {u"Berechnen1"_s, u"&Berechnen"_s, QKeySequence(u"Ctrl+R"_s)},
        {u"Abgeben1"_s, u"&Abgeben"_s, QKeySequence(u"Ctrl+G"_s)},
        {u"Schlieen1"_s, u"&Schließen"_s, QKeySequence()},
    };
    auto* datei = finde<QMenu>(u"Datei1"_s);
    ASSERT_NE(datei, nullptr);
    EXPECT_EQ(datei->title(), u"&Datei"_s);
    for (const TEintrag& e : eintraege) {
        auto* a = datei->findChild<QAction*>(e.name);
        ASSERT_NE(a, nullptr) << e.name.toStdString();
        EXPECT_EQ(a->text(), e.text);
        EXPECT_EQ(a->shortcut(), e.taste) << e.name.toStdString();
    }
}

TEST_F(Hauptfenster, CloseMenuItemClosesTheWindow)
{
    form.show();
    finde<QAction>(u"Schlieen1"_s)->trigger();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(Hauptfenster, LanguageMenuHoldsTheLanguagesInOrderWithArabicHidden)
{
    const std::pair<const char*, const char*> erwartet[] = {
        {"Deutsch1", "Deutsch"},        {"Englich1", "Englisch"},
        {"Franz1", "Französisch"},      {"Spanisch1", "Spanisch"},
        {"Italenisch1", "Italienisch"}, {"Russisch1", "Russisch"},
        {"rkisch1", "Türkisch"},        {"Niederlndisch1", "Niederländisch"},
        {"Polnisch1", "Polnisch"},      {"schechisch1", "Tschechisch"},
        {"Slowakisch1", "Slowakisch"},  {"Ungarisch1", "Ungarisch"},
        {"Grischisch1", "Griechisch"},  {"Schwedisch1", "Schwedisch"},
        {"Norwegisch1", "Norwegisch"},  {"Finnisch1", "Finnisch"},
        {"Dnisch1", "Dänisch"},         {"Portugisisch1", "Portugiesisch"},
        {"Euskal", "Euskal"},           {"Catalan", "Catalan"},
        {"Chinese1", "Chinese"},        {"Arabic", "Arabic / العربية"},
    };
    auto* menue = finde<QMenu>(u"SpracheLanguage1"_s);
    ASSERT_NE(menue, nullptr);
    EXPECT_EQ(menue->title(), u"Sprache/&Language"_s);
    const QList<QAction*> eintraege = menue->actions();
    ASSERT_EQ(eintraege.size(), std::size(erwartet));
    for (qsizetype i = 0; i < eintraege.size(); ++i) {
        const QAction* a = eintraege.at(i);
        EXPECT_EQ(a->objectName(), QString::fromLatin1(erwartet[i].first)) << i;
        EXPECT_EQ(a->text(), QString::fromUtf8(erwartet[i].second)) << i;
        EXPECT_TRUE(a->isCheckable());
        EXPECT_FALSE(a->isChecked());
        EXPECT_TRUE(a->isVisible()) << i << ": Arabic too, its translation is complete";
    }
    EXPECT_EQ(form.sprachEintraege(), eintraege);
}

TEST_F(Hauptfenster, OnlyTheChosenLanguageIsChecked)
{
    const auto markiert = [this] {
        QStringList namen;
        for (QAction* a : form.sprachEintraege())
            if (a->isChecked())
                namen.append(a->objectName());
        return namen;
    };
    form.spracheMarkieren(21);
    EXPECT_EQ(markiert(), QStringList{u"Catalan"_s});
    form.spracheMarkieren(20);
    EXPECT_EQ(markiert(), QStringList{u"Euskal"_s});
    finde<QAction>(u"Slowakisch1"_s)->trigger();
    EXPECT_EQ(markiert(), QStringList{u"Slowakisch1"_s});
    form.spracheMarkieren(22);
    EXPECT_EQ(markiert(), QStringList{u"Arabic"_s});
    form.spracheMarkieren(0);
    EXPECT_EQ(markiert(), QStringList());
}

TEST_F(Hauptfenster, EveryOperationControlCanBeWiredByName)
{
    const char* namen[] = {// menu
                           "Aktualisieren1", "Berechnen1", "Abgeben1", "Schlieen1", "Deutsch1", "Chinese1", "Arabic",
                           // tip page
                           "SpeedButton6", "SpeedButton7", "SpeedButton10", "Label28", "Label64", "Tipp1Edit",
                           "Tipp12Edit", "SpeedButton11", "SpeedButton15", "SpeedButton16", "BitBtn7", "SpeedButton4",
                           "Button6", "OnlineTipp", "BitBtn4", "SpeedButton13", "Warenkorb", "Label43", "Label44",
                           // database page
                           "SpeedButton5", "BitBtn1", "SpeedButton8", "BitBtn8", "BitBtn6", "Button2", "Button3",
                           "Button4", "Button5", "Button8", "BitBtn9", "BitBtn19",
                           // internet page
                           "Label52", "Label54", "Label56", "Label98", "Label99", "Label100", "Label101", "Label102",
                           "Label103"};
    int geklickt = 0;
    for (const char* name : namen)
        ASSERT_TRUE(beiKlick(&form, QString::fromLatin1(name), [&geklickt] { ++geklickt; })) << name;
    QTest::mouseClick(finde(u"Warenkorb"_s), Qt::LeftButton);
    EXPECT_EQ(geklickt, 1);
}

TEST_F(Hauptfenster, ReportsAndSetsItsSize)
{
    IHauptfenster& port = form;
    port.setGroesse(540, 880);
    EXPECT_EQ(port.hoehe(), 540);
    EXPECT_EQ(port.breite(), 880);
    EXPECT_TRUE(port.normal());
    form.setWindowState(Qt::WindowMaximized);
    EXPECT_FALSE(port.normal());
    form.setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(port.normal());
    form.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(port.normal());
}

TEST_F(Hauptfenster, ResizingScalesThePageFontsByTheHeight)
{
    auto* seiten = finde<QWidget>(u"PageControl1"_s);
    auto* zelle = finde<QWidget>(u"Edit1"_s);
    auto* ziehung = finde<QWidget>(u"Label35"_s);
    const double basis = seiten->font().pointSizeF();
    form.show();
    QApplication::processEvents();
    int& Groesse = t.kern().felder().Groesse;
    const int anfang = form.height();
    ASSERT_EQ(Groesse, anfang) << "without a height to compare with, the first resize only takes it";
    EXPECT_DOUBLE_EQ(seiten->font().pointSizeF(), basis);

    // The layout may hold the window above its minimum, so compare with the height it got.
    form.resize(form.width(), anfang * 3 / 2);
    QApplication::processEvents();
    EXPECT_EQ(Groesse, form.height());
    const double gross = basis * form.height() / anfang;
    EXPECT_GT(gross, basis * 1.3);
    EXPECT_NEAR(seiten->font().pointSizeF(), gross, 0.05);
    EXPECT_NEAR(zelle->font().pointSizeF(), gross, 0.05) << "children follow";
    EXPECT_NEAR(ziehung->font().pointSizeF(), gross, 0.05) << "a bold label keeps following the size";
    EXPECT_TRUE(ziehung->font().bold());

    form.resize(form.width(), anfang);
    QApplication::processEvents();
    EXPECT_NEAR(seiten->font().pointSizeF(), basis * form.height() / anfang, 0.05);
}

TEST_F(Hauptfenster, AStoredHeightScalesOnceAtTheFirstResize)
{
    form.resize(1000, 1000);
    t.kern().felder().Groesse = 1000; // start-up takes the height before it restores the stored one
    form.resize(1000, 800);
    const double basis = finde(u"PageControl1"_s)->font().pointSizeF();
    form.show();
    QApplication::processEvents();
    EXPECT_LT(form.height(), 1000);
    EXPECT_NEAR(finde(u"PageControl1"_s)->font().pointSizeF(), basis * form.height() / 1000, 0.05);
}

TEST_F(Hauptfenster, CurrentDrawDateFollowsItsOption)
{
    auto* datum = finde<QDateEdit>(u"DateTimePicker1"_s);
    ASSERT_NE(datum, nullptr);
    TOptionen& o = t.kern().optionen();
    EXPECT_EQ(datum->minimumDate(), QDate(2004, 2, 13));
    EXPECT_EQ(datum->date(), TDatum::nach(o.DateTimePicker(1)));

    o.setDateTimePicker(1, TDatum::aus(QDate(2016, 4, 8)));
    EXPECT_EQ(datum->date(), QDate(2016, 4, 8));
    datum->setDate(QDate(2020, 1, 3));
    EXPECT_EQ(TDatum::nach(o.DateTimePicker(1)), QDate(2020, 1, 3));
    datum->setDate(QDate(2003, 5, 1));
    EXPECT_GE(TDatum::nach(o.DateTimePicker(1)), QDate(2004, 2, 13)) << "no date before the first draw";
    EXPECT_EQ(datum->date(), TDatum::nach(o.DateTimePicker(1)));
}

TEST_F(Hauptfenster, InternetFieldsFollowTheirOptions)
{
    TOptionen& o = t.kern().optionen();
    auto* host = finde<QLineEdit>(u"ProxyHostEdit"_s);
    auto* port = finde<QLineEdit>(u"ProxyPortEdit"_s);
    EXPECT_EQ(port->text(), u"80"_s);
    QTest::keyClicks(host, u"proxy.local"_s);
    EXPECT_EQ(o.text(u"ProxyHostEdit"_s), u"proxy.local"_s);
    o.setText(u"ProxyPortEdit"_s, u"8080"_s);
    EXPECT_EQ(port->text(), u"8080"_s);

    auto* methode = finde<QComboBox>(u"cmbMethod"_s);
    ASSERT_EQ(methode->count(), 4);
    EXPECT_EQ(methode->itemText(0), u"SSLv2"_s);
    EXPECT_EQ(methode->currentText(), u"TLSv1"_s);
    methode->setCurrentIndex(1);
    EXPECT_EQ(o.text(u"cmbMethod"_s), u"SSLv23"_s);

    o.setText(u"Edit81"_s, u"0,75"_s);
    EXPECT_EQ(finde<QLineEdit>(u"Edit81"_s)->text(), u"0,75"_s);
    o.setCheckBox(21, true);
    EXPECT_TRUE(finde<QAbstractButton>(u"CheckBox21"_s)->isChecked());
    for (const char* name : {"cmbMethod", "Edit81", "Edit82", "CheckBox21", "URLEdit"})
        EXPECT_TRUE(finde(QString::fromLatin1(name))->isHidden()) << name;
}

TEST_F(Hauptfenster, WebLinksCarryAnAddressOfOurOwn)
{
    for (const char* name :
         {"Label52", "Label54", "Label56", "Label98", "Label99", "Label100", "Label101", "Label102", "Label103"}) {
        const QString adresse = finde<QLabel>(QString::fromLatin1(name))->text();
        EXPECT_TRUE(adresse.startsWith(u"https://www.zandvorm.example/"_s)) << name << " " << adresse.toStdString();
    }
}
