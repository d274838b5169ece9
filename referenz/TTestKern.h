#pragma once

#include "referenz/TTestPorts.h"

#include "base/TZiehung.h"
#include "generator/TReihengenerator.h"
#include "generator/TZahlenpool.h"
#include "kern/TKern.h"
#include "shell/TSpeicherImSpeicher.h"

#include <QTemporaryDir>

#include <memory>

// A core over a temporary Home folder with fake ports, for the tests and the benchmarks.
// Shipped files are looked up in Home, then in the build's program folder (the languages,
// the sound, the shipped draws), unless `ohneMitgelieferte` leaves Home the only place: a
// program that ships nothing.
class TTestKern
{
public:
    explicit TTestKern(const TSpielregeln& regeln = TSpielregeln::aktuell(), bool ohneMitgelieferte = false);

    TKern& kern() { return *m_kern; }
    TTestPorts& fakes() { return m_fakes; }
    // The settings store the core starts with: empty, in memory.
    TSpeicherImSpeicher& speicher() { return m_speicher; }
    QString home() const { return m_kern->felder().Home; }

    // A pool and a row generator on this core's parts, as the calculation builds its own.
    TZahlenpool zahlenpool();
    TReihengenerator reihengenerator();

    // Writes the history file of Home.
    void historieSchreiben(const QVector<TZiehung>& ziehungen);

private:
    QTemporaryDir m_ordner;
    TTestPorts m_fakes;
    TSpeicherImSpeicher m_speicher;
    std::unique_ptr<TKern> m_kern;
};

// A draw from a date and its five numbers and two stars.
TZiehung ziehung(const QDate& datum, std::initializer_list<int> zahlen, int s1, int s2);

// The real draw history of the repository's data folder, oldest first. Throws when the file
// cannot be read, which fails the running test with the reason.
QVector<TZiehung> echteHistorie();
// Path of a file in the repository's data folder.
QString datenPfad(const QString& name);

// The lines of an analysis report before its money sections (an empty line and the heading
// of the winnings), that is the counts as the report has always shown them.
QStringList ohneGeld(const QStringList& bericht);
