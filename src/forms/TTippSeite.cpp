#include "forms/TTippSeite.h"

#include "forms/TBaukasten.h"
#include "forms/TSenkrechtLabel.h"
#include "forms/TTippRaster.h"
#include "kern/TKern.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Letters set apart by blanks, as the banners show them.
QString gesperrt(const QString& text)
{
    QStringList zeichen;
    for (QChar c : text)
        zeichen.append(c == u' ' ? u" "_s : QString(c));
    return zeichen.join(u' ');
}

} // namespace

TTippSeite::TTippSeite(TKern& kern, QWidget* eltern) : QWidget(eltern), m_kern(kern)
{
    setObjectName(u"TabSheet1"_s);

    m_raster = new TTippRaster(m_kern, this);
    connect(m_raster, &TTippRaster::Edit1Exit, this, &TTippSeite::Edit1Exit);

    auto* mitte = new QVBoxLayout;
    mitte->setSpacing(8);
    mitte->addWidget(kopfzeile());
    mitte->addStretch(1);
    auto* rasterZeile = new QHBoxLayout;
    rasterZeile->addStretch(1);
    rasterZeile->addWidget(m_raster);
    rasterZeile->addStretch(1);
    mitte->addLayout(rasterZeile);
    mitte->addWidget(knopfzeile());
    mitte->addStretch(2);
    mitte->addWidget(fusszeile());

    auto* seite = new QHBoxLayout(this);
    seite->setContentsMargins(0, 0, 0, 0);
    seite->addWidget(banner(u"Panel2"_s, u"Label43"_s, gesperrt(u"www.zandvorm.example"_s)));
    seite->addLayout(mitte, 1);
    seite->addWidget(banner(u"Panel8"_s, u"Label44"_s, gesperrt(u"EuroVek"_s)));
}

QWidget* TTippSeite::kopfzeile()
{
    auto* zeile = new QWidget(this);
    auto* layout = new QHBoxLayout(zeile);
    layout->setContentsMargins(6, 6, 6, 0);

    QToolButton* zurueck = speedKnopf(zeile, u"SpeedButton6"_s, {}, u"vorhergehende Ziehung anzeigen"_s);
    zurueck->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    QToolButton* vor = speedKnopf(zeile, u"SpeedButton7"_s, {}, u"nächste Ziehung anzeigen"_s);
    vor->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));

    QLabel* ziehung = beschriftung(zeile, u"Label35"_s, {});
    laufzeitText(ziehung);
    QFont fett;
    fett.setBold(true);
    ziehung->setFont(fett);
    ziehung->setAlignment(Qt::AlignCenter);
    ziehung->setMinimumWidth(
        ziehung->fontMetrics().horizontalAdvance(u"Di 12.04.16    11  22  33  44  50   S: 10 S: 12"_s));

    QToolButton* laden = speedKnopf(zeile, u"SpeedButton10"_s, {}, u"Ziehungsdaten laden"_s);
    laden->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));

    layout->addStretch(1);
    layout->addWidget(zurueck);
    layout->addWidget(ziehung);
    layout->addWidget(vor);
    layout->addSpacing(12);
    QLabel* quersumme = beschriftung(zeile, u"Label13"_s, {});
    laufzeitText(quersumme);
    layout->addWidget(quersumme);
    layout->addSpacing(12);
    layout->addWidget(laden);
    layout->addStretch(1);
    QLabel* losnummer = beschriftung(zeile, u"Losnummer"_s, {});
    laufzeitText(losnummer);
    layout->addWidget(losnummer);
    return zeile;
}

QWidget* TTippSeite::knopfzeile()
{
    auto* zeile = new QWidget(this);
    auto* layout = new QHBoxLayout(zeile);
    layout->setContentsMargins(6, 0, 6, 0);

    QToolButton* loeschen = speedKnopf(zeile, u"SpeedButton11"_s, {}, u"Löschen aller Tipps"_s);
    loeschen->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    connect(loeschen, &QToolButton::clicked, this, [this] { m_kern.schein().SpeedButton11Click(); });
    QToolButton* speichern = speedKnopf(zeile, u"SpeedButton15"_s, {}, u"Speichern des Tipps"_s);
    speichern->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    QToolButton* laden = speedKnopf(zeile, u"SpeedButton16"_s, {}, u"Tipp laden aus Datei"_s);
    laden->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));

    layout->addStretch(1);
    layout->addWidget(loeschen);
    layout->addWidget(speichern);
    layout->addWidget(laden);
    layout->addSpacing(16);
    layout->addWidget(
        knopf(zeile, u"BitBtn7"_s, u"Tipp ausdrucken"_s, u"Drucken Sie hier die berechneten Tipps aus"_s));
    layout->addWidget(knopf(zeile, u"SpeedButton4"_s, u"Tipps in DB suchen"_s,
                            u"Hier können Sie suchen ob dieser Tipp schon einmal gezogen wurde"_s));
    layout->addWidget(knopf(zeile, u"Button6"_s, u"Verteilung der Tipps"_s,
                            u"Hier sehen Sie im Diagramm welche Zahlen wie oft gezogen wurden"_s));
    layout->addWidget(knopf(zeile, u"OnlineTipp"_s, u"Tipp ab&geben"_s, u"Hier können Sie den Tipp Online abgeben"_s));
    layout->addStretch(1);
    return zeile;
}

QWidget* TTippSeite::fusszeile()
{
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(panel);

    QSpinBox* anzahl = aufAb(panel, m_kern.optionen(), 8);
    QLabel* anzahlText = beschriftung(panel, u"LabelAnzahlTipps"_s, u"&Anzahl Tipps:"_s);
    anzahlText->setBuddy(anzahl);

    QPushButton* berechnen =
        knopf(panel, u"BitBtn4"_s, u"Tipps berechnen"_s, u"Starten Sie hier die Berechnung der Tippreihen."_s);
    berechnen->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    berechnen->setDefault(false);
    QPushButton* glueck = knopf(panel, u"SpeedButton13"_s, u"Glückszahl"_s,
                                u"Hier können Sie den Zufall etwas nachhelfen und wirklich Ihren Tipp generieren"_s);

    layout->addWidget(anzahlText);
    layout->addWidget(anzahl);
    layout->addSpacing(16);
    layout->addWidget(berechnen);
    layout->addWidget(glueck);
    layout->addStretch(1);
    layout->addWidget(knopf(panel, u"Warenkorb"_s, u"Warenkorb"_s));
    return panel;
}

QWidget* TTippSeite::banner(const QString& panelName, const QString& labelName, const QString& text)
{
    auto* panel = new QFrame(this);
    panel->setObjectName(panelName);
    panel->setAutoFillBackground(true);
    QPalette farben = panel->palette();
    farben.setColor(QPalette::Window, QColor(0x1f, 0x3a, 0x68));
    farben.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(farben);

    auto* label = new TSenkrechtLabel(text, panel);
    label->setObjectName(labelName);
    label->setCursor(Qt::PointingHandCursor);
    QFont fett;
    fett.setBold(true);
    label->setFont(fett);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    return panel;
}
