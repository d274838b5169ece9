#pragma once

#include <QString>

#include <optional>

class TKern;
class TSchluessel;

// Start-up and close of the main window: restores every setting from the settings store
// into the models, prepares the history and the random source, and writes the settings
// back when the window closes.
class TStart
{
public:
    static const QString Schluessel;   // the program's key in the settings store
    static const QString StandardURL;  // URLEdit when the store has none
    static const QString Mitgeliefert; // the shipped draws, a CSV file among the shipped files
    // Message: damaged entries of a settings file that this program only reads (nothing is
    // kept or written at close).
    static constexpr int MEinstellungenNurGelesen = 181;

    explicit TStart(TKern& kern) : m_kern(kern) {}

    // The start-up sequence; runs once while the main window is created, before it shows.
    void FormCreate();
    // Writes every setting back and saves the store. Returns the error text when the
    // settings could not be stored (the window shows it and closes anyway).
    std::optional<QString> FormClose();
    // After every window exists: applies the stored language, says how many records of the
    // history are damaged and where, offering to repair them, selects the current draw and
    // checks the sheet against it, and draws the number distribution.
    void SpracheSetzen();
    // When the main window first appears: brings the history up to date, then draws the
    // number distribution again.
    void FormShow();

private:
    void datumPruefen(TSchluessel& s);
    void reparaturAnbieten();

    TKern& m_kern;
};
