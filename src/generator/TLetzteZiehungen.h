#pragma once

#include "shell/TFeld.h"

// The last three draws at the end date, captured when a calculation starts: each the
// eight slots of the current draw (1-5 the numbers, 6 unused, 7-8 the stars).
struct TLetzteZiehungen
{
    TFeld<int, 1, 8> LetzteZiehung;
    TFeld<int, 1, 8> VorletzteZiehung;
    TFeld<int, 1, 8> VorvorletzteZiehung;
};
