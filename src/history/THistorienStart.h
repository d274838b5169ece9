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

// The history's preparation at start-up, before anything reads it: temporary files of an
// atomic write that was killed removed, the player's files taken over once from the
// program's folder that Home moved away from, the legacy file converted once, the very
// first start's history made from the shipped draws, a fragment left by an interrupted
// append cut off (kept when the file cannot be written). It holds the lock every process of the program
// shares, so two programs started at once do not both create the history.
class THistorienStart
{
public:
    // Catalogue index of the hint that a fragment stays in a file that cannot be written.
    static constexpr int MeldungFragmentBleibt = 179;
    // Message: which of the player's files were taken over from the program's folder, and where to.
    static constexpr int MUmzug = 180;

    // Returns what the player is to be told; `geaendert` becomes true when the file was written.
    static QList<TStartHinweis> vorbereiten(const THistorienOrte& orte, const TMeldungen& meldungen, bool& geaendert);

    // A file name that only an atomic write of the history (or of its backup before a
    // repair) leaves behind when it is killed before the rename: the target's name, a dot and
    // six letters of mixed case, as QSaveFile names its temporary file (a word such as
    // "backup" is kept). `historienName`: "ZahlenEU.dat".
    static bool istRest(const QString& name, const QString& historienName);
    // Removes such files, regular files only, beside the history; returns their names. Only
    // under the history's lock: every writer of these files holds it.
    static QStringList resteEntfernen(const QString& historienPfad);
};
