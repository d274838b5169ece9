#include "referenz/TTestKern.h"

#include "base/TDatum.h"
#include "forms/TBinder.h"
#include "forms/TForm1.h"
#include "forms/TQtPorts.h"
#include "generator/TBerechnung.h"
#include "generator/TGlueckszahl.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class BerechnungsKnopf : public ::testing::Test
{
protected:
    BerechnungsKnopf()
    {
        const QVector<TZiehung> alle = echteHistorie();
        t.historieSchreiben(alle);
        TOptionen& o = t.kern().optionen();
        o.setDateTimePicker(2, TDatum::aus(TDatum::Erstziehung));
        o.setDateTimePicker(1, alle.last().Datum);
        o.setUpDown(8, 12);
        t.kern().felder().sortieren = true;
        knopf = form.findChild<QAbstractButton*>(u"BitBtn4"_s);
    }

    // The rows as the window shows them.
    QStringList reihen()
    {
        QStringList zeilen;
        for (int r = 1; r <= TTippSchein::Reihen; ++r) {
            QStringList zellen;
            for (int s = 0; s < TTipp::Zellen; ++s) {
                auto* feld = form.findChild<QLineEdit*>(TTippSchein::zellName(r, s));
                zellen.append(feld ? feld->text() : u"?"_s);
            }
            zeilen.append(zellen.join(u' '));
        }
        return zeilen;
    }

    // The button may already be wired where the windows are put together; it is wired here
    // only when a press does not reach the calculation.
    void verdrahten()
    {
        ASSERT_NE(knopf, nullptr);
        bool gestartet = false;
        const QMetaObject::Connection probe = QObject::connect(&t.kern().oberflaeche(), &TOberflaeche::textGeaendert,
                                                               &form, [&gestartet](const QString& name) {
                                                                   if (name == u"BitBtn4"_s)
                                                                       gestartet = true;
                                                               });
        knopf->click();
        QObject::disconnect(probe);
        if (!gestartet) {
            ASSERT_TRUE(beiKlick(&form, u"BitBtn4"_s,
                                 [this] { t.kern().ausfuehren([this] { t.kern().berechnung().Label28Click(); }); }));
        }
    }

    void glueckszahl(const QString& zahl)
    {
        t.fakes().dialoge.eingaben.enqueue(zahl);
        t.kern().glueckszahl().SpeedButton13Click();
    }

    TTestKern t;
    TForm1 form{t.kern()};
    QAbstractButton* knopf = nullptr;
};

} // namespace

TEST_F(BerechnungsKnopf, TheSameLuckyNumberGivesTheSameTwelveRowsTwice)
{
    ASSERT_NE(knopf, nullptr);
    // The button may already be wired where the windows are put together; wire it here only
    // when a press does not reach the calculation.
    bool gestartet = false;
    QObject::connect(&t.kern().oberflaeche(), &TOberflaeche::textGeaendert, &form, [&](const QString& name) {
        if (name == u"BitBtn4"_s)
            gestartet = true;
    });
    knopf->click();
    if (!gestartet) {
        ASSERT_TRUE(beiKlick(&form, u"BitBtn4"_s,
                             [this] { t.kern().ausfuehren([this] { t.kern().berechnung().Label28Click(); }); }));
    }

    glueckszahl(u"42"_s);
    knopf->click();
    const QStringList erste = reihen();
    EXPECT_EQ(knopf->text(), u"Tipps berechnen"_s);
    EXPECT_EQ(form.findChild<QLabel*>(u"Panel1"_s)->text(), t.kern().Meldung(30));

    glueckszahl(u"42"_s);
    knopf->click();
    EXPECT_EQ(reihen(), erste);

    int volle = 0;
    for (const QString& zeile : erste)
        volle += zeile.split(u' ').contains(QString()) ? 0 : 1;
    EXPECT_EQ(volle, 12) << erste.join(u" | ").toStdString();

    glueckszahl(u"43"_s);
    knopf->click();
    EXPECT_NE(reihen(), erste) << "another lucky number gives other rows";
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.isEmpty());
}

TEST_F(BerechnungsKnopf, APressDuringTheRunStopsItThroughTheWindowsEvents)
{
    verdrahten();
    // The window's own event processing; the press comes from a timer while the run draws.
    TQtEreignisse ereignisse;
    TPorts ports = t.fakes().ports();
    ports.ereignisse = &ereignisse;
    t.kern().setPorts(ports);
    TOptionen& o = t.kern().optionen();
    o.setUpDown(7, 30000); // 30 million: the run would take many seconds without the stop
    o.setCheckBox(25, true);
    o.setCheckBox(26, true);
    o.setUpDown(15, 3);
    o.setUpDown(16, 3);
    QString knopfWaehrend;
    QTimer::singleShot(40, knopf, [this, &knopfWaehrend] {
        knopfWaehrend = knopf->text();
        knopf->click();
    });
    knopf->click();
    EXPECT_EQ(knopfWaehrend, t.kern().Meldung(20));
    EXPECT_LT(t.kern().felder().Lauf, t.kern().felder().LaufMax);
    EXPECT_EQ(knopf->text(), u"Tipps berechnen"_s);
    EXPECT_EQ(form.findChild<QLabel*>(u"Panel1"_s)->text(), t.kern().Meldung(30));
    EXPECT_FALSE(t.kern().berechnung().aktiv());
}
