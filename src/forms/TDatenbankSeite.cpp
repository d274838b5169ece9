#include "forms/TDatenbankSeite.h"

#include "base/TDatum.h"
#include "evaluation/TGewinnanzeige.h"
#include "forms/TBaukasten.h"
#include "kern/TKern.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TDatenbankSeite::TDatenbankSeite(TKern& kern, QWidget* eltern) : QWidget(eltern), m_kern(kern)
{
    setObjectName(u"TabSheet2"_s);

    auto* spalten = new QHBoxLayout;
    spalten->addWidget(statistikGruppe(), 1);
    spalten->addWidget(analyseGruppe(), 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ziehungsGruppe());
    layout->addLayout(spalten);
    layout->addStretch(1);
}

QWidget* TDatenbankSeite::ziehungsGruppe()
{
    auto* gruppe = new QGroupBox(u"Ziehungen"_s, this);
    gruppe->setObjectName(u"GroupBoxZiehungen"_s);

    m_DateTimePicker1 = new QDateEdit(gruppe);
    m_DateTimePicker1->setObjectName(u"DateTimePicker1"_s);
    m_DateTimePicker1->setCalendarPopup(true);
    m_DateTimePicker1->setDisplayFormat(u"dd.MM.yyyy"_s);
    m_DateTimePicker1->setMaximumDate(QDate(9999, 12, 31));
    setzeHinweis(m_DateTimePicker1,
                 u"Dieses Datum gilt als Enddatum für die Berechnung, Ziehungen danach werden nicht berücksichtigt"_s);
    TOptionen& optionen = m_kern.optionen();
    connect(m_DateTimePicker1, &QDateEdit::dateChanged, this, [this, &optionen](const QDate& datum) {
        // A date the model refuses shows the model's date again.
        if (!optionen.setDateTimePicker(1, TDatum::aus(datum)))
            datumZeigen();
    });
    connect(&optionen, &TOptionen::datumGeaendert, this, [this](int n) {
        if (n == 1)
            datumZeigen();
    });
    datumZeigen();

    QToolButton* auswerten =
        speedKnopf(gruppe, u"SpeedButton5"_s, u"Auswerten"_s, u"Ziehung dieses Datums anzeigen und die Tipps prüfen"_s);
    auswerten->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    auswerten->setAutoRaise(false);

    QLabel* ziehung = beschriftung(gruppe, u"Label29"_s, {});
    laufzeitText(ziehung);
    QFont fett;
    fett.setBold(true);
    ziehung->setFont(fett);

    QLabel* datumText = beschriftung(gruppe, u"LabelDatum"_s, u"&Datum der Ziehung:"_s);
    datumText->setBuddy(m_DateTimePicker1);

    QPushButton* aktualisieren = knopf(gruppe, u"BitBtn1"_s, u"&Datenbank aktualisieren"_s);
    aktualisieren->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    QToolButton* stopp = speedKnopf(gruppe, u"SpeedButton8"_s, u"Stoppt das Einlesen"_s);
    stopp->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    stopp->setAutoRaise(false);
    stopp->setVisible(m_kern.oberflaeche().sichtbar(u"SpeedButton8"_s, false));

    auto* zeile1 = new QHBoxLayout;
    zeile1->addWidget(datumText);
    zeile1->addWidget(m_DateTimePicker1);
    zeile1->addWidget(auswerten);
    zeile1->addSpacing(12);
    zeile1->addWidget(ziehung, 1);

    auto* zeile2 = new QHBoxLayout;
    zeile2->addWidget(aktualisieren);
    zeile2->addWidget(stopp);
    zeile2->addStretch(1);
    zeile2->addWidget(knopf(gruppe, u"BitBtn8"_s, u"Eingeben"_s, u"manuelle eingaben der Ziehungsdaten."_s));
    zeile2->addWidget(knopf(gruppe, u"BitBtn6"_s, u"Löschen"_s, u"Löschen der aktuell angezeigten Ziehung"_s));
    zeile2->addSpacing(12);
    zeile2->addWidget(importKnopf(gruppe));
    zeile2->addWidget(
        knopf(gruppe, u"BitBtn21"_s, u"Ziehungen exportieren…"_s, u"Alle Ziehungen als CSV-Datei speichern"_s));

    auto* layout = new QVBoxLayout(gruppe);
    layout->addLayout(zeile1);
    layout->addLayout(zeile2);
    return gruppe;
}

QPushButton* TDatenbankSeite::importKnopf(QWidget* gruppe)
{
    QPushButton* importieren =
        knopf(gruppe, u"BitBtn20"_s, u"Ziehungen importieren…"_s,
              u"Ziehungen aus einer CSV-Datei oder von einer Internetadresse übernehmen (date,n1,n2,n3,n4,n5,s1,s2)"_s);
    // The source is chosen in the button's menu; each item is wired to its operation by name.
    auto* quelle = new QMenu(importieren);
    quelle->addAction(u"Aus einer &Datei…"_s)->setObjectName(u"ImportDatei1"_s);
    quelle->addAction(u"Von einer &Internetadresse…"_s)->setObjectName(u"ImportAdresse1"_s);
    quelle->addSeparator();
    quelle->addAction(u"&Gewinnquoten aus einer Datei…"_s)->setObjectName(u"ImportQuoten1"_s);
    importieren->setMenu(quelle);
    return importieren;
}

QWidget* TDatenbankSeite::statistikGruppe()
{
    auto* gruppe = new QGroupBox(u"Statistik"_s, this);
    gruppe->setObjectName(u"GroupBoxStatistik"_s);
    auto* layout = new QVBoxLayout(gruppe);
    layout->addWidget(knopf(gruppe, u"Button2"_s, u"Paare suchen"_s));
    layout->addWidget(knopf(gruppe, u"Button3"_s, u"Dreier suchen"_s));
    layout->addWidget(knopf(gruppe, u"Button4"_s, u"Vierer suchen"_s));
    layout->addWidget(knopf(gruppe, u"Button5"_s, u"Ausstehende"_s));
    layout->addWidget(knopf(gruppe, u"Button8"_s, u"Sternzahl ausstehende"_s));
    layout->addStretch(1);
    return gruppe;
}

QWidget* TDatenbankSeite::analyseGruppe()
{
    auto* gruppe = new QGroupBox(u"Analyse"_s, this);
    gruppe->setObjectName(u"GroupBoxAnalyse"_s);
    auto* layout = new QGridLayout(gruppe);
    layout->setColumnStretch(0, 1);

    const QString zeilen[] = {u"Anhand der eingestellten Parameter werden Tipps berechnet und ausgewertet"_s,
                              u"War eine Ziehung schonmal ein 4er oder 5er?"_s};
    const QString knoepfe[] = {u"BitBtn9"_s, u"BitBtn19"_s};
    for (int i = 0; i < 2; ++i) {
        QLabel* text = beschriftung(gruppe, u"LabelAnalyse"_s + QString::number(i + 1), zeilen[i]);
        text->setWordWrap(true);
        QPushButton* start = knopf(gruppe, knoepfe[i], u"Analyse starten"_s);
        start->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        text->setBuddy(start);
        layout->addWidget(text, i, 0);
        layout->addWidget(start, i, 1, Qt::AlignTop);
    }

    // The price of a row, for the winnings of the analyses and the search against the stake.
    auto* preis = new QLineEdit(gruppe);
    const QString preisName = QString::fromUtf16(TGewinnanzeige::PreisName);
    preis->setObjectName(preisName);
    preis->setMaximumWidth(preis->fontMetrics().horizontalAdvance(u"0000.00"_s) + 16);
    TOptionen& optionen = m_kern.optionen();
    preis->setText(optionen.text(preisName));
    connect(preis, &QLineEdit::textEdited, this,
            [&optionen, preisName](const QString& text) { optionen.setText(preisName, text); });
    connect(&optionen, &TOptionen::textGeaendert, preis, [preis, &optionen, preisName](const QString& geaendert) {
        if (geaendert == preisName && preis->text() != optionen.text(preisName))
            preis->setText(optionen.text(preisName));
    });
    setzeHinweis(preis, u"Preis einer Reihe in britischen Pfund, für den Vergleich der Gewinne mit dem Einsatz"_s);
    QLabel* preisText = beschriftung(gruppe, u"LabelReihenpreis"_s, u"Preis pro Reihe (GBP):"_s);
    preisText->setBuddy(preis);
    layout->addWidget(preisText, 2, 0, Qt::AlignRight);
    layout->addWidget(preis, 2, 1);
    layout->setRowStretch(3, 1);
    return gruppe;
}

void TDatenbankSeite::datumZeigen()
{
    const TOptionen& optionen = m_kern.optionen();
    const QDate minimum = TDatum::nach(optionen.DateTimePickerMin(1));
    const QDate datum = TDatum::nach(optionen.DateTimePicker(1));
    // Leaves the edit alone while the user's own typing is what the model holds.
    const QSignalBlocker sperre(m_DateTimePicker1);
    if (m_DateTimePicker1->minimumDate() != minimum)
        m_DateTimePicker1->setMinimumDate(minimum);
    if (m_DateTimePicker1->date() != datum)
        m_DateTimePicker1->setDate(datum);
}
