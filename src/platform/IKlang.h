#pragma once

#include <QString>

// Plays a wave file asynchronously; a missing file or audio device is silent.
class IKlang
{
public:
    virtual ~IKlang() = default;
    virtual void spielen(const QString& datei) = 0;
};
