#pragma once

#include "base/TZiehung.h"

#include <QVector>

#include <array>
#include <optional>

class TTippSchein;

// Counts per item 1..bis (numbers, run starts or stars) of one statistic, with the figures
// its caption shows.
struct TZaehlung
{
    std::array<int, 51> wert{}; // by item; [0] is no item and stays 0
    int bis = 0;                // the last item the statistic shows
    qint64 ziehungen = 0;       // draws in the window
    qint64 summe = 0;           // numbers added up (distribution), runs found (runs)
    qsizetype letzte = -1;      // index of the window's last draw in the history, -1 for none

    // Smallest and largest count of the items 1..bis.
    int minimum() const;
    int maximum() const;
    // The average of the caption: summe per draw, rounded half to even; 0 for an empty window.
    qint64 durchschnitt() const;
};

// How often each cross sum 0-279 came up, and the caption's figures.
struct TQuersummen
{
    static constexpr int Bis = 279;
    std::array<int, Bis + 1> anzahl{};
    int kleinste = 500; // no draw: kleinste > groesste
    int groesste = 0;
    qint64 ziehungen = 0;
    qint64 summe = 0;
    qint64 durchschnitt() const;
};

// The statistics as functions of the history: each takes the draws (oldest first) and the
// window's dates and returns its counts. Whether a draw on the start date belongs to the
// window differs between statistics, as each has always counted; the end date always does.
class TStatistikDaten
{
public:
    // How often each number 1-50 was drawn; the start date belongs to the window.
    static TZaehlung zahlen(const QVector<TZiehung>& alle, double start, double ende);
    // Cross sums; the window begins after the start date.
    static TQuersummen quersummen(const QVector<TZiehung>& alle, double start, double ende);
    // Runs of `laenge` consecutive numbers per first number 1..letzterStart, shown for
    // 1..punkte; summe is every run found. The window begins after the start date.
    static TZaehlung laeufe(const QVector<TZiehung>& alle, double start, double ende, int laenge, int letzterStart,
                            int punkte);
    // Draws since each number 1-50 last came up, counting its own draw as 1; a number never
    // drawn shows one more than the window's draws. The window begins after the start date.
    static TZaehlung ueberfaelligeZahlen(const QVector<TZiehung>& alle, double start, double ende);
    // How often each star 1..sternMax was drawn; the start date belongs to the window.
    static TZaehlung sterne(const QVector<TZiehung>& alle, double start, double ende, int sternMax);
    // Draws since each star last came up, its own draw counting as 1; a star never drawn
    // shows the window's draws. The window begins after the start date.
    static TZaehlung ueberfaelligeSterne(const QVector<TZiehung>& alle, double start, double ende, int sternMax);
    // How often each number 1-50 stands in the number cells of the sheet, read row by row
    // up to the first cell that holds no number 0-50.
    static TZaehlung tippVerteilung(const TTippSchein& schein);

    // The star windows' start: the chosen date, never before 1 August 1995 nor before
    // `regelnAb` (the start of the current star rules) when given.
    static double sternStart(double gewaehlt, std::optional<double> regelnAb);
    // Stars 1..sternMax as far as the counting tables reach.
    static int sterneBis(int sternMax);
};
