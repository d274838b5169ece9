#pragma once

#include <QString>
#include <QStringList>

#include <array>

struct TFormFelder;
class TMeldungen;
class TOptionen;
class TStatusLeiste;
class TTippSchein;
struct TPorts;

// The tip list "Tipp.txt" behind "Tipp ausdrucken": the filled rows of the sheet as a
// readable list headed by the date of the next draw, opened with the program the system
// associates with text files, where the user reads and prints it.
class TTippListe
{
public:
    TTippListe(const TFormFelder& felder, const TOptionen& optionen, const TTippSchein& schein,
               const TMeldungen& meldungen, TStatusLeiste& status, const TPorts& ports)
        : m_felder(felder), m_optionen(optionen), m_schein(schein), m_meldungen(meldungen), m_status(status),
          m_ports(ports)
    {}

    // Builds, saves and opens the list. Throws TFehler when a row with N1 filled has a cell
    // that is no whole number (nothing is written then, an older list stays as it was) or
    // when the file cannot be written.
    void BitBtn7Click();

    // The lines of the list as last built.
    const QStringList& Memo1() const { return m_Memo1; }
    QString pfad() const;

    // One row line: " 1. Tipp:  3   17   22   41   48   Sterne:  2    9".
    static QString zeile(int r, const std::array<int, 7>& werte, const QString& tipp, const QString& sterne);

private:
    const TFormFelder& m_felder;
    const TOptionen& m_optionen;
    const TTippSchein& m_schein;
    const TMeldungen& m_meldungen;
    TStatusLeiste& m_status;
    const TPorts& m_ports;
    QStringList m_Memo1;
};
