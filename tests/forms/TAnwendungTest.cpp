#include "forms/TAnwendung.h"
#include "base/TDatum.h"
#include "forms/TAktionen.h"
#include "forms/TForm1.h"
#include "kern/TStart.h"
#include "platform/TQtHttp.h"
#include "referenz/TTestKern.h"
#include "shell/TRegDateiSpeicher.h"
#include "shell/TSchluessel.h"
#include "support/TOhneFenster.h"
#include "support/TTestServer.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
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
    t.historieSchreiben({}); // a history of no draws: the start has only the empty history to say
    TSpeicherImSpeicher speicher;
    TAnwendung anwendung(t.kern(), speicher, ohneFenster(t.fakes()));
    QWidget* f = &anwendung.form1();
    EXPECT_TRUE(finde<QCheckBox>(f, u"CheckBox14"_s)->isChecked());
    EXPECT_EQ(finde<QSpinBox>(f, u"UpDown7"_s)->value(), 50);
    EXPECT_EQ(finde<QLineEdit>(f, u"ProxyPortEdit"_s)->text(), u"80"_s);
    EXPECT_TRUE(t.fakes().dialoge.meldungen.isEmpty()) << t.fakes().dialoge.meldungen.join(u'|').toStdString();
}

TEST(TAnwendung, TheVeryFirstStartShowsTheShippedDrawsAndTheNextStartSaysNothing)
{
    TTestKern t;
    const QVector<TZiehung> echt = echteHistorie();
    const QDate letzte = TDatum::nach(echt.constLast().Datum);
    t.fakes().uhr.zeit = QDateTime(letzte.addDays(3), QTime(12, 0));
    {
        TSpeicherImSpeicher speicher;
        TAnwendung anwendung(t.kern(), speicher, ohneFenster(t.fakes()));
        EXPECT_EQ(t.fakes().dialoge.meldungen,
                  QStringList{t.kern().Meldung(130).arg(QString::number(echt.size()), TDatum::kurz(letzte))});
        EXPECT_EQ(t.kern().historie().ziehungen().size(), echt.size());
        // The start selected the newest draw and shows it on both pages.
        EXPECT_EQ(TDatum::nach(t.kern().felder().Datum1), letzte);
        EXPECT_TRUE(finde<QLabel>(&anwendung.form1(), u"Label35"_s)->text().contains(letzte.toString(u"dd.MM.yy"_s)))
            << finde<QLabel>(&anwendung.form1(), u"Label35"_s)->text().toStdString();
        anwendung.form1().close();
    }
    t.fakes().dialoge.meldungen.clear();
    TSpeicherImSpeicher speicher;
    TAnwendung zweite(t.kern(), speicher, ohneFenster(t.fakes()));
    EXPECT_TRUE(t.fakes().dialoge.meldungen.isEmpty()) << t.fakes().dialoge.meldungen.join(u'|').toStdString();
    EXPECT_EQ(t.kern().historie().ziehungen().size(), echt.size());
}

TEST(TAnwendung, TheImportButtonOffersAFileOrAnAddressAndRemembersTheAddress)
{
    TTestServer server;
    server.beantworter = [](const TServerAnfrage&) {
        return TServerAntwort{200, "OK", "date,n1,n2,n3,n4,n5,s1,s2\n2016-04-12,6,7,8,9,10,3,4\n"};
    };
    const QString adresse = server.basis() + u"/euromillions.csv"_s;
    TTestKern t;
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {3, 5, 7, 20, 44}, 2, 9)});
    const QString regDatei = t.home() + u"EuroVek.reg"_s;
    TQtHttp http;
    {
        TRegDateiSpeicher speicher(regDatei);
        TPorts ports = ohneFenster(t.fakes());
        ports.http = &http;
        TAnwendung anwendung(t.kern(), speicher, ports);
        auto* knopf = finde<QPushButton>(&anwendung.form1(), u"BitBtn20"_s);
        ASSERT_NE(knopf->menu(), nullptr) << "the button opens the choice of the source";
        QStringList punkte;
        for (QAction* a : knopf->menu()->actions())
            punkte.append(a->objectName() + u' ' + a->text());
        // After a separator, the prize table.
        EXPECT_EQ(punkte,
                  (QStringList{u"ImportDatei1 Aus einer &Datei…"_s, u"ImportAdresse1 Von einer &Internetadresse…"_s,
                               u" "_s, u"ImportQuoten1 &Gewinnquoten aus einer Datei…"_s}));

        t.fakes().dialoge.eingaben.enqueue(adresse);
        finde<QAction>(&anwendung.form1(), u"ImportAdresse1"_s)->trigger();
        ASSERT_EQ(server.anfragen.size(), 1);
        EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.isEmpty());
        EXPECT_EQ(t.kern().historie().ziehungen().size(), 2);
        ASSERT_EQ(t.fakes().dialoge.meldungen.size(), 1);
        EXPECT_TRUE(t.fakes().dialoge.meldungen[0].startsWith(u"1 Ziehungen hinzugefügt"_s))
            << t.fakes().dialoge.meldungen[0].toStdString();

        // The file item still asks for a file; cancelled, nothing happens.
        finde<QAction>(&anwendung.form1(), u"ImportDatei1"_s)->trigger();
        EXPECT_EQ(t.fakes().dialoge.dateiDialoge.size(), 1);

        // The prize table item merges a table into the player's own one in Home and reports.
        const QString quoten = t.home() + u"neu.csv"_s;
        QFile csv(quoten);
        ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
        csv.write("date,5+2,5+1,5,4+2,4+1,4,3+2,3+1,2+2,3,1+2,2+1,2\n2026-09-15,0,0,0,0,0,0,0,0,0,0,0,0,3.10\n"
                  "2026-09-16,0,0,0,0,0,0,0,0,0,0,0,0,3\n");
        csv.close();
        t.fakes().dialoge.dateien.enqueue(quoten);
        finde<QAction>(&anwendung.form1(), u"ImportQuoten1"_s)->trigger();
        ASSERT_EQ(t.fakes().dialoge.meldungen.size(), 2);
        EXPECT_TRUE(t.fakes().dialoge.meldungen[1].startsWith(
            u"1 Ziehungen mit Quoten hinzugefügt, 0 ersetzt, 0 unverändert, 1 abgelehnt.\nZeile 3: kein Ziehungstag"_s))
            << t.fakes().dialoge.meldungen[1].toStdString();
        EXPECT_TRUE(QFile::exists(t.home() + u"Gewinnquoten.csv"_s));
        anwendung.form1().close();
    }
    // The address comes back with the next start.
    TRegDateiSpeicher wieder(regDatei);
    EXPECT_EQ(TSchluessel(wieder, TStart::Schluessel).leseString(u"ImportAdresse"_s), adresse);
}

TEST(TAnwendung, EveryOperationControlIsWired)
{
    TTestKern t;
    TSpeicherImSpeicher speicher;
    TAnwendung anwendung(t.kern(), speicher, ohneFenster(t.fakes()));
    // A second wiring finds every control again; a name missing here would be a dead button.
    EXPECT_EQ(TAktionen::verbinden(&anwendung.form1(), t.kern()), QStringList());
}

// A stored size or tip-grid position far beyond any screen: the window opens on the screen,
// and what close writes back is what it showed.
TEST(TAnwendung, StoredGeometryBeyondTheScreenIsBroughtOntoIt)
{
    TTestKern t;
    t.historieSchreiben({});
    TSpeicherImSpeicher speicher;
    TSchluessel s(speicher, TStart::Schluessel);
    for (const QString& name : {u"height"_s, u"width"_s, u"TippTop"_s, u"TippLeft"_s})
        s.schreibeInteger(name, 0x7fffffff);
    QSize schirm;
    {
        TAnwendung anwendung(t.kern(), speicher, ohneFenster(t.fakes()));
        TForm1& form = anwendung.form1();
        schirm = form.screen()->availableGeometry().size();
        ASSERT_TRUE(schirm.isValid());
        EXPECT_LE(form.height(), schirm.height());
        EXPECT_LE(form.width(), schirm.width());
        EXPECT_LT(t.kern().felder().TippTop, form.height());
        EXPECT_LT(t.kern().felder().TippLeft, form.width());
        form.close();
    }
    EXPECT_LE(s.leseInteger(u"height"_s).value_or(0x7fffffff), schirm.height());
    EXPECT_LE(s.leseInteger(u"width"_s).value_or(0x7fffffff), schirm.width());
    EXPECT_LT(s.leseInteger(u"TippTop"_s).value_or(0x7fffffff), schirm.height());
    EXPECT_LT(s.leseInteger(u"TippLeft"_s).value_or(0x7fffffff), schirm.width());
}
