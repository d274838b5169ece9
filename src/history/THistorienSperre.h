#pragma once

#include <QString>

class THistorie;
class TZiehungsDatei;

// Holds the history file for one operation: while the lock lives, every other reader and
// writer of THistorie is refused with the given text. The destructor releases it on every
// way out and drops what THistorie held, as the holder may have written the file.
class THistorienSperre
{
public:
    // Throws TFehler with the holder's text when another operation holds the file.
    THistorienSperre(THistorie& historie, const QString& grund);
    ~THistorienSperre();
    THistorienSperre(const THistorienSperre&) = delete;
    THistorienSperre& operator=(const THistorienSperre&) = delete;

    // The file, for the holder only.
    const TZiehungsDatei& datei() const;

private:
    THistorie& m_historie;
};
