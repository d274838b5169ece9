#include "forms/TTippRaster.h"

#include "forms/TBaukasten.h"
#include "forms/TKlickLabel.h"
#include "forms/TSternBild.h"
#include "forms/TZahlFeld.h"
#include "kern/TKern.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

const QString CaptionHinweis = u"Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!"_s;
const QString EditHinweis = u"Klicken Sie hier um den Tipp zu ändern oder per Zufallsgenerator erzeugen wollen"_s;
const QString EditHinweisMitte =
    u"Klicken Sie hier um Tipp 1 mit dem Tippformular zu ändern oder per Zufallsgenerator erzeugen wollen"_s;

// Grid columns: caption, N1-N5, edit button, S1, S2, hit label, cross sum.
constexpr int SpalteCaption = 0;
constexpr int SpalteN1 = 1;
constexpr int SpalteEdit = 6;
constexpr int SpalteS1 = 7;
constexpr int SpalteTreffer = 9;
constexpr int SpalteQuersumme = 10;
constexpr int SpalteKlasse = 11;

int gitterSpalte(int zellenSpalte)
{
    return zellenSpalte < TTippSchein::S1 ? SpalteN1 + zellenSpalte : SpalteS1 + zellenSpalte - TTippSchein::S1;
}

} // namespace

TTippRaster::TTippRaster(TKern& kern, QWidget* eltern) : QWidget(eltern), m_schein(kern.schein())
{
    auto* gitter = new QGridLayout(this);
    gitter->setContentsMargins(0, 0, 0, 0);
    gitter->setHorizontalSpacing(3);
    gitter->setVerticalSpacing(2);

    gitter->addWidget(new TSternBild(this), 0, SpalteS1, Qt::AlignHCenter);
    gitter->addWidget(new TSternBild(this), 0, SpalteS1 + 1, Qt::AlignHCenter);

    for (int r = 1; r <= TTippSchein::Reihen; ++r) {
        const qsizetype i = r - 1;
        auto* caption = new TKlickLabel(QString::number(r) + u". Tipp"_s, this);
        caption->setObjectName(TTippSchein::captionName(r));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setCursor(Qt::PointingHandCursor);
        setzeHinweis(caption, CaptionHinweis);
        connect(caption, &TKlickLabel::geklickt, this, [this, r] { m_schein.Label30Click(r); });
        m_captions.at(i) = caption;
        gitter->addWidget(caption, r, SpalteCaption);

        for (int s = 0; s < TTipp::Zellen; ++s) {
            auto* feld = new TZahlFeld(this);
            feld->setObjectName(TTippSchein::zellName(r, s));
            feld->installEventFilter(this);
            connect(feld, &QLineEdit::textEdited, this,
                    [this, r, s](const QString& text) { zelleGetippt(r, s, text); });
            m_zellen.at(i).at(s) = feld;
            gitter->addWidget(feld, r, gitterSpalte(s));
        }

        auto* edit = new QToolButton(this);
        edit->setObjectName(TTippSchein::editKnopfName(r));
        edit->setText(u"…"_s);
        edit->setAutoRaise(true);
        setzeHinweis(edit, r >= 5 && r <= 8 ? EditHinweisMitte : EditHinweis);
        m_editKnoepfe.at(i) = edit;
        gitter->addWidget(edit, r, SpalteEdit);

        auto* treffer = new QLabel(this);
        treffer->setObjectName(TTippSchein::trefferName(r));
        laufzeitText(treffer);
        treffer->setIndent(6);
        treffer->setMinimumWidth(treffer->fontMetrics().horizontalAdvance(u"5 + S1 + S2"_s) + 12);
        m_treffer.at(i) = treffer;
        gitter->addWidget(treffer, r, SpalteTreffer);

        auto* quersumme = new QLabel(this);
        quersumme->setObjectName(TTippSchein::quersummeName(r));
        laufzeitText(quersumme);
        quersumme->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        quersumme->setMinimumWidth(quersumme->fontMetrics().horizontalAdvance(u"250"_s) + 4);
        m_quersummen.at(i) = quersumme;
        gitter->addWidget(quersumme, r, SpalteQuersumme);

        auto* klasse = new QLabel(this);
        klasse->setObjectName(TTippSchein::gewinnklasseName(r));
        laufzeitText(klasse);
        klasse->setIndent(6);
        klasse->setMinimumWidth(klasse->fontMetrics().horizontalAdvance(u"Rang 13 (2 + 0)  £1,000,000.00"_s));
        m_klassen.at(i) = klasse;
        gitter->addWidget(klasse, r, SpalteKlasse);
    }

    // Keyboard: row by row through the seven cells, the edit buttons after the sheet.
    QWidget* vorige = nullptr;
    for (const auto& reihe : m_zellen) {
        for (QLineEdit* feld : reihe) {
            if (vorige)
                setTabOrder(vorige, feld);
            vorige = feld;
        }
    }
    for (QToolButton* edit : m_editKnoepfe) {
        setTabOrder(vorige, edit);
        vorige = edit;
    }

    connect(&m_schein, &TTippSchein::zelleGeaendert, this, &TTippRaster::zelleZeigen);
    connect(&m_schein, &TTippSchein::reiheGeaendert, this, &TTippRaster::reiheZeigen);
    for (int r = 1; r <= TTippSchein::Reihen; ++r) {
        for (int s = 0; s < TTipp::Zellen; ++s)
            zelleZeigen(r, s);
        reiheZeigen(r);
    }
}

void TTippRaster::zelleGetippt(int r, int spalte, const QString& text)
{
    m_schein.setZelle(r, spalte, text);
    // The model may keep its text (an invalid entry into an empty cell): show what it holds.
    zelleZeigen(r, spalte);
}

void TTippRaster::zelleZeigen(int r, int spalte)
{
    QLineEdit* feld = zelle(r, spalte);
    const QString& text = m_schein.zelle(r, spalte);
    if (feld->text() != text)
        feld->setText(text);
}

void TTippRaster::reiheZeigen(int r)
{
    const qsizetype i = r - 1;
    const TTipp& tipp = m_schein.reihe(r);
    // A palette with only the changed role set; an empty one follows the system's colours.
    for (int s = 0; s < TTipp::Zellen; ++s) {
        QPalette farbe;
        if (tipp.farben.at(s) == TZellFarbe::Limette)
            farbe.setColor(QPalette::Base, QColor::fromRgba(TFarben::Limette));
        m_zellen.at(i).at(s)->setPalette(farbe);
    }

    QPalette caption;
    if (tipp.Gesperrt)
        caption.setColor(QPalette::WindowText, QColor::fromRgba(TFarben::Rot));
    m_captions.at(i)->setPalette(caption);

    QPalette treffer;
    treffer.setColor(QPalette::WindowText, QColor::fromRgba(tipp.trefferRot ? TFarben::Rot : TFarben::Schwarz));
    m_treffer.at(i)->setPalette(treffer);
    m_treffer.at(i)->setText(tipp.trefferText);
    m_quersummen.at(i)->setText(tipp.quersumme);
    m_klassen.at(i)->setText(tipp.gewinnklasse);
    m_klassen.at(i)->setToolTip(tipp.gewinnHinweis);
}

std::optional<std::pair<int, int>> TTippRaster::position(const QObject* objekt) const
{
    for (int r = 1; r <= TTippSchein::Reihen; ++r)
        for (int s = 0; s < TTipp::Zellen; ++s)
            if (zelle(r, s) == objekt)
                return std::pair{r, s};
    return std::nullopt;
}

bool TTippRaster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::FocusIn) {
        if (const auto wo = position(objekt))
            m_vorher = m_schein.zelle(wo->first, wo->second);
    } else if (ereignis->type() == QEvent::FocusOut) {
        // Switching windows or opening a menu is no leaving of the cell.
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
        const auto wo = position(objekt);
        if (wo && grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) {
            // Qt has already moved the focus when the old widget hears of it.
            const auto neu = position(QApplication::focusWidget());
            const int offen = neu && neu->first == wo->first ? wo->first : 0;
            Q_EMIT Edit1Exit(objekt->objectName(), wo->first, wo->second, offen, m_vorher);
        }
    }
    return QWidget::eventFilter(objekt, ereignis);
}
