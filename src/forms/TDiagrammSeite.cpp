#include "forms/TDiagrammSeite.h"

#include "base/TDateiSchreiber.h"
#include "base/TDatum.h"
#include "forms/TDiagrammAnsicht.h"
#include "kern/TKern.h"

#include <QAction>
#include <QBuffer>
#include <QDateEdit>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TDiagrammSeite::TDiagrammSeite(TKern& kern, QWidget* eltern) : QWidget(eltern), m_kern(kern)
{
    setObjectName(u"TabSheet5"_s);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    m_Chart1 = new TDiagrammAnsicht(m_kern.diagramm(), this);
    spalte->addWidget(werkzeugleisteBauen());
    spalte->addWidget(m_Chart1, 1);
    connect(m_Chart1->speichernAktion(), &QAction::triggered, this, &TDiagrammSeite::bildSpeichern);
}

QWidget* TDiagrammSeite::werkzeugleisteBauen()
{
    auto* Panel6 = new QWidget(this);
    Panel6->setObjectName(u"Panel6"_s);
    auto* reihe = new QHBoxLayout(Panel6);
    reihe->setContentsMargins(6, 4, 6, 4);
    reihe->setSpacing(3);

    const QString datumHint =
        u"Dieses Datum gilt als Anfangsdatum für die Berechnung, Ziehungen davor werden nicht berücksichtigt"_s;
    m_DateTimePicker2 = new QDateEdit(Panel6);
    m_DateTimePicker2->setObjectName(u"DateTimePicker2"_s);
    m_DateTimePicker2->setCalendarPopup(true);
    m_DateTimePicker2->setDisplayFormat(u"dd.MM.yyyy"_s);
    // The statistics read the date when they start; a half-typed date is not one.
    m_DateTimePicker2->setKeyboardTracking(false);
    m_DateTimePicker2->setToolTip(datumHint);
    m_DateTimePicker2->setStatusTip(datumHint);
    datumZeigen();
    connect(m_DateTimePicker2, &QDateEdit::dateChanged, this, [this](const QDate& datum) {
        // The model refuses dates before its minimum; the picker then shows its date again.
        if (!m_kern.optionen().setDateTimePicker(2, TDatum::aus(datum)))
            datumZeigen();
    });
    connect(&m_kern.optionen(), &TOptionen::datumGeaendert, this, [this](int n) {
        if (n == 2)
            datumZeigen();
    });
    reihe->addWidget(m_DateTimePicker2);
    reihe->addSpacing(6);

    QToolButton* verteilung = knopf(u"SpeedButton2"_s, QString(), u"Verteilung der gezogenen Zahlen"_s);
    verteilung->setIcon(TDiagrammAnsicht::symbol());
    reihe->addWidget(verteilung);
    reihe->addWidget(knopf(u"SpeedButton9"_s, u"QS"_s));
    reihe->addWidget(knopf(u"SpeedButton1"_s, u"2er"_s));
    reihe->addWidget(knopf(u"SpeedButton3"_s, u"3er"_s));
    reihe->addWidget(knopf(u"SpeedButton12"_s, u"4er"_s));
    reihe->addWidget(knopf(u"SpeedButton19"_s, u"Ausstehende"_s));
    reihe->addWidget(knopf(u"SpeedButton20"_s, u"Sterne"_s));
    reihe->addWidget(
        knopf(u"SpeedButton21"_s, u"Sterne offen"_s, u"wie lange sind die einzelnen Sternzahlen überfällig"_s));
    reihe->addStretch(1);

    auto* speichern = new QToolButton(Panel6);
    speichern->setObjectName(u"BildSpeichern"_s);
    speichern->setDefaultAction(m_Chart1->speichernAktion());
    speichern->setToolButtonStyle(Qt::ToolButtonIconOnly);
    speichern->setToolTip(u"Diagramm als PNG-Bild speichern"_s);
    speichern->setStatusTip(speichern->toolTip());
    reihe->addWidget(speichern);
    return Panel6;
}

QToolButton* TDiagrammSeite::knopf(const QString& name, const QString& text, const QString& hint)
{
    auto* knopf = new QToolButton(this);
    knopf->setObjectName(name);
    knopf->setText(text);
    knopf->setToolTip(hint);
    knopf->setStatusTip(hint);
    knopf->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
    knopf->setFocusPolicy(Qt::TabFocus);
    return knopf;
}

void TDiagrammSeite::datumZeigen()
{
    const TOptionen& optionen = m_kern.optionen();
    const QSignalBlocker sperre(m_DateTimePicker2);
    m_DateTimePicker2->setMinimumDate(TDatum::nach(optionen.DateTimePickerMin(2)));
    m_DateTimePicker2->setDate(TDatum::nach(optionen.DateTimePicker(2)));
}

void TDiagrammSeite::bildSpeichern()
{
    if (m_bildOrdner.isEmpty())
        m_bildOrdner = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (m_bildOrdner.isEmpty())
        m_bildOrdner = m_kern.felder().Home;
    TDateiDialog dialog;
    dialog.titel = m_kern.Meldung(110);
    dialog.ordner = m_bildOrdner;
    dialog.name = u"Diagramm.png"_s;
    dialog.filter = m_kern.Meldung(111);
    dialog.endung = u"png"_s;
    const std::optional<QString> pfad = m_kern.dialoge().dateiSpeichern(dialog);
    if (!pfad || pfad->isEmpty())
        return;
    m_kern.ausfuehren([&] {
        QByteArray inhalt;
        QBuffer puffer(&inhalt);
        puffer.open(QIODevice::WriteOnly);
        QImageWriter schreiber(&puffer, "png");
        if (!schreiber.write(m_Chart1->bild()))
            throw TFehler(*pfad + u": "_s + schreiber.errorString());
        TDateiSchreiber::ersetzen(*pfad, inhalt);
    });
    m_bildOrdner = QFileInfo(*pfad).absolutePath();
}
