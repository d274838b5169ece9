#pragma once

#include "platform/IUhr.h"

#include <QElapsedTimer>

// The real clock.
class TSystemUhr : public IUhr
{
public:
    TSystemUhr() { m_start.start(); }
    QDateTime jetzt() const override { return QDateTime::currentDateTime(); }
    quint64 zaehler() const override
    {
        return static_cast<quint64>(QDateTime::currentMSecsSinceEpoch()) * 1000000u +
               static_cast<quint64>(m_start.nsecsElapsed());
    }

private:
    QElapsedTimer m_start;
};
