#pragma once

#include "base/TFeld.h"

#include <QString>

// The fields of the main window that the operations share: the current draw, the date
// window of the history readers, the results of the last row comparison and the flags
// that tell handlers what is running.
struct TFormFelder
{
    // Date window of the history readers (day counts).
    double aktDatum = 0;
    double dfb = 0;

    // The current draw.
    double Datum1 = 0;
    TFeld<int, 1, 8> Zahl; // 1-5 numbers, 6 unused, 7-8 stars
    int Position = 0;      // record index from 0

    // Results of the last Zettelcheck.
    int Gewinn = 0;
    TFeld<bool, 1, 8> Treffer;
    bool Zusatz = false;
    bool Super = false;
    // Rows of the last sheet check by number hits 0-7 and star hits 0-2.
    TFeld<TFeld<int, 0, 2>, 0, 7> Statistik;

    bool sortieren = false;        // the sheet check is enabled
    bool Berechnunglaeuft = false; // rows are being drawn
    int LaufMax = 100000;          // run budget of the calculation
    int Lauf = 0;                  // attempts and star-choice passes of the running calculation
    QString Tippsberechnen;        // the start button's normal caption

    QString Home; // the data folder, ending in a separator
    QString ZahlenFile = QStringLiteral("ZahlenEU.dat");
    QString SoundName = QStringLiteral("yippee.wav");
    QString ImportAdresse; // the address the draws were last imported from

    // Kept only for the settings store.
    QString LosNr;
    int neuerSchein = 0;
    int Land = 1;
    int TippTop = 39;
    int TippLeft = 47;
    bool SPiel77Ja = false;
    bool Super6Ja = false;
    int sprache = 0;
    int OnlinePortal = 1;
    // The portal choice written back as "Onlinewahl": 1 after a hand-over to the web automat
    // in this run, else 0.
    int Onlinewahl = 0;
    int Groesse = 0;
};
