#pragma once

#include <QString>
#include <QStringList>

// Where the program keeps its files. Home is the program's own folder (a portable
// install, or the build tree); when that folder is not writable, or the program runs from
// an installed layout (bin/ with its shipped files in ../share/eurovek/), the per-user
// data folder. Shipped read-only files are looked up where they belong first (beside a
// portable program, in share/eurovek/ for an installed one), then in the other places.
// Nothing else builds these paths.
struct TOrte
{
    QString programmOrdner;   // folder of the program's file, ending in '/'
    QString Home;             // writable data folder, ending in '/'
    QStringList datenOrdner;  // where shipped files are searched, in order
    bool installiert = false; // bin/ with its shipped files in ../share/eurovek/
    // The program's folder when Home is elsewhere: start-up takes over the player's files
    // found there once, so a portable copy that became read-only keeps its draws. Empty when
    // Home is the program's folder or was named explicitly.
    QString altesHome;

    static TOrte bestimmen(const QString& programmOrdner);

    // Full path of a shipped file or folder ("land/EuroVek.txt", "yippee.wav", "Script");
    // the first place where it exists, else the place where it belongs (the first folder).
    QString mitgeliefert(const QString& relativ) const;
};
