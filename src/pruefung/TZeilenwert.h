#pragma once

#include <QStringList>
#include <QVector>

#include <optional>

class TMeldungen;

// Where the row is bought: the price and the part of it that is the EuroMillions stake
// differ between the UK and the euro area.
enum class TGebiet { UK, Euroraum };

// One winning class of today's game and what it returns to one row on average.
struct TKlassenWert
{
    int zahlen = 0;
    int sterne = 0;
    double chance = 0;     // of one row to fall into the class
    double anteil = 0;     // of the prize fund (0 … 1); the jackpot's is the typed jackpot instead
    double jeGewinner = 0; // the class's pool shared by its expected winners
    double jeReihe = 0;    // expected return of one row from this class
};

// What one row of today's game (5 of 50, 2 of 12 stars, thirteen classes) returns on average
// for a given jackpot and number of rows sold. Amounts are in the area's currency.
struct TZeilenwert
{
    TGebiet gebiet = TGebiet::UK;
    double preis = 0;   // what a row costs
    double einsatz = 0; // of it, the EuroMillions stake
    double fonds = 0;   // of that, the prize fund
    double jackpot = 0;
    double reihen = 0; // rows sold for the draw
    bool reihenGeschaetzt = false;
    double lambda = 0;             // expected jackpot winners: reihen × chance of 5 + 2
    double jackpotChance = 0;      // of at least one jackpot winner
    QVector<TKlassenWert> klassen; // in rank order, the jackpot first
    double jackpotTeil = 0;        // J·(1 − e^−λ)/n
    double untereTeil = 0;         // classes 2 to 13
    double summe = 0;
    double anteilAmPreis = 0; // summe / preis
    double gewinnChance = 0;  // of one row to win anything

    static constexpr double SternMax = 12;

    // Refuses (nothing) a jackpot or a number of rows that is not a finite number above 0.
    static std::optional<TZeilenwert> berechnen(double jackpot, std::optional<double> reihen,
                                                TGebiet gebiet = TGebiet::UK);
    // The rows sold when the player gives none: grows with the jackpot as sales do.
    static double reihenSchaetzung(double jackpot, TGebiet gebiet);
    static double preisVon(TGebiet gebiet);
    static double einsatzVon(TGebiet gebiet);
    // An amount as a player types it: "15000000", "15,000,000", "15.000.000", "15 000 000",
    // "15m", "1.5bn", "£15 million"; nothing for anything else (no sign, no exponent).
    static std::optional<double> betragAus(const QString& text);
    // "£" or "€".
    static QString waehrung(TGebiet gebiet);
    // "£2.50", "£15,000,000".
    static QString betrag(double wert, TGebiet gebiet, int stellen = 2);

    // The value as the player reads it: the sum first, then its parts and their sources.
    QStringList text(const TMeldungen& meldungen) const;
};
