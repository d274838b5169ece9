#pragma once

#include <QList>
#include <QString>

class TMeldungen;

// What start-up tells the player about the history, in order: an error ends its own step only.
struct TStartHinweis
{
    QString text;
    bool fehler = false;
};

// Where the history and its neighbours lie at start-up.
struct THistorienOrte
{
    QString historie;     // Home + ZahlenFile
    QString altDatei;     // Home + "Zahlen.dat"
    QString mitgeliefert; // the shipped draws, a CSV file
    QString altesHome;    // the program's folder when Home moved away from it, else empty
    bool installiert = false;
};

// The history's preparation at start-up, before anything reads it: the player's files
// taken over once from the program's folder that Home moved away from, the legacy file
// converted once, the very first start's history made from the shipped draws, a fragment
// left by an interrupted append cut off. It holds the lock every process of the program
// shares, so two programs started at once do not both create the history.
class THistorienStart
{
public:
    // Message: which of the player's files were taken over from the program's folder, and where to.
    static constexpr int MUmzug = 179;

    // Returns what the player is to be told; `geaendert` becomes true when the file was written.
    static QList<TStartHinweis> vorbereiten(const THistorienOrte& orte, const TMeldungen& meldungen, bool& geaendert);
};
