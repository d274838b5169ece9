#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

class TKern;

// Tip files (*.zlt): one line "N1,N2,N3,N4,N5,S1,S2" per row whose N1 is filled. Saving and
// loading go through the file dialogs; file failures throw TFehler.
class TTippDateien
{
public:
    explicit TTippDateien(TKern& kern) : m_kern(kern) {}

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
    TKern& m_kern;
};
