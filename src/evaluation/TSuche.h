#pragma once

#include "evaluation/TGewinnBilanz.h"

#include <QList>

class TDiagramm;
struct TFormFelder;
class TGewinnanzeige;
class THistorienQuelle;
class TMeldungen;
class TOptionen;
class TScheinpruefung;
class TStatusLeiste;
class TTippSchein;
struct TPorts;

// The search of the history for the rows of the sheet ("Tipps in DB suchen"): every draw of
// the date window becomes the current draw on the screen, each row is compared with it, and
// a row that reaches the user's threshold asks whether to go on.
class TSuche
{
public:
    TSuche(TFormFelder& felder, THistorienQuelle& quelle, TOptionen& optionen, TTippSchein& schein, TDiagramm& diagramm,
           TScheinpruefung& pruefung, TGewinnanzeige& gewinne, const TMeldungen& meldungen, TStatusLeiste& status,
           const TPorts& ports)
        : m_felder(felder), m_quelle(quelle), m_optionen(optionen), m_schein(schein), m_diagramm(diagramm),
          m_pruefung(pruefung), m_gewinne(gewinne), m_meldungen(meldungen), m_status(status), m_ports(ports)
    {}

    // Throws TFehler when the threshold is no whole number (before anything has changed) or
    // the history cannot be read. After a complete pass the chart holds twelve bars X = 0..11,
    // bar X counting the draws of the window at which row X + 1 reached the threshold; a
    // search ended at a prompt leaves the chart empty.
    // The status bar then tells the wins of all rows and the total won against the stake.
    void SpeedButton4Click();
    // The search with the threshold the input box would have accepted; throws TFehler only
    // when the history cannot be read.
    void suchen(int schwelle);

    // A row that reached the threshold: the draw, the row (1-12) and its class there.
    struct TTreffer
    {
        double datum = 0;
        int reihe = 0;
        TReihenGewinn gewinn;
    };
    // The rows that reached the threshold in the last search, up to the one asked about last.
    const QList<TTreffer>& treffer() const { return m_treffer; }
    // The classes and winnings of every complete row at every draw examined by the last search.
    const TGewinnBilanz& bilanz() const { return m_bilanz; }

private:
    TFormFelder& m_felder;
    THistorienQuelle& m_quelle;
    TOptionen& m_optionen;
    TTippSchein& m_schein;
    TDiagramm& m_diagramm;
    TScheinpruefung& m_pruefung;
    TGewinnanzeige& m_gewinne;
    const TMeldungen& m_meldungen;
    TStatusLeiste& m_status;
    const TPorts& m_ports;
    QList<TTreffer> m_treffer;
    TGewinnBilanz m_bilanz;
};
