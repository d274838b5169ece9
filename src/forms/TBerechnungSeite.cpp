#include "forms/TBerechnungSeite.h"

#include "forms/TAufAbFeld.h"
#include "forms/TDiagrammAnsicht.h"
#include "forms/TKlickLabel.h"
#include "forms/TRadioGruppe.h"
#include "kern/TKern.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TBerechnungSeite::TBerechnungSeite(TKern& kern, QWidget* eltern) : QWidget(eltern), m_kern(kern)
{
    setObjectName(u"TabSheet3"_s);
    auto* spalte = new QVBoxLayout(this);
    m_PageControl2 = new QTabWidget(this);
    m_PageControl2->setObjectName(u"PageControl2"_s);
    m_PageControl2->addTab(statistischBauen(), u"Statistisch"_s);
    m_PageControl2->addTab(scheinBauen(), u"Schein Optimierung"_s);
    m_PageControl2->addTab(mathematischBauen(), u"Mathematisch"_s);
    m_PageControl2->addTab(sterneBauen(), u"Sterne"_s);
    m_PageControl2->addTab(allgemeinBauen(), u"Allgemein"_s);
    spalte->addWidget(m_PageControl2);
}

void TBerechnungSeite::UpDown3MouseDown()
{
    m_kern.optionen().UpDown3MouseDown();
}

void TBerechnungSeite::UpDown9MouseUp()
{
    m_kern.optionen().UpDown9MouseUp();
}

void TBerechnungSeite::UpDown15MouseDown()
{
    m_kern.optionen().UpDown15MouseDown();
}

void TBerechnungSeite::UpDown15MouseUp()
{
    m_kern.optionen().UpDown15MouseDown();
}

void TBerechnungSeite::UpDown16MouseDown()
{
    m_kern.optionen().UpDown16MouseDown();
}

void TBerechnungSeite::UpDown16MouseUp()
{
    m_kern.optionen().UpDown16MouseDown();
}

QWidget* TBerechnungSeite::statistischBauen()
{
    auto* seite = new QWidget(this);
    seite->setObjectName(u"TabSheet6"_s);
    auto* spalte = new QVBoxLayout(seite);
    spalte->addWidget(ueberschrift(seite, u"Zahlen für die Tipps über Statistik bevorzugen"_s));
    spalte->addWidget(
        hinweis(seite, u"Für die Tippberechnung werden die jeweils ersten x% verwendet. (z.B. bis 30% vom Maximum)"_s));

    const QString prozent = u"Die erste X Prozent werden mit einer Höheren Wahrscheinlichkeit versehen"_s;
    auto* raster = new QGridLayout;
    spalte->addLayout(raster);
    raster->addWidget(checkBox(seite, 2, u"Zahlen die besonders oft gezogen wurden bevorzugen"_s,
                               u"Die ersten X% der am häufigsten gezogenen Zahlen bevorzugen"_s),
                      0, 0);
    raster->addWidget(upDown(seite, 12, prozent), 0, 1);
    raster->addWidget(linkKnopf(seite, u"SpeedButton26"_s, u"Verteilung der gezogenen Zahlen im Diagramm zeigen"_s), 0,
                      2);
    raster->addWidget(checkBox(seite, 14, u"Zahlen die besonders selten gezogen wurden bevorzugen"_s,
                               u"die ersten X% der am seltensten gezogenen Zahlen bevorzugen"_s),
                      1, 0);
    raster->addWidget(upDown(seite, 14, prozent), 1, 1);
    raster->addWidget(linkKnopf(seite, u"SpeedButton22"_s, u"Überfällige Zahlen im Diagramm zeigen"_s), 1, 2);
    raster->addWidget(checkBox(seite, 10, u"Zahlen die am längsten überfällig sind"_s,
                               u"die ersten X% der am längsten überfälligen Zahlen bevorzugen"_s),
                      2, 0);
    raster->addWidget(upDown(seite, 13, prozent), 2, 1);
    raster->addWidget(linkKnopf(seite, u"SpeedButton23"_s, u"Paare im Diagramm zeigen"_s), 2, 2);

    raster->addWidget(checkBox(seite, 1, u"Zahlen mit einer häufigen Paarebildung bevorzugen"_s), 3, 0);
    raster->addWidget(checkBox(seite, 11, u"seltensten"_s), 3, 1);
    raster->addWidget(linkKnopf(seite, u"SpeedButton24"_s, u"Dreier im Diagramm zeigen"_s), 3, 2);
    raster->addWidget(checkBox(seite, 6, u"Zahlen mit einer häufigen Dreiergruppenbildung bevorzugen"_s), 4, 0);
    raster->addWidget(checkBox(seite, 12, u"seltensten"_s), 4, 1);
    raster->addWidget(linkKnopf(seite, u"SpeedButton25"_s, u"Vierer im Diagramm zeigen"_s), 4, 2);
    raster->addWidget(checkBox(seite, 7, u"Zahlen mit einer häufigen Viergruppenbildung bevorzugen"_s), 5, 0);
    raster->addWidget(checkBox(seite, 13, u"seltensten"_s), 5, 1);
    raster->addWidget(checkBox(seite, 19, u"benachbarte Zahlen der letzten Ziehung bevorzugen"_s), 6, 0, 1, 3);
    raster->setColumnStretch(3, 1);

    spalte->addSpacing(8);
    spalte->addWidget(hinweis(seite, u"Auf der Seite \"Allgemein\" können Sie festlegen, dass für den Tipp nur diese "
                                     u"bevorzugten Zahlen verwendet werden."_s));
    spalte->addStretch(1);
    return seite;
}

QWidget* TBerechnungSeite::scheinBauen()
{
    auto* seite = new QWidget(this);
    seite->setObjectName(u"TabSheet7"_s);
    auto* spalte = new QVBoxLayout(seite);
    // One grid for the whole page, so the limits stand in one column.
    auto* raster = new QGridLayout;
    spalte->addLayout(raster);
    raster->setColumnStretch(2, 1);
    int r = 0;
    auto ganzeZeile = [&](QWidget* w, int abstand = 0) {
        if (abstand > 0)
            raster->setRowMinimumHeight(r++, abstand);
        raster->addWidget(w, r++, 0, 1, 3);
    };
    auto option = [&](QWidget* kasten, QWidget* wert) {
        raster->addWidget(kasten, r, 0);
        raster->addWidget(wert, r++, 1);
    };

    ganzeZeile(ueberschrift(seite, u"Optimierung der einzelnen Tipps miteinander im Schein "_s));
    TAufAbFeld* UpDown3 = upDown(seite, 3);
    option(checkBox(seite, 3, u"maximale Übereinstimmungen mit anderen Tipps zulassen"_s), UpDown3);
    TAufAbFeld* UpDown9 = upDown(seite, 9);
    option(checkBox(seite, 24, u"minimale Übereinstimmungen mit anderen Tipps zulassen"_s), UpDown9);
    ganzeZeile(checkBox(seite, 27, u"Min/Max bezogen auf Verhältnis jedes Tipps auf jeden Tipp anwenden"_s));
    // Before a step the limits are set from the other value; after it again, so the
    // minimum's maximum follows the new position at once.
    connect(UpDown3, &TAufAbFeld::vorAenderung, this, &TBerechnungSeite::UpDown3MouseDown);
    connect(UpDown3, &TAufAbFeld::nachAenderung, this, &TBerechnungSeite::UpDown3MouseDown);
    connect(UpDown9, &TAufAbFeld::nachAenderung, this, &TBerechnungSeite::UpDown9MouseUp);

    ganzeZeile(ueberschrift(seite, u"Optimierung der einzelnen Tipps über die vergangenen Ziehungen"_s), 12);
    const QString datenbank = u"Tipp vor noch keinen Xer aus der Datenbank entsprechen, beginnen mit dem Datum  aus "
                              u"deer Diagrammübersicht"_s;
    ganzeZeile(zeile(
        seite, {checkBox(seite, 9, u"Tipp darf noch keinen"_s, datenbank),
                upDown(seite, 6, u"Setzen Sie den Wert auf 5 oder 6 falls Sie die komplette Datenbank verwenden"_s),
                label(seite, u"er aus der Datenbank entsprechen"_s)}));
    ganzeZeile(zeile(
        seite, {checkBox(seite, 28, u"Tipp darf keinen"_s, datenbank),
                upDown(seite, 17, u"Setzen Sie den Wert auf 4 oder 5 falls Sie die Ziehungszahl sehr groß wählen"_s),
                label(seite, u"er aus den letzten"_s),
                upDown(seite, 18, u"Hier können Sie nochmal  ab ev. 3 oder 4 der letzten Ziehungen ausschließen"_s),
                label(seite, u"Ziehungen sein"_s)}));
    const QString vorherige = u"Übereinstimmung mit Zahlen aus vorhergehender Ziehung"_s;
    option(checkBox(seite, 4, u"maximal zu verwendente Zahlen der letzten Ziehung"_s, vorherige), upDown(seite, 4));
    option(checkBox(seite, 5, u"maximal zu verwendente Zahlen der vorletzten Ziehung"_s, vorherige), upDown(seite, 5));
    option(checkBox(seite, 23, u"maximal zu verwendente Zahlen der vorvorletzten Ziehung"_s, vorherige),
           upDown(seite, 11));
    ganzeZeile(checkBox(seite, 31, u"Sternzahlen in Übereinstimmungsberechnung mit einbeziehen!"_s));

    ganzeZeile(ueberschrift(seite, u"Oft getippte Zahlen benachteiligen: Wer gewinnt, teilt den Gewinn dann mit "
                                   u"weniger Mitspielern und erhält eine höhere Quote."_s),
               12);
    ganzeZeile(checkBox(seite, 29, u"vermeiden der Zahlen 1-12 (Monat oft getippt durch Datums-Tipper) "_s));
    ganzeZeile(
        checkBox(seite, 30, u"Wertigkeit der Zahlen von 1-31 verringern (Datum)  -  seltener im Tipp enthalten"_s));
    spalte->addStretch(1);
    return seite;
}

QWidget* TBerechnungSeite::mathematischBauen()
{
    auto* seite = new QWidget(this);
    seite->setObjectName(u"TabSheet8"_s);
    auto* spalte = new QVBoxLayout(seite);
    spalte->addWidget(ueberschrift(seite, u"Diese Bedingungen werden in jeder Tippreihe berücksichtigt"_s));
    spalte->addWidget(zeile(seite, {label(seite, u"Quersummen von"_s), upDown(seite, 1), label(seite, u"bis"_s),
                                    upDown(seite, 2), label(seite, u"im Tipp zulassen"_s)}));
    spalte->addWidget(linkLabel(
        seite, u"Label88"_s, u"Die Quersummenverteilung der vergangenen Ziehungen sehen Sie im Diagramm unter QS  "_s));

    spalte->addSpacing(8);
    auto* raster = new QGridLayout;
    spalte->addLayout(raster);
    raster->addWidget(checkBox(seite, 22, u"mindest Anzahl von Primzahlen in jedem Tipp erzwingen"_s), 0, 0);
    raster->addWidget(upDown(seite, 10), 0, 1);
    raster->addWidget(checkBox(seite, 25, u"mindest Anzahl von geraden Zahlen in jedem Tipp erzwingen"_s), 1, 0);
    TAufAbFeld* UpDown15 = upDown(seite, 15);
    raster->addWidget(UpDown15, 1, 1);
    raster->addWidget(checkBox(seite, 26, u"mindest Anzahl von ungeraden Zahlen in jedem Tipp erzwingen"_s), 2, 0);
    TAufAbFeld* UpDown16 = upDown(seite, 16);
    raster->addWidget(UpDown16, 2, 1);
    raster->setColumnStretch(2, 1);
    connect(UpDown15, &TAufAbFeld::vorAenderung, this, &TBerechnungSeite::UpDown15MouseDown);
    connect(UpDown15, &TAufAbFeld::nachAenderung, this, &TBerechnungSeite::UpDown15MouseUp);
    connect(UpDown16, &TAufAbFeld::vorAenderung, this, &TBerechnungSeite::UpDown16MouseDown);
    connect(UpDown16, &TAufAbFeld::nachAenderung, this, &TBerechnungSeite::UpDown16MouseUp);

    spalte->addSpacing(8);
    spalte->addWidget(linkLabel(seite, u"Label89"_s,
                                u"Paare entstehen meist automatisch, aber hier können Sie auch erzwungen werden."_s));
    spalte->addWidget(checkBox(seite, 8, u"eine Paarbildung pro Tipp erzwingen"_s));
    spalte->addSpacing(8);
    QWidget* gruppen =
        zeile(seite, {linkLabel(seite, u"Label91"_s, u"Dreier, "_s),
                      linkLabel(seite, u"Label90"_s,
                                u"Vierer ... (3-4-5  oder 28-29-30-31) entstehen relativ selten, können hier ganz "
                                u"verhindert werden"_s)});
    gruppen->layout()->setSpacing(0);
    spalte->addWidget(gruppen);
    spalte->addWidget(checkBox(seite, 18, u"keine Dreier, Vierer... Gruppen"_s));
    spalte->addStretch(1);
    return seite;
}

QWidget* TBerechnungSeite::sterneBauen()
{
    auto* seite = new QWidget(this);
    seite->setObjectName(u"TabSheet9"_s);
    auto* reihe = new QHBoxLayout(seite);
    TOptionen& optionen = m_kern.optionen();
    const QString selten = u"Wie oft die Sternzahlen gezogen wurden im Diagramm zeigen"_s;
    const QString offen = u"Überfällige Sternzahlen im Diagramm zeigen"_s;
    struct TStern
    {
        int nummer;
        QString ueberschrift, knopfSelten, knopfOffen;
        int checkBox, upDown;
    };
    const TStern sterne[] = {
        {1, u"Berechnungsoptionen für  den 1. Stern"_s, u"Superselten"_s, u"SuperAus"_s, 16, 19},
        {2, u"Berechnungsoptionen für  den 2. Stern"_s, u"SpeedButton18"_s, u"SpeedButton17"_s, 17, 20},
    };
    for (const TStern& stern : sterne) {
        auto* spalte = new QVBoxLayout;
        reihe->addLayout(spalte, 1);
        spalte->addWidget(ueberschrift(seite, stern.ueberschrift));
        auto* gruppe = new TRadioGruppe(optionen, stern.nummer, u"Sternenzahlen Option"_s, seite);
        gruppe->daneben(1, linkKnopf(gruppe, stern.knopfSelten, selten));
        gruppe->daneben(2, linkKnopf(gruppe, stern.knopfOffen, offen));
        spalte->addWidget(gruppe);
        spalte->addWidget(
            zeile(seite, {checkBox(seite, stern.checkBox, u"kein Stern aus den letzten Ziehungen verwenden"_s),
                          upDown(seite, stern.upDown)}));
        spalte->addStretch(1);
    }
    return seite;
}

QWidget* TBerechnungSeite::allgemeinBauen()
{
    auto* seite = new QWidget(this);
    seite->setObjectName(u"TabSheet10"_s);
    auto* spalte = new QVBoxLayout(seite);
    spalte->addWidget(ueberschrift(seite, u"Allgemeine Berechnungsoptionen"_s));
    spalte->addWidget(checkBox(seite, 15, u"für den Tipp nur bevorzugte Zahlen verwenden!"_s));
    spalte->addWidget(checkBox(seite, 20, u"Liste für Zahlenreihengenerierung anzeigen / bearbeiten"_s));
    spalte->addSpacing(8);
    TAufAbFeld* UpDown7 = upDown(seite, 7);
    spalte->addWidget(zeile(seite, {label(seite, u"Max. Berechnungsläufe"_s), UpDown7, label(seite, u"Tausend"_s)}));
    connect(UpDown7, &TAufAbFeld::nachAenderung, this, &TBerechnungSeite::UpDown7Changing);
    spalte->addWidget(hinweis(seite, u"Sie können versuchen die Berechnungsläufe zu erhöhen, falls mit Ihren "
                                     u"Einstellungen nicht alle Reihen berechnet werden konnten. "_s));
    spalte->addStretch(1);
    return seite;
}

QCheckBox* TBerechnungSeite::checkBox(QWidget* eltern, int n, const QString& text, const QString& hint)
{
    TOptionen& optionen = m_kern.optionen();
    auto* box = new QCheckBox(text, eltern);
    box->setObjectName(u"CheckBox"_s + QString::number(n));
    box->setToolTip(hint);
    box->setStatusTip(hint);
    box->setChecked(optionen.CheckBox(n));
    connect(box, &QCheckBox::toggled, this, [&optionen, n](bool an) { optionen.setCheckBox(n, an); });
    connect(&optionen, &TOptionen::checkBoxGeaendert, box, [box, &optionen, n](int geaendert) {
        if (geaendert != n)
            return;
        const QSignalBlocker sperre(box);
        box->setChecked(optionen.CheckBox(n));
    });
    return box;
}

TAufAbFeld* TBerechnungSeite::upDown(QWidget* eltern, int n, const QString& hint)
{
    auto* feld = new TAufAbFeld(m_kern.optionen(), n, eltern);
    // The edit carries the hint too: the language sets hints by the edit's name.
    for (QWidget* w : {static_cast<QWidget*>(feld), feld->findChild<QWidget*>(TOptionen::editName(n))}) {
        w->setToolTip(hint);
        w->setStatusTip(hint);
    }
    return feld;
}

QLabel* TBerechnungSeite::label(QWidget* eltern, const QString& text)
{
    // Label88 … Label91 are the named links of the mathematics page.
    if (m_naechstesLabel == 88)
        m_naechstesLabel = 92;
    auto* label = new QLabel(text, eltern);
    label->setObjectName(u"Label"_s + QString::number(m_naechstesLabel++));
    return label;
}

QLabel* TBerechnungSeite::ueberschrift(QWidget* eltern, const QString& text)
{
    QLabel* l = label(eltern, text);
    QFont schrift = l->font();
    schrift.setBold(true);
    l->setFont(schrift);
    l->setWordWrap(true);
    return l;
}

QLabel* TBerechnungSeite::hinweis(QWidget* eltern, const QString& text)
{
    QLabel* l = label(eltern, text);
    l->setWordWrap(true);
    return l;
}

QToolButton* TBerechnungSeite::linkKnopf(QWidget* eltern, const QString& name, const QString& hint)
{
    auto* knopf = new QToolButton(eltern);
    knopf->setObjectName(name);
    knopf->setIcon(TDiagrammAnsicht::symbol());
    knopf->setAutoRaise(true);
    knopf->setToolTip(hint);
    knopf->setStatusTip(hint);
    knopf->setFocusPolicy(Qt::TabFocus);
    return knopf;
}

TKlickLabel* TBerechnungSeite::linkLabel(QWidget* eltern, const QString& name, const QString& text)
{
    auto* link = new TKlickLabel(text, eltern);
    link->setObjectName(name);
    link->setCursor(Qt::PointingHandCursor);
    QFont schrift = link->font();
    schrift.setUnderline(true);
    link->setFont(schrift);
    QPalette farben = link->palette();
    farben.setColor(QPalette::WindowText, farben.color(QPalette::Link));
    link->setPalette(farben);
    return link;
}

QWidget* TBerechnungSeite::zeile(QWidget* eltern, std::initializer_list<QWidget*> teile)
{
    auto* zeile = new QWidget(eltern);
    auto* reihe = new QHBoxLayout(zeile);
    reihe->setContentsMargins(0, 0, 0, 0);
    reihe->setSpacing(4);
    for (QWidget* teil : teile)
        reihe->addWidget(teil);
    reihe->addStretch(1);
    return zeile;
}
