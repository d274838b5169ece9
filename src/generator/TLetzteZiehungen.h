#pragma once

#include "base/TFeld.h"
#include "base/TZiehung.h"

#include <QVector>

// The last three draws at the end date, captured when a calculation starts: each the
// eight slots of the current draw (1-5 the numbers, 6 unused, 7-8 the stars).
struct TLetzteZiehungen
{
    TFeld<int, 1, 8> LetzteZiehung;
    TFeld<int, 1, 8> VorletzteZiehung;
    TFeld<int, 1, 8> VorvorletzteZiehung;

    // From the draws `alle` (oldest first): the first draw on or after the end date (else the
    // last), and the two before it, the first draw standing in for missing ones, as the current
    // draw and two steps back reach them. `angezeigt` is kept where that selects no draw: an
    // empty history, or one whose last record carries no date.
    static TLetzteZiehungen ausHistorie(const QVector<TZiehung>& alle, double ende, const TFeld<int, 1, 8>& angezeigt);
};
