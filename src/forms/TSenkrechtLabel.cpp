#include "forms/TSenkrechtLabel.h"

#include <QPainter>

QSize TSenkrechtLabel::sizeHint() const
{
    const QFontMetrics fm(font());
    return {fm.height() + 2 * margin() + 8, fm.horizontalAdvance(text()) + 2 * margin() + 16};
}

QSize TSenkrechtLabel::minimumSizeHint() const
{
    // The banner may be shorter than its text: the page decides the height, not the banner.
    return {sizeHint().width(), fontMetrics().height()};
}

void TSenkrechtLabel::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.setPen(palette().color(foregroundRole()));
    maler.setFont(font());
    maler.translate(0, height());
    maler.rotate(-90);
    const QRect flaeche(0, 0, height(), width());
    const QString sichtbar = fontMetrics().elidedText(text(), Qt::ElideRight, flaeche.width() - 4);
    maler.drawText(flaeche, Qt::AlignCenter, sichtbar);
}
