#pragma once

#include "shell/TRegDateiSpeicher.h"

// A .reg settings file read once and never written: the companion takes the window's
// options but must not change what the window program stores. A save is refused loudly.
class TNurLeseSpeicher : public TRegDateiSpeicher
{
public:
    // Throws TFehler when the file exists but cannot be read, or when `mussExistieren`
    // and it is missing: options silently at their defaults would give other tips.
    TNurLeseSpeicher(const QString& pfad, bool mussExistieren);

    void speichern() override;
    bool nurGelesen() const override { return true; }
};
