#pragma once

#include <QDate>
#include <QString>

#include <optional>

class TMeldungen;

// What the very first start made of the shipped draws: the history created with `anzahl`
// draws up to `letzte`, or, when they could not be taken, why (`fehler`; no history then).
struct TErstAnlage
{
    int anzahl = 0;
    QDate letzte;
    QString fehler;
};

// The draws the program ships with (a CSV file) as the history of a very first start.
class TMitgelieferteZiehungen
{
public:
    // When neither the history file nor the legacy file exists, reads the shipped CSV file
    // with the import's checks and writes the history once, atomically. Nothing when either
    // file exists: a history of the player's is never touched.
    static std::optional<TErstAnlage> anlegen(const QString& historie, const QString& altDatei, const QString& csvPfad,
                                              const TMeldungen& meldungen);
};
