#pragma once

#include "base/TZiehung.h"

#include <QDate>
#include <QStringList>
#include <QVector>

#include <array>

class TMeldungen;

// One test of the history against pure chance.
enum class TPruefArt {
    Zahlen,         // frequency of the main numbers
    Sterne,         // frequency of the stars within one era of the star range
    Paare,          // frequency of the pairs of main numbers
    Wiederholungen, // main numbers repeated from the previous draw
    Abstaende       // gaps between two appearances of a main number
};

struct TPruefung
{
    TPruefArt art = TPruefArt::Zahlen;
    int sternMax = 0; // Sterne: the era's highest star
    QDate von, bis;   // first and last draw counted
    int ziehungen = 0;
    // False when the window holds too few draws for the test's approximation to hold.
    bool durchgefuehrt = false;
    double statistik = 0;      // the chi-square, corrected where the test says so
    double freiheitsgrade = 0; // Paare: of the chi-square the statistic is compared with, see gewichte
    // Paare: the null distribution gewichte[0]·χ²(freiheiten[0]) + gewichte[1]·χ²(freiheiten[1]).
    std::array<double, 2> gewichte{};
    std::array<double, 2> freiheiten{};
    double p = 1;         // chance of a statistic at least as large under pure chance
    double q = 1;         // p after the Benjamini–Hochberg correction over the report
    int simulationen = 0; // > 0: p from that many simulated histories, not from a formula
    // Abstaende: what the chi-square formula alone would give, which the simulation replaces.
    double pFormel = 1;
    // Observed and expected counts per class: numbers 1-50, stars, repeats 0, 1, …, gap
    // lengths 1, 2, … (the last class holds everything from there on).
    QVector<double> beobachtet;
    QVector<double> erwartet;
};

// How often a number that had been away for a while came in the next draw: under pure chance
// one time in ten, however long it was away.
struct TFaelligkeit
{
    int abwesendAb = 0;  // draws missed since its last appearance, from …
    int abwesendBis = 0; // … to (-1: and more)
    qint64 gelegenheiten = 0;
    qint64 treffer = 0;
};

struct TZufallsBericht
{
    QDate von, bis; // the window asked for
    int ziehungen = 0;
    QVector<TPruefung> pruefungen;
    QVector<TFaelligkeit> faelligkeit;

    // The test of that kind (of that era for the stars); nullptr when the report has none.
    const TPruefung* pruefung(TPruefArt art, int sternMax = 0) const;
    // Tests run, and of them those whose corrected p lies at or below the level.
    int durchgefuehrt() const;
    int auffaellig(double niveau) const;
};

struct TZufallsOptionen
{
    // Histories simulated for a null distribution of the gap test, from a fixed seed so that
    // a report repeats exactly; 0 takes the chi-square formula. The formula is calibrated
    // (4.9 % of 1,000 histories of pure chance flagged at 5 %, the simulation 5.9 %; see the
    // benchmark ZufallsKalibrierung), so the report uses it.
    int simulationen = 0;
    quint64 saat = 20040213;
};

// Tests whether the draws of a window of the history differ from pure chance: frequencies of
// the main numbers, of the stars per era of the star range and of the pairs, repeats from
// the previous draw and the gaps between appearances; each with its p-value, and the
// Benjamini–Hochberg correction over all of them.
class TZufallsPruefung
{
public:
    static constexpr double Niveau = 0.05;

    // The draws dated from `von` to `bis` (both included; an invalid date leaves that end
    // open). Records that break the rules of their date are passed over.
    static TZufallsBericht pruefen(const QVector<TZiehung>& alle, const QDate& von, const QDate& bis,
                                   const TZufallsOptionen& optionen = {});

    // The report as the player reads it, one line per entry.
    static QStringList text(const TZufallsBericht& bericht, const TMeldungen& meldungen);
    static QString name(const TPruefung& pruefung, const TMeldungen& meldungen);
    // The verdict in plain words, for a report of `anzahl` tests.
    static QString urteil(const TPruefung& pruefung, int anzahl, const TMeldungen& meldungen);
    // "0.123", or "< 0.001".
    static QString pText(double p);

    // Sets q of every test run: p·m/rank, made monotone, at most 1.
    static void benjaminiHochberg(QVector<TPruefung>& pruefungen);

    // The weights of the pair statistic's null distribution for k of n numbers per draw,
    // from the eigenvalues of the per-draw covariance of the pair indicators.
    static std::array<double, 2> paarGewichte(int n, int k);
};
