#pragma once

#include <QDate>
#include <QString>

#include <optional>

class THistorie;

// What a repair of the history did.
struct TReparaturBericht
{
    int behalten = 0;  // draws in the repaired history
    int entfernt = 0;  // damaged records and second records of a date left out
    QString sicherung; // where the old file is kept
};

// The repair of a damaged history: the old file is kept as it was (ZahlenEU.dat.beschaedigt,
// or .beschaedigt.2 … when an older copy is there), then the history is written anew
// without the damaged records, in date order, one record per date.
class TReparatur
{
public:
    // Holds the history's lock throughout. Nothing, and nothing written, when the history is
    // sound. Throws TFehler when the copy or the new history cannot be written; the history
    // stays as it was then.
    static std::optional<TReparaturBericht> reparieren(THistorie& historie);

    // The name the old file is kept under: the first of .beschaedigt, .beschaedigt.2, … free.
    static QString sicherungsPfad(const QString& historie);
};
