#pragma once

#include "base/TFeld.h"
#include "base/TZiehung.h"
#include "generator/TLetzteZiehungen.h"

#include <QString>
#include <QVector>

#include <array>
#include <vector>

class TDiagramm;
struct TFormFelder;
class THistorienQuelle;
class TMeldungen;
class TOptionen;
class TSpielregeln;
class TStatistiken;
class TZahlenpool;
class TZufall;

// One attempt of the calculation: five numbers from the pool, two stars by the star
// options, then the per-row tests. Works in memory: the history is taken once per run as
// bit masks, and the two star statistics are computed once and reused while their dates
// stay the same. What a run that re-read the history at every step would leave behind for
// other operations (the current draw, the comparison results, the window dates, the chart)
// is left exactly so.
class TReihengenerator
{
public:
    TReihengenerator(TFormFelder& felder, THistorienQuelle& quelle, const TOptionen& optionen, TZufall& zufall,
                     const TSpielregeln& regeln, TStatistiken& statistik, TDiagramm& diagramm,
                     const TMeldungen& meldungen);

    // Readies a run: the pool, the last three draws and the numbers of the sheet's finished
    // rows (bit i set for number i), which the overlap test reads. Takes the history.
    void beginnen(const TZahlenpool& pool, const TLetzteZiehungen& ziehungen,
                  const TFeld<quint64, 1, 12>& Scheinzahlen);

    // Steps 2-10 of an attempt for row r (1-12); `sterneWaehlen` is false once the run was
    // asked to stop. Returns true when the row is accepted; a rejected row is cleared.
    bool Versuch(int r, bool sterneWaehlen);

    // The row buffer: slots 1-5 the numbers, 6 the first star, 7 the second.
    TFeld<quint8, 1, 7> Reihe;
    void leeren() { Reihe.fuellen(0); }

    // Chooses both stars into slots 6 and 7; advances Lauf once per pass of its choice loops.
    void Sternwahl();
    // The last group of per-row tests on the row buffer.
    bool Reihentest();
    // No n-er (n = UpDown6) with any draw of the statistics window.
    bool Secheroderfuenfer();
    // No n-er (n = UpDown17) with the draws of the last 14 x m days (m = UpDown18).
    bool dreierodervierer();
    // How many of the first six arguments are prime; the seventh is not examined.
    static int primzahlen(quint8 Zahl1, quint8 Zahl2, quint8 Zahl3, quint8 Zahl4, quint8 Zahl5, quint8 Zahl6,
                          quint8 Zahl7);

    // The status line of the last attempt's row, and whether one was made since it was last taken.
    QString statusZeile() const;
    bool neueZeile() const { return m_zeileNeu; }
    void zeileGezeigt() { m_zeileNeu = false; }

    // Brings the chart store to what the steps of the run so far left in it; the run keeps
    // it only in outline while it draws.
    void diagrammNachziehen();

private:
    // A date window of the history as masks, for the history tests.
    struct TFenster
    {
        bool gueltig = false;
        double von = 0;
        double bis = 0;
        bool sauber = true; // every draw holds five different numbers
        std::vector<qint32> index;
        std::vector<quint64> zahlen;
        std::vector<quint64> sterne;
    };
    enum class TDiagrammStand { Unberuehrt, Sterne, Geleert };

    void sterneBereitstellen();
    const TFenster& fenster(TFenster& f, double von, double bis);
    // The history test over a window: false at the first draw with n or more hits.
    bool ohneTreffer(const TFenster& f, int n);
    // Zettelcheck of the row with draw i, as the literal test leaves it.
    void vergleichen(qint32 i, bool sterne);
    // Hits of the row with draw i in the way Zettelcheck counts them, stars added when asked.
    int treffer(qint32 i, bool sterne) const;
    quint64 reihenMaske() const;

    TFormFelder& m_felder;
    THistorienQuelle& m_quelle;
    const TOptionen& m_optionen;
    TZufall& m_zufall;
    const TSpielregeln& m_regeln;
    TStatistiken& m_statistik;
    TDiagramm& m_diagramm;
    const TMeldungen& m_meldungen;
    const TZahlenpool* m_pool = nullptr;
    const TFeld<quint64, 1, 12>* m_Scheinzahlen = nullptr;
    TLetzteZiehungen m_ziehungen;
    std::array<quint64, 3> m_letzteMasken{};

    QVector<TZiehung> m_historie;
    std::vector<quint64> m_historieMasken;
    std::vector<quint64> m_historieSterne;
    std::vector<bool> m_historieSauber;
    TFenster m_sechser;
    TFenster m_dreier;

    // The star statistics of the current dates: overdue values o(s) and counts c(s).
    bool m_sterneGueltig = false;
    double m_sterneVon = 0;
    double m_sterneBis = 0;
    int m_sternMax = 0;
    std::array<int, 51> m_o{};
    std::array<int, 51> m_c{};
    int m_d = 0;
    double m_sterneAktDatum = 0;
    bool m_sterneGelaufen = false;
    TDiagrammStand m_diagrammStand = TDiagrammStand::Unberuehrt;

    // The row shown by the last attempt.
    int m_zeileReihe = 0;
    std::array<quint8, 6> m_zeile{};
    int m_zeileQS = 0;
    bool m_zeileNeu = false;
};
