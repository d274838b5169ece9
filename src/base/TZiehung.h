#pragma once

#include "base/TFeld.h"

#include <QByteArray>
#include <QtGlobal>

// One draw of the history file: 32 bytes, little-endian.
struct TZiehung
{
    static constexpr int Groesse = 32;
    static constexpr int AltGroesse = 16; // record of the legacy file

    double Datum = 0.0;          // days since 30 December 1899
    TFeld<quint8, 1, 8> Zahlen;  // 1-5 numbers, 6 unused (0), 7-8 stars
    TFeld<quint8, 1, 7> Spiel77; // carried along unread
    TFeld<quint8, 1, 6> Super6;  // carried along unread

    QByteArray alsBytes() const;
    // Reads one record from Groesse bytes (AltGroesse for the legacy layout).
    static TZiehung ausBytes(const char* daten);
    static TZiehung ausAltBytes(const char* daten);

    // Whole numbers 1-50 in slots 1-5 and stars 1..sternMax in slots 7-8.
    bool werteGueltig(int sternMax) const;
    int quersumme() const; // slots 1-6, as the statistics add them

    friend bool operator==(const TZiehung&, const TZiehung&) = default;
};
