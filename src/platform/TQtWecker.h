#pragma once

#include <QHash>
#include <QObject>

#include <functional>

class QTimer;

// The delayed calls of the event port on Qt's timers; the window and the companion share it.
class TQtWecker
{
public:
    TQtWecker() = default;
    TQtWecker(const TQtWecker&) = delete;
    TQtWecker& operator=(const TQtWecker&) = delete;
    ~TQtWecker();

    int spaeter(int ms, std::function<void()> tun);
    void absagen(int nummer);

private:
    QHash<int, QTimer*> m_wartend;
    int m_naechste = 0;
};
