#pragma once

#include "base/TFeld.h"

#include <QtGlobal>

#include <vector>

class TKern;

// The calculation of tips one rule after the other, without any shortcut: the
// history file is read again for every statistic and every history test, the star
// statistics run through the chart store on every attempt, rows are compared draw by draw
// with Zettelcheck. Slow on purpose; tests and benchmarks hold the real calculation against it.
class TLiteraleBerechnung
{
public:
    explicit TLiteraleBerechnung(TKern& kern) : m_kern(kern) {}

    void Label28Click();

    int Lauf() const;
    const std::vector<quint8>& Zahlenpool() const { return m_pool; }
    int PoolEnde() const { return m_PoolEnde; }

private:
    void rechnen();
    void poolPhase();
    void statistik(int meldung, int welche);
    void bereich(double& min, double& max) const;
    void status(const QString& text);
    void anhaengen(int zahl);
    void ListeUebernehmen();
    bool Versuch(int r);
    void Sternwahl();
    bool Reihentest();
    bool Secheroderfuenfer();
    bool dreierodervierer();
    bool historieOhne(double von, double bis, int n);
    bool stoppen() const;
    void wiederherstellen();
    void gezeigteZiehungZurueck();

    TKern& m_kern;
    bool m_laeuft = false;
    std::vector<quint8> m_pool;
    int m_Fuellstand = 0;
    int m_PoolEnde = -1;
    TFeld<int, 1, 8> LetzteZiehung;
    TFeld<int, 1, 8> VorletzteZiehung;
    TFeld<int, 1, 8> VorvorletzteZiehung;
    TFeld<TFeld<int, 1, 5>, 1, 12> Scheinzahlen;
    TFeld<int, 1, 7> Reihe;
    int m_gezogen = 0;

    // The draw the header shows: the final sheet check compares with it.
    bool m_gezeigtGesichert = false;
    double m_gezeigtDatum = 0;
    TFeld<int, 1, 8> m_gezeigtZahl;

    bool m_gesichert = false;
    bool m_start8 = false;
    int m_start4 = 0;
    int m_start5 = 0;
    int m_start6 = 0;
};
