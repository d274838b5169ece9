#include "forms/TSternBild.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

TSternBild::TSternBild(QWidget* eltern) : QWidget(eltern)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize TSternBild::sizeHint() const
{
    const int seite = fontMetrics().height() + 4;
    return {seite, seite};
}

void TSternBild::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    const double seite = std::min(width(), height()) - 2.0;
    const QPointF mitte(width() / 2.0, height() / 2.0 + seite * 0.05);
    const double aussen = seite / 2.0;
    const double innen = aussen * 0.42;

    QPainterPath stern;
    for (int i = 0; i < 10; ++i) {
        const double winkel = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 == 0 ? aussen : innen;
        const QPointF punkt(mitte.x() + r * std::cos(winkel), mitte.y() + r * std::sin(winkel));
        if (i == 0)
            stern.moveTo(punkt);
        else
            stern.lineTo(punkt);
    }
    stern.closeSubpath();
    maler.setPen(QPen(QColor(150, 100, 0), 1.0));
    maler.setBrush(QColor(255, 200, 20));
    maler.drawPath(stern);
}
