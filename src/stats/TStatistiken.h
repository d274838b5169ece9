#pragma once

#include "stats/TStatistikDaten.h"

#include <QString>

#include <array>

class TDiagramm;
struct TFormFelder;
class THistorienQuelle;
class TMeldungen;
class TOberflaeche;
class TOptionen;
class TScheinpruefung;
class TSpielregeln;
class TTippSchein;
struct TPorts;
struct TZiehung;

// The statistics behind the chart page's buttons: each computes its counts over the date
// window of the pickers (TStatistikDaten), then writes them into the chart store and leaves
// the window fields as the statistic always has.
// Every operation but Button8Click lets a TFehler of an unreadable history out.
class TStatistiken
{
public:
    TStatistiken(TFormFelder& felder, THistorienQuelle& quelle, TOptionen& optionen, TDiagramm& diagramm,
                 TOberflaeche& oberflaeche, TScheinpruefung& pruefung, const TTippSchein& schein,
                 const TSpielregeln& regeln, const TMeldungen& meldungen, const TPorts& ports)
        : m_felder(felder), m_quelle(quelle), m_optionen(optionen), m_diagramm(diagramm), m_oberflaeche(oberflaeche),
          m_pruefung(pruefung), m_schein(schein), m_regeln(regeln), m_meldungen(meldungen), m_ports(ports)
    {}

    // The chart page of the main window.
    static QString Diagrammseite();

    void SpeedButton2Click(); // number distribution
    void SpeedButton9Click(); // cross-sum distribution
    void Button2Click();      // pairs
    void Button3Click();      // runs of three
    void Button4Click();      // runs of four
    void Button5Click();      // overdue numbers
    void SpeedButton3Click(); // star counts
    void Button8Click();      // overdue stars; an unreadable history gives an empty window
    void Button6Click();      // distribution of the numbers on the tip sheet

    // The handlers of the number pool, which also need the counts they drew.
    TZaehlung verteilung();    // SpeedButton2Click
    TZaehlung paare();         // Button2Click
    TZaehlung dreier();        // Button3Click
    TZaehlung vierer();        // Button4Click
    TZaehlung ueberfaellige(); // Button5Click

    // Links that bring the chart page to the front before their statistic.
    void SpeedButton26Click();
    void Label88Click();
    void Label89Click();
    void Label90Click();
    void Label91Click();
    void SuperseltenClick();
    void SuperAusClick();

private:
    // Runs of `laenge` consecutive numbers starting at 1..letzterStart, plotted for
    // 1..punkte; the value axis is fixed to the counts' range or automatic.
    TZaehlung laeufe(int laenge, int letzterStart, int punkte, bool endeInDfb, bool automatisch, int meldung);
    // Leaves Zahl and the comparison results as the last row comparison of a run scan does.
    void letzterVergleich(const TZiehung& letzte, int laenge, int start);
    // Fixed value-axis range, set so the maximum never lies below the current minimum.
    void bereichSetzen(double boden, double minimum, double maximum);
    // The star window's start from the picker, optionally never before the current star rules.
    double sternStart(bool regelnBeachten) const;
    int sternMax() const;
    // Bars 1..bis, coloured by prime numbers or in the series' colour.
    void balken(const TZaehlung& z, bool zahlFarben);

    TFormFelder& m_felder;
    THistorienQuelle& m_quelle;
    TOptionen& m_optionen;
    TDiagramm& m_diagramm;
    TOberflaeche& m_oberflaeche;
    TScheinpruefung& m_pruefung;
    const TTippSchein& m_schein;
    const TSpielregeln& m_regeln;
    const TMeldungen& m_meldungen;
    const TPorts& m_ports;
};
