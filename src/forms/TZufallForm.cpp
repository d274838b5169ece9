#include "forms/TZufallForm.h"

#include "base/TDatum.h"
#include "base/TMeldungsNamen.h"
#include "forms/TBaukasten.h"
#include "history/TZiehungsDatei.h"
#include "kern/TKern.h"
#include "platform/IDialoge.h"
#include "pruefung/TZeilenwert.h"
#include "pruefung/TZufallsPruefung.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

TZufallForm::TZufallForm(TKern& kern, QWidget* eltern) : QDialog(eltern), m_kern(kern)
{
    setObjectName(u"ZufallForm"_s);
    setWindowTitle(u"Zufall und Wert einer Reihe"_s);
    auto* seiten = new QTabWidget(this);
    seiten->setObjectName(u"ZufallSeiten"_s);
    seiten->addTab(zufallSeite(), u"Zufälligkeit der Ziehungen"_s);
    seiten->addTab(wertSeite(), u"Wert einer Reihe"_s);

    auto* knoepfe = new QDialogButtonBox(this);
    QPushButton* schliessen = knopf(this, u"BtnSchliessen"_s, u"&Schließen"_s);
    knoepfe->addButton(schliessen, QDialogButtonBox::RejectRole);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(seiten);
    layout->addWidget(knoepfe);
    resize(760, 640);
}

QWidget* TZufallForm::zufallSeite()
{
    auto* seite = new QWidget;
    seite->setObjectName(u"TabZufall"_s);
    auto* zeile = new QHBoxLayout;
    auto datum = [&](const QString& name) {
        auto* feld = new QDateEdit(seite);
        feld->setObjectName(name);
        feld->setDisplayFormat(u"dd.MM.yyyy"_s);
        feld->setCalendarPopup(true);
        return feld;
    };
    zeile->addWidget(beschriftung(seite, u"LabelVon"_s, u"Von:"_s));
    m_von = datum(u"DatumVon"_s);
    zeile->addWidget(m_von);
    zeile->addWidget(beschriftung(seite, u"LabelBis"_s, u"Bis:"_s));
    m_bis = datum(u"DatumBis"_s);
    zeile->addWidget(m_bis);
    QPushButton* pruefen =
        knopf(seite, u"BtnPruefen"_s, u"&Prüfen"_s, u"Prüft die Ziehungen des Zeitraums gegen reinen Zufall"_s);
    connect(pruefen, &QPushButton::clicked, this, [this] { BtnPruefenClick(); });
    zeile->addWidget(pruefen);
    zeile->addStretch();

    m_diagramm = new TZufallsDiagramm(seite);
    m_diagramm->setObjectName(u"ZufallDiagramm"_s);
    m_zufallText = new QPlainTextEdit(seite);
    m_zufallText->setObjectName(u"ZufallText"_s);
    m_zufallText->setReadOnly(true);

    auto* layout = new QVBoxLayout(seite);
    layout->addLayout(zeile);
    layout->addWidget(m_diagramm, 2);
    layout->addWidget(m_zufallText, 3);
    return seite;
}

QWidget* TZufallForm::wertSeite()
{
    auto* seite = new QWidget;
    seite->setObjectName(u"TabWert"_s);
    auto* gitter = new QGridLayout;
    gitter->addWidget(beschriftung(seite, u"LabelJackpot"_s, u"Jackpot:"_s), 0, 0);
    m_jackpot = new QLineEdit(u"15000000"_s, seite);
    m_jackpot->setObjectName(u"EditJackpot"_s);
    setzeHinweis(m_jackpot, u"Der Jackpot in der Währung des Gebiets, etwa 15000000"_s);
    gitter->addWidget(m_jackpot, 0, 1);
    gitter->addWidget(beschriftung(seite, u"LabelReihen"_s, u"Verkaufte Reihen:"_s), 1, 0);
    m_reihen = new QLineEdit(seite);
    m_reihen->setObjectName(u"EditReihen"_s);
    setzeHinweis(m_reihen, u"Leer lassen: aus dem Jackpot geschätzt"_s);
    gitter->addWidget(m_reihen, 1, 1);
    m_uk = new QRadioButton(u"Vereinigtes Königreich (£)"_s, seite);
    m_uk->setObjectName(u"RadioUK"_s);
    m_uk->setChecked(true);
    auto* euro = new QRadioButton(u"Euroraum (€)"_s, seite);
    euro->setObjectName(u"RadioEuro"_s);
    gitter->addWidget(m_uk, 2, 0);
    gitter->addWidget(euro, 2, 1);
    QPushButton* berechnen =
        knopf(seite, u"BtnWert"_s, u"&Berechnen"_s, u"Berechnet, was eine Reihe im Mittel zurückgibt"_s);
    connect(berechnen, &QPushButton::clicked, this, [this] { BtnWertClick(); });
    connect(m_jackpot, &QLineEdit::returnPressed, this, [this] { BtnWertClick(); });
    connect(m_reihen, &QLineEdit::returnPressed, this, [this] { BtnWertClick(); });
    gitter->addWidget(berechnen, 3, 0);
    gitter->setColumnStretch(2, 1);

    m_wertText = new QPlainTextEdit(seite);
    m_wertText->setObjectName(u"WertText"_s);
    m_wertText->setReadOnly(true);
    auto* layout = new QVBoxLayout(seite);
    layout->addLayout(gitter);
    layout->addWidget(m_wertText, 1);
    return seite;
}

void TZufallForm::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    if (!m_zeitraumGesetzt)
        zeitraumAusHistorie();
}

void TZufallForm::zeitraumAusHistorie()
{
    m_kern.ausfuehren([this] {
        const QVector<TZiehung>& alle = m_kern.historie().ziehungen();
        if (alle.isEmpty())
            return;
        const auto [erste, letzte] = std::minmax_element(
            alle.cbegin(), alle.cend(), [](const TZiehung& a, const TZiehung& b) { return a.Datum < b.Datum; });
        m_von->setDate(TDatum::nach(erste->Datum));
        m_bis->setDate(TDatum::nach(letzte->Datum));
        m_zeitraumGesetzt = true;
    });
}

void TZufallForm::BtnPruefenClick()
{
    m_kern.ausfuehren([this] {
        const TZufallsBericht b =
            TZufallsPruefung::pruefen(m_kern.historie().ziehungen(), m_von->date(), m_bis->date());
        const TMeldungen& m = m_kern.meldungen();
        m_zufallText->setPlainText(TZufallsPruefung::text(b, m).join(u'\n'));
        const TPruefung* zahlen = b.pruefung(TPruefArt::Zahlen);
        if (zahlen && !zahlen->erwartet.isEmpty())
            m_diagramm->setzen(zahlen->beobachtet, zahlen->erwartet.first(),
                               m(ZufallDiagramm).arg(QLocale::c().toString(zahlen->erwartet.first(), 'f', 1)));
        else
            m_diagramm->setzen({}, 0, QString());
    });
}

void TZufallForm::BtnWertClick()
{
    const TMeldungen& m = m_kern.meldungen();
    const std::optional<double> jackpot = TZeilenwert::betragAus(m_jackpot->text());
    std::optional<double> reihen;
    if (!m_reihen->text().trimmed().isEmpty()) {
        reihen = TZeilenwert::betragAus(m_reihen->text());
        if (!reihen || *reihen < 1) {
            m_kern.dialoge().fehler(m(WertReihenFalsch));
            return;
        }
    }
    const std::optional<TZeilenwert> w =
        jackpot ? TZeilenwert::berechnen(*jackpot, reihen, m_uk->isChecked() ? TGebiet::UK : TGebiet::Euroraum)
                : std::nullopt;
    if (!w) {
        m_kern.dialoge().fehler(m(WertJackpotFalsch));
        return;
    }
    m_wertText->setPlainText(w->text(m).join(u'\n'));
}

TZufallsDiagramm::TZufallsDiagramm(QWidget* eltern) : QWidget(eltern)
{
    setMinimumHeight(160);
}

void TZufallsDiagramm::setzen(const QVector<double>& beobachtet, double erwartet, const QString& titel)
{
    m_beobachtet = beobachtet;
    m_erwartet = erwartet;
    m_titel = titel;
    update();
}

void TZufallsDiagramm::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.fillRect(rect(), palette().base());
    if (m_beobachtet.isEmpty())
        return;
    const QFontMetrics fm = fontMetrics();
    const int oben = fm.height() + 6;
    const int unten = fm.height() + 4;
    const int links = fm.horizontalAdvance(u"0000"_s) + 6;
    const QRect flaeche(links, oben, width() - links - 8, height() - oben - unten);
    if (flaeche.width() <= 0 || flaeche.height() <= 0)
        return;
    maler.setPen(palette().text().color());
    maler.drawText(QRect(0, 2, width(), fm.height()), Qt::AlignHCenter, m_titel);

    const double groesste = std::max(*std::max_element(m_beobachtet.cbegin(), m_beobachtet.cend()), m_erwartet) * 1.1;
    auto y = [&](double wert) { return flaeche.bottom() - int(wert / groesste * flaeche.height()); };
    const int n = int(m_beobachtet.size());
    const double breite = double(flaeche.width()) / n;
    for (int i = 0; i < n; ++i) {
        const int x = flaeche.left() + int(i * breite);
        const QRect balken(x + 1, y(m_beobachtet[i]), std::max(1, int(breite) - 2),
                           flaeche.bottom() - y(m_beobachtet[i]));
        maler.fillRect(balken, m_beobachtet[i] >= m_erwartet ? QColor(0x2e, 0x7d, 0x32) : QColor(0x15, 0x65, 0xc0));
        if ((i + 1) % 5 == 0 || i == 0)
            maler.drawText(QRect(x - 10, flaeche.bottom() + 2, int(breite) + 20, fm.height()), Qt::AlignHCenter,
                           QString::number(i + 1));
    }
    maler.drawLine(flaeche.bottomLeft(), flaeche.bottomRight());
    maler.drawLine(flaeche.bottomLeft(), flaeche.topLeft());
    for (double wert : {0.0, m_erwartet, groesste / 1.1})
        maler.drawText(QRect(0, y(wert) - fm.height() / 2, links - 4, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                       QString::number(qRound(wert)));
    QPen linie(QColor(0xc6, 0x28, 0x28));
    linie.setWidth(2);
    maler.setPen(linie);
    maler.drawLine(flaeche.left(), y(m_erwartet), flaeche.right(), y(m_erwartet));
}
