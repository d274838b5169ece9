#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

struct TFormFelder;
class TOptionen;
class TScheinpruefung;
class TTippSchein;
struct TPorts;

// Tip files (*.zlt): one line "N1,N2,N3,N4,N5,S1,S2" per row whose N1 is filled. Saving and
// loading go through the file dialogs; file failures throw TFehler.
class TTippDateien
{
public:
    TTippDateien(TTippSchein& schein, TScheinpruefung& pruefung, const TFormFelder& felder, const TOptionen& optionen,
                 const TPorts& ports)
        : m_schein(schein), m_pruefung(pruefung), m_felder(felder), m_optionen(optionen), m_ports(ports)
    {}

    // Saves the sheet under a name the user picks (proposed: the next draw date).
    void SpeedButton15Click();
    // Loads a tip file into the sheet (locked rows too) and checks the sheet, also when
    // the dialog was cancelled.
    void SpeedButton16Click();
    // What the open button does with the file picked: clears the sheet, reads the file into
    // it and checks the sheet.
    void laden(const QString& pfad);

    // "yyyymmdd.zlt" of the next draw after the given date: a Tuesday gives the Friday
    // after it, any other day the date four days later.
    static QString vorgabeName(double datum);
    // The file's content for the sheet as it stands.
    QByteArray inhalt() const;
    // Fills all twelve rows from the lines of a file; missing lines empty their rows.
    void einlesen(const QStringList& zeilen);
    // The seven fields of a line: each of the first six ends at the next comma (none
    // left: the field is empty), the last one takes the rest.
    static std::array<QString, 7> zerlegen(const QString& zeile);

private:
    TTippSchein& m_schein;
    TScheinpruefung& m_pruefung;
    const TFormFelder& m_felder;
    const TOptionen& m_optionen;
    const TPorts& m_ports;
};
