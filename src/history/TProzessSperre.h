#pragma once

#include <QString>

class THistorie;
class TMeldungen;

// The history's lock shared by every process of the program (the window and any number of
// companions): a lock file beside the history, held while the file is read as a whole or
// written. A lock left behind by a process that died is taken over. Within one process the
// lock is reentrant, so an operation may hold it around reads and writes that take it too.
class TProzessSperre
{
public:
    // How long a second writer waits for the holder before it gives up, in milliseconds.
    static constexpr int Wartezeit = 4000;

    // Waits up to `wartezeit` ms for the lock; throws TFehler with the catalogue's text (who
    // holds it) when it stays taken. A folder that admits no lock file (read-only) is no
    // reason to refuse: nobody can write there, and the operation's own error says so.
    TProzessSperre(const QString& historienPfad, const TMeldungen& meldungen, int wartezeit = Wartezeit);
    // The lock of the history that THistorie reaches, with its text and waiting time.
    explicit TProzessSperre(const THistorie& historie);
    ~TProzessSperre();
    TProzessSperre(const TProzessSperre&) = delete;
    TProzessSperre& operator=(const TProzessSperre&) = delete;

    // False when the folder admits no lock file and the operation goes on without.
    bool gehalten() const { return m_gehalten; }

    static QString sperrPfad(const QString& historienPfad);

private:
    QString m_pfad;
    bool m_gehalten = false;
};
