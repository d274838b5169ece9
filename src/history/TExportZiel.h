#pragma once

#include <QString>

class TMeldungen;

// Where an export of the history may write: a new file or a regular one, never a device, a
// pipe, a folder or a link to nothing, and never a file the program keeps in Home.
class TExportZiel
{
public:
    // Throws TFehler with the player's text when `ziel` may not be written. `historie` is the
    // history file, `home` the folder of the program's files.
    static void pruefen(const QString& ziel, const QString& historie, const QString& home, const TMeldungen& meldungen);
};
