#pragma once

#include "generator/TLetzteZiehungen.h"
#include "stats/TStatistikDaten.h"

#include <QtGlobal>

#include <vector>

class TMeldungen;
class TOberflaeche;
class TOptionen;
class TStatistiken;
class TStatusLeiste;
class TZahlenwahl;
struct TPorts;

// The number pool of one calculation: numbers 1-50, each as many times as the options
// prefer it; a row draws positions of it uniformly. Built from the counts of the statistics,
// thinned by the disadvantage options and optionally re-weighted by the
// user in the number selection dialog.
class TZahlenpool
{
public:
    static constexpr int Positionen = 501;
    // The options alone stay far below this; only absurd weights from a value list reach it.
    static constexpr qsizetype HoechstEintraege = 10'000'000;

    TZahlenpool(const TOptionen& optionen, TStatistiken& statistik, TZahlenwahl& zahlenwahl, TOberflaeche& oberflaeche,
                TStatusLeiste& status, const TMeldungen& meldungen, const TPorts& ports);

    // The pool from the options: preferences from the statistics, removals, compaction.
    // Throws TFehler when a statistic cannot read the history.
    void aufbauen(const TLetzteZiehungen& ziehungen);
    // Shows the pool in the number selection dialog: a box per number present, its count as weight.
    void dialogVorbereiten();

    // All positions empty, fill count 0.
    void leeren();
    // Rebuilds the list from the boxes and weights of the number selection dialog (its
    // "&Rechnen"). Throws TFehler for a weight that is no whole number.
    void ListeUebernehmen();
    // The given entries from position 0 on, PoolEnde on the last of them (-1 for none).
    void setzen(const std::vector<quint8>& eintraege);

    quint8 operator[](int position) const { return m_Zahlenpool[static_cast<size_t>(position)]; }
    const quint8* daten() const { return m_Zahlenpool.data(); }
    // The last position of the list; -1 when no entry is left.
    int PoolEnde() const { return m_PoolEnde; }
    // c(N): the entries equal to zahl at positions 0..PoolEnde.
    int anzahl(int zahl) const;
    // How many of the numbers 1-50 occur at positions 0..PoolEnde.
    int verschiedene() const;

    // A band of a statistic, its limits rounded half to even.
    struct TBand
    {
        double Lo;
        double Hi;
    };
    // Removes the holes from positions 0..PoolEnde by moving the last entry into each one,
    // until the scan meets the end of the list; returns the new PoolEnde.
    static int verdichten(std::vector<quint8>& pool, int PoolEnde);

    // The top `anteil` of the value range [min, max], and the bottom one.
    static TBand oben(double min, double max, double anteil);
    static TBand unten(double min, double max, double anteil);

private:
    struct TBereich
    {
        double min;
        double max;
    };
    // Status message, statistic, chart page, repaint: how every step that needs one starts.
    TZaehlung statistik(int meldung, TZaehlung (TStatistiken::*lauf)());
    // The value range the statistic set on its value axis.
    static TBereich bereich(const TZaehlung& z, bool automatisch);
    // "Min: lo  Max: hi  fill count" before a scan.
    void bandZeigen(const TBand& band, bool einLeerzeichen);
    // Runs of `laenge` starting at 1..starts whose count lies in the band.
    void laeufe(const TZaehlung& z, int laenge, int starts, bool selten);
    // Numbers 1-50 whose count lies in [Lo, Hi], each appended `mal` times.
    void zahlen(const TZaehlung& z, const TBand& band, int mal);
    void zahlenBand(const TZaehlung& z, double anteil, bool selten, bool erstesEinLeerzeichen);
    void anhaengen(int zahl);
    void entfernen(const TFeld<int, 1, 8>& ziehung);

    const TOptionen& m_optionen;
    TStatistiken& m_statistik;
    TZahlenwahl& m_zahlenwahl;
    TOberflaeche& m_oberflaeche;
    TStatusLeiste& m_status;
    const TMeldungen& m_meldungen;
    const TPorts& m_ports;
    std::vector<quint8> m_Zahlenpool;
    qsizetype m_Fuellstand = 0;
    int m_PoolEnde = -1;
};
