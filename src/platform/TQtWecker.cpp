#include "platform/TQtWecker.h"

#include <QTimer>

TQtWecker::~TQtWecker()
{
    qDeleteAll(m_wartend);
}

int TQtWecker::spaeter(int ms, std::function<void()> tun)
{
    const int nummer = ++m_naechste;
    auto* wecker = new QTimer;
    wecker->setSingleShot(true);
    QObject::connect(wecker, &QTimer::timeout, wecker, [this, nummer, tun = std::move(tun)] {
        // Out of the table before the call, so `tun` may ask for the next one.
        if (QTimer* selbst = m_wartend.take(nummer))
            selbst->deleteLater();
        tun();
    });
    m_wartend.insert(nummer, wecker);
    wecker->start(ms);
    return nummer;
}

void TQtWecker::absagen(int nummer)
{
    if (QTimer* wecker = m_wartend.take(nummer)) {
        wecker->stop();
        wecker->deleteLater();
    }
}
