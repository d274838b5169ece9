#include "forms/TKlickLabel.h"

#include <QMouseEvent>

void TKlickLabel::mouseReleaseEvent(QMouseEvent* ereignis)
{
    QLabel::mouseReleaseEvent(ereignis);
    if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint()))
        Q_EMIT geklickt();
}
