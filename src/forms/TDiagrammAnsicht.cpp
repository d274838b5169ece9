#include "forms/TDiagrammAnsicht.h"

#include <QAction>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QIcon>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double Rand = 8;
constexpr double Strich = 4;
// Height of the bar of a value that lies on (or under) the bottom of the value axis.
constexpr double Stummel = 3;

bool ganzzahlig(double wert)
{
    return std::isfinite(wert) && std::fabs(wert) < 1e15 && std::fabs(wert - std::round(wert)) < 1e-9;
}

QString zahlText(double wert)
{
    if (ganzzahlig(wert))
        return QString::number(static_cast<qint64>(std::round(wert)));
    return QLocale().toString(wert, 'g', 6);
}

// 1, 2 or 5 times a power of ten, at least `roh`.
double netterSchritt(double roh)
{
    if (!(roh > 0) || !std::isfinite(roh))
        return 1;
    const double basis = std::pow(10.0, std::floor(std::log10(roh)));
    const double f = roh / basis;
    return (f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10) * basis;
}

// Points without a colour of their own (alpha 0) take the series colour, as the chart's
// "series colour" entry does.
QColor balkenFarbe(TFarbe farbe)
{
    return QColor::fromRgba(qAlpha(farbe) == 0 ? TDiagramm::SerienFarbe : farbe);
}

QFont kleiner(QFont schrift)
{
    if (schrift.pointSizeF() > 0)
        schrift.setPointSizeF(std::max(6.0, schrift.pointSizeF() * 0.85));
    else
        schrift.setPixelSize(std::max(8, int(schrift.pixelSize() * 0.85)));
    return schrift;
}

} // namespace

struct TDiagrammAnsicht::TAufbau
{
    QFont schrift;
    QFont markenSchrift;
    QFont titelSchrift;
    QFont achsenSchrift;
    QRectF flaeche;
    QRectF titelRechteck;
    double lo = 0;
    double hi = 1;
    QList<double> striche;
    QList<int> slot; // slot of each point
    double slotBreite = 0;
    double balkenBreite = 0;
    int beschriftungSchritt = 1;
    bool beschriftungAnVielfachen = false;
    bool senkrecht = false;
    int markenSchritt = 1;
    double markenBreite = 0;

    double y(double wert) const
    {
        const double v = std::clamp(wert, lo, hi);
        return flaeche.bottom() - (v - lo) / (hi - lo) * flaeche.height();
    }
    double mitte(int i) const { return flaeche.left() + (slot.at(i) + 0.5) * slotBreite; }
    // Bars stand on 0, or on the bottom of a range that lies above 0.
    double basis() const { return std::clamp(0.0, lo, hi); }
    QRectF balken(int i, double wert) const
    {
        double oben = y(std::max(wert, basis()));
        const double unten = y(std::min(wert, basis()));
        // The value axis of a statistic starts at its smallest count, so that bar would have no
        // height at all: every bar with a value keeps a stub to show it is there.
        if (wert != 0 && unten - oben < Stummel)
            oben = unten - Stummel;
        return QRectF(mitte(i) - balkenBreite / 2, oben, balkenBreite, unten - oben);
    }
};

TDiagrammAnsicht::TDiagrammAnsicht(TDiagramm& diagramm, QWidget* eltern) : QWidget(eltern), m_diagramm(diagramm)
{
    setObjectName(u"Chart1"_s);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_speichern = new QAction(style()->standardIcon(QStyle::SP_DialogSaveButton), u"Als PNG-Bild speichern …"_s, this);
    m_speichern->setObjectName(u"BildSpeichern1"_s);
    addAction(m_speichern);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(&m_diagramm, &TDiagramm::geaendert, this, &TDiagrammAnsicht::planen);
    uebernehmen();
}

void TDiagrammAnsicht::planen()
{
    if (m_geplant)
        return;
    m_geplant = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_geplant)
                uebernehmen();
        },
        Qt::QueuedConnection);
}

void TDiagrammAnsicht::uebernehmen()
{
    m_geplant = false;
    m_aktiv = m_diagramm.Series2Aktiv();
    m_punkte = m_aktiv ? m_diagramm.Series2() : QVector<TPunkt>();
    std::stable_sort(m_punkte.begin(), m_punkte.end(), [](const TPunkt& a, const TPunkt& b) { return a.x < b.x; });
    m_links = m_diagramm.links();
    m_titel = m_diagramm.titel();
    m_diagramm.gezeichnet();
    update();
    Q_EMIT neuGezeichnet();
}

std::pair<double, double> TDiagrammAnsicht::wertebereich() const
{
    const TAufbau a = aufbauen(size().isEmpty() ? sizeHint() : size());
    return {a.lo, a.hi};
}

TDiagrammAnsicht::TAufbau TDiagrammAnsicht::aufbauen(QSize groesse) const
{
    TAufbau a;
    a.schrift = font();
    a.markenSchrift = kleiner(font());
    a.titelSchrift = font();
    a.titelSchrift.setBold(true);
    const QFontMetricsF fm(a.schrift);
    const QFontMetricsF fmMarke(a.markenSchrift);
    const QFontMetricsF fmTitel(a.titelSchrift);

    // Value range: fixed as the store says, or from the values with 0 as the bars' origin.
    bool ganz = true;
    double kleinster = 0;
    double groesster = 0;
    for (const TPunkt& p : m_punkte) {
        kleinster = std::min(kleinster, p.y);
        groesster = std::max(groesster, p.y);
        ganz = ganz && ganzzahlig(p.y);
    }
    if (m_links.automatisch) {
        a.lo = kleinster;
        a.hi = groesster;
    } else {
        a.lo = std::min(m_links.minimum, m_links.maximum);
        a.hi = std::max(m_links.minimum, m_links.maximum);
        ganz = ganz && ganzzahlig(a.lo) && ganzzahlig(a.hi);
    }
    if (!std::isfinite(a.lo) || !std::isfinite(a.hi)) {
        a.lo = 0;
        a.hi = 1;
    }
    // A range of no width (every count the same) still needs a scale to draw against.
    if (a.hi - a.lo < 1e-9)
        a.hi = a.lo + 1;

    const double unten = Rand + fmTitel.height() + 4 + fm.height() + Strich + 2;
    const double hoeheGeschaetzt = std::max(40.0, groesse.height() - unten - Rand - fmMarke.height());
    const int strichZahl = std::max(2, int(hoeheGeschaetzt / (fm.height() * 2)));
    double schritt = netterSchritt((a.hi - a.lo) / strichZahl);
    if (ganz)
        schritt = std::max(1.0, schritt);
    if (m_links.automatisch) {
        a.lo = std::floor(a.lo / schritt) * schritt;
        a.hi = std::max(a.lo + schritt, std::ceil(a.hi / schritt) * schritt);
    }
    double linksBreite = 0;
    for (double v = std::ceil(a.lo / schritt) * schritt; v <= a.hi + schritt * 1e-6 && a.striche.size() < 500;
         v += schritt) {
        a.striche.append(v);
        linksBreite = std::max(linksBreite, fm.horizontalAdvance(zahlText(v)));
    }

    const double links = Rand + linksBreite + Strich + 2;
    const double rechts = groesse.width() - Rand;
    const double breite = std::max(10.0, rechts - links);

    // X positions: one slot per step of the X values, so gaps between items stay visible.
    int slots = 0;
    double breitesteBeschriftung = 0;
    double breitesteKleine = 0;
    bool xGanz = true;
    if (!m_punkte.isEmpty()) {
        const double xmin = m_punkte.constFirst().x;
        const double xmax = m_punkte.constLast().x;
        double einheit = 0;
        for (qsizetype i = 1; i < m_punkte.size(); ++i) {
            const double d = m_punkte.at(i).x - m_punkte.at(i - 1).x;
            if (d > 1e-9 && (einheit == 0 || d < einheit))
                einheit = d;
        }
        if (einheit == 0)
            einheit = 1;
        const double spanne = (xmax - xmin) / einheit;
        const bool nachWert = std::isfinite(spanne) && spanne < 20000;
        for (qsizetype i = 0; i < m_punkte.size(); ++i) {
            const int s = nachWert ? int(std::lround((m_punkte.at(i).x - xmin) / einheit)) : int(i);
            a.slot.append(s);
            slots = std::max(slots, s + 1);
            xGanz = xGanz && ganzzahlig(m_punkte.at(i).x);
            const QString x = zahlText(m_punkte.at(i).x);
            breitesteBeschriftung = std::max(breitesteBeschriftung, fm.horizontalAdvance(x));
            breitesteKleine = std::max(breitesteKleine, fmMarke.horizontalAdvance(x));
        }
        a.beschriftungAnVielfachen = xGanz && nachWert && std::fabs(einheit - 1) < 1e-9;
    }
    a.slotBreite = slots > 0 ? breite / slots : breite;
    a.balkenBreite = a.slotBreite >= 4 ? a.slotBreite * 0.7 : std::max(1.0, a.slotBreite - 0.5);

    // Category labels: every item, in the smaller font if that is what it takes; else every
    // k-th item, k being 2, 5, 10, …
    a.achsenSchrift = a.schrift;
    if (a.slotBreite < breitesteBeschriftung + 3 && a.slotBreite >= breitesteKleine + 3) {
        a.achsenSchrift = a.markenSchrift;
        breitesteBeschriftung = breitesteKleine;
    }
    bool passt = false;
    for (int zehner = 1; !passt && zehner <= 100000; zehner *= 10) {
        for (int faktor : {1, 2, 5}) {
            a.beschriftungSchritt = faktor * zehner;
            passt = a.beschriftungSchritt * a.slotBreite >= breitesteBeschriftung + 3;
            if (passt)
                break;
        }
    }

    // Value marks: across when they fit the slot, else turned upright; where even upright
    // marks would overlap only every k-th bar gets one (the tooltip shows every value).
    for (const TPunkt& p : m_punkte)
        a.markenBreite = std::max(a.markenBreite, fmMarke.horizontalAdvance(zahlText(p.y)));
    double oben = fmMarke.height() + 4;
    if (a.markenBreite + 2 > a.slotBreite) {
        a.senkrecht = true;
        a.markenSchritt = std::max(1, int(std::ceil((fmMarke.height() - 1) / a.slotBreite)));
        oben = a.markenBreite + 6;
    }

    a.flaeche = QRectF(links, Rand + oben, breite, std::max(10.0, groesse.height() - unten - Rand - oben));
    a.titelRechteck = QRectF(Rand, groesse.height() - Rand - fmTitel.height(),
                             std::max(10.0, groesse.width() - 2 * Rand), fmTitel.height());
    return a;
}

QRectF TDiagrammAnsicht::balken(int i) const
{
    if (i < 0 || i >= m_punkte.size())
        return {};
    return aufbauen(size()).balken(i, m_punkte.at(i).y);
}

void TDiagrammAnsicht::malen(QPainter& maler, QSize groesse) const
{
    const TAufbau a = aufbauen(groesse);
    const QPalette& farben = palette();
    const QColor text = farben.color(QPalette::WindowText);
    maler.fillRect(QRect(QPoint(0, 0), groesse), farben.window());
    maler.fillRect(a.flaeche, farben.base());

    // Value axis: grid lines and their labels.
    maler.setFont(a.schrift);
    const QFontMetricsF fm(a.schrift);
    QColor gitter = farben.color(QPalette::Mid);
    gitter.setAlpha(90);
    for (double v : a.striche) {
        const double y = a.y(v);
        maler.setPen(gitter);
        maler.drawLine(QPointF(a.flaeche.left(), y), QPointF(a.flaeche.right(), y));
        maler.setPen(text);
        maler.drawLine(QPointF(a.flaeche.left() - Strich, y), QPointF(a.flaeche.left(), y));
        maler.drawText(QRectF(Rand, y - fm.height() / 2, a.flaeche.left() - Strich - 2 - Rand, fm.height()),
                       Qt::AlignRight | Qt::AlignVCenter, zahlText(v));
    }

    // Bars, clipped to the value range.
    maler.save();
    maler.setClipRect(a.flaeche);
    for (qsizetype i = 0; i < m_punkte.size(); ++i) {
        const QRectF rechteck = a.balken(int(i), m_punkte.at(i).y);
        if (rechteck.height() < 0.5)
            continue;
        const QColor farbe = balkenFarbe(m_punkte.at(i).farbe);
        maler.fillRect(rechteck, farbe);
        if (a.balkenBreite >= 4) {
            maler.setPen(farbe.darker(150));
            maler.drawRect(rechteck.adjusted(0, 0, -1, 0));
        }
    }
    maler.restore();
    maler.setPen(text);
    maler.drawRect(a.flaeche);

    // Category axis: the X values under the bars.
    for (qsizetype i = 0; i < m_punkte.size(); ++i) {
        const double x = m_punkte.at(i).x;
        const bool zeigen = a.beschriftungAnVielfachen ? static_cast<qint64>(std::round(x)) % a.beschriftungSchritt == 0
                                                       : a.slot.at(i) % a.beschriftungSchritt == 0;
        if (!zeigen)
            continue;
        const double mitte = a.mitte(int(i));
        maler.drawLine(QPointF(mitte, a.flaeche.bottom()), QPointF(mitte, a.flaeche.bottom() + Strich));
        const double b = a.slotBreite * a.beschriftungSchritt;
        maler.setFont(a.achsenSchrift);
        maler.drawText(QRectF(mitte - b / 2, a.flaeche.bottom() + Strich + 1, b, fm.height()), Qt::AlignCenter,
                       zahlText(x));
    }

    // Value marks above the bars.
    maler.setFont(a.markenSchrift);
    const QFontMetricsF fmMarke(a.markenSchrift);
    for (qsizetype i = 0; i < m_punkte.size(); ++i) {
        if (a.slot.at(i) % a.markenSchritt != 0)
            continue;
        const QString marke = zahlText(m_punkte.at(i).y);
        const double oben = a.balken(int(i), m_punkte.at(i).y).top();
        const double mitte = a.mitte(int(i));
        if (a.senkrecht) {
            maler.save();
            maler.translate(mitte, oben - 3);
            maler.rotate(-90);
            maler.drawText(QRectF(0, -fmMarke.height() / 2, a.markenBreite + 2, fmMarke.height()),
                           Qt::AlignLeft | Qt::AlignVCenter, marke);
            maler.restore();
        } else {
            maler.drawText(
                QRectF(mitte - a.slotBreite / 2, oben - 2 - fmMarke.height(), a.slotBreite, fmMarke.height()),
                Qt::AlignHCenter | Qt::AlignBottom, marke);
        }
    }

    // The title of the category axis, under the chart.
    maler.setFont(a.titelSchrift);
    const QFontMetricsF fmTitel(a.titelSchrift);
    maler.drawText(a.titelRechteck, Qt::AlignCenter,
                   fmTitel.elidedText(m_titel, Qt::ElideRight, a.titelRechteck.width()));
}

void TDiagrammAnsicht::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    malen(maler, size());
}

int TDiagrammAnsicht::punktBei(QPointF stelle) const
{
    const TAufbau a = aufbauen(size());
    if (!a.flaeche.adjusted(0, -a.flaeche.top(), 0, 0).contains(stelle) || a.slotBreite <= 0)
        return -1;
    const int slot = int((stelle.x() - a.flaeche.left()) / a.slotBreite);
    for (qsizetype i = 0; i < a.slot.size(); ++i) {
        if (a.slot.at(i) == slot)
            return int(i);
    }
    return -1;
}

bool TDiagrammAnsicht::event(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::ToolTip) {
        auto* hilfe = static_cast<QHelpEvent*>(ereignis);
        const int i = punktBei(hilfe->pos());
        if (i >= 0)
            QToolTip::showText(hilfe->globalPos(), zahlText(m_punkte.at(i).x) + u": "_s + zahlText(m_punkte.at(i).y),
                               this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(ereignis);
}

QImage TDiagrammAnsicht::bild(QSize groesse)
{
    if (m_geplant)
        uebernehmen();
    if (groesse.isEmpty())
        groesse = size().width() >= 100 && size().height() >= 80 ? size() : sizeHint();
    QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
    QPainter maler(&bild);
    malen(maler, groesse);
    return bild;
}

QIcon TDiagrammAnsicht::symbol()
{
    QPixmap bild(16, 16);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    const QColor gruen = QColor::fromRgba(TFarben::Gruen);
    const QColor rot = QColor::fromRgba(TFarben::Rot);
    const struct
    {
        int x, hoehe;
        QColor farbe;
    } balken[] = {{1, 8, gruen}, {6, 13, rot}, {11, 10, gruen}};
    for (const auto& b : balken) {
        maler.fillRect(QRect(b.x, 15 - b.hoehe, 4, b.hoehe), b.farbe);
        maler.setPen(b.farbe.darker(160));
        maler.drawRect(QRect(b.x, 15 - b.hoehe, 3, b.hoehe - 1));
    }
    maler.setPen(Qt::black);
    maler.drawLine(0, 15, 15, 15);
    return QIcon(bild);
}
