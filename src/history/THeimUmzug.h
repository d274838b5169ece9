#pragma once

#include <QString>
#include <QStringList>

// What was taken over from the program's folder: the names copied, in order, and a text for
// each file that could not be copied.
struct TUmzug
{
    QStringList kopiert;
    QStringList fehler;
    // A history lies in the old folder but did not arrive: the first start must not put the
    // shipped draws in its place.
    bool historieFehlt = false;
};

// The player's files left in the program's folder when Home moved away from it (the folder
// became read-only, or the program was installed over a portable copy): the history, the
// legacy file, tip files, value lists and the player's prize table, copied into the new Home
// once. Nothing in Home is ever overwritten.
class THeimUmzug
{
public:
    static const QString AltDatei;     // the legacy history file's name
    static const QString EigeneQuoten; // the player's own prize table

    // Copies from `alt` into `home` when Home holds no history (nor legacy file) yet and `alt`
    // holds a history or tip files; from an installed program's folder only a non-empty
    // history counts, since bin/ is no place the program ever wrote. `historienName` is the
    // history file's name.
    static TUmzug uebernehmen(const QString& alt, const QString& home, const QString& historienName, bool installiert);
};
