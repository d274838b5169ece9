#pragma once

#include <QDate>
#include <QDateTime>
#include <QtGlobal>

// The clock, so tests can set today.
class IUhr
{
public:
    virtual ~IUhr() = default;
    virtual QDateTime jetzt() const = 0;
    QDate heute() const { return jetzt().date(); }
    // The high-resolution counter the random source is seeded from.
    virtual quint64 zaehler() const = 0;
};
