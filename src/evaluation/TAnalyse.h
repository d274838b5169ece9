#pragma once

#include "evaluation/TGewinnBilanz.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class TBerechnung;
class TDiagramm;
struct TFormFelder;
class TGewinnanzeige;
class THistorienQuelle;
class TMeldungen;
class TOberflaeche;
class TOptionen;
class TScheinpruefung;
class TStatusLeiste;
class TTippSchein;
class TZiehungsNavigation;
class TZufall;
struct TPorts;

// The two historical analyses of the database page. The analysis of the parameters computes
// tips week by week as if it were that day and adds up how they fared one week later; the
// analysis of the draws puts each draw onto the sheet and compares it with the earlier draws
// and with the next one. Both write a short report to Home + "Test.rtf" and open it.
// While one runs, the stop button SpeedButton27 (with Esc as its key) is shown; a stop ends
// the analysis after the current round with the report of the rounds done so far.
class TAnalyse : public QObject
{
    Q_OBJECT

public:
    // Each round of the analysis of the parameters runs the button's calculation of berechnung
    // unless setBerechnung replaces it.
    TAnalyse(TFormFelder& felder, THistorienQuelle& quelle, TOptionen& optionen, TTippSchein& schein,
             TDiagramm& diagramm, TOberflaeche& oberflaeche, TStatusLeiste& status, const TMeldungen& meldungen,
             TZufall& zufall, TScheinpruefung& pruefung, TBerechnung& berechnung, TZiehungsNavigation& navigation,
             TGewinnanzeige& gewinne, const TPorts& ports);

    // Analysis of the parameters. A lucky number that is no whole number, or any failure from
    // there to the opening of the report, ends it with Meldung(46); CheckBox20 is restored on
    // every way out. Throws TFehler only when the history cannot be read before that.
    void BitBtn9Click();
    // Analysis of the draws. Throws TFehler when the threshold is no whole number or the
    // report cannot be written.
    void BitBtn19Click();

    // The analyses with the number given instead of asked for; the questions before and during
    // the run are asked as the buttons ask them. The analysis of the parameters without a lucky
    // number seeds with the generator's state, the input box's preset; it gives the number it
    // seeded with, nothing when it ended before that.
    std::optional<int> parameterAnalysieren(std::optional<int> glueckszahl);
    void ziehungenAnalysieren(int schwelle);
    // The preset of the threshold of the analysis of the draws.
    static constexpr int SchwelleVorgabe = 5;

    // The stop button and Esc: the running analysis ends after its current round and reports.
    void SpeedButton27Click();
    // Closing the main window: the running analysis ends after its current round, without a
    // report.
    void abbrechen();
    bool laeuft() const { return m_laeuft; }

    // The calculation each round of the analysis of the parameters runs; the button's
    // calculation unless replaced (the tests replay the literal steps through it).
    void setBerechnung(std::function<void()> berechnung) { m_berechnung = std::move(berechnung); }

    // The lines of the last report as the hidden rich edit holds them.
    const QStringList& RichEdit1() const { return m_RichEdit1; }
    // The prize classes and winnings of the last report: of the rows checked one week later
    // (parameters), of the draw against the earlier draws (draws).
    const TGewinnBilanz& bilanz() const { return m_bilanz; }
    // The analysis of the draws: the draw against the next draw.
    const TGewinnBilanz& bilanzNaechste() const { return m_bilanzNaechste; }
    QString berichtPfad() const;

Q_SIGNALS:
    void laufGeaendert(bool laeuft);

private:
    enum class THalt { Nein, MitBericht, OhneBericht };
    class TLauf;

    // Adds a line; a line feed inside it starts a further line, as in the rich edit.
    void zeile(const QString& text);
    // The money section of a report: an empty line, its heading, the title text titel (if any),
    // then the classes and the total.
    void bilanzSchreiben(const TGewinnBilanz& bilanz, int titel = -1);
    void berichtSpeichern();
    // The date the current draw is taken from for the day d: the first draw on or after it,
    // else the last draw; nothing for an empty history.
    std::optional<double> zielDatum(double tag);
    bool historieLeer();
    int rundenGrenze();
    // The question before a run: the start date between two texts; true to go on.
    bool startFrage(int vorDatum, int nachDatum, int titel);
    // The two analyses; each takes its number at the point where the button's input box shows.
    void parameterLauf(const std::function<std::optional<int>()>& glueckszahlHolen);
    void ziehungenLauf(const std::function<int()>& schwelleHolen);

    TFormFelder& m_felder;
    THistorienQuelle& m_quelle;
    TOptionen& m_optionen;
    TTippSchein& m_schein;
    TDiagramm& m_diagramm;
    TOberflaeche& m_oberflaeche;
    TStatusLeiste& m_status;
    const TMeldungen& m_meldungen;
    TZufall& m_zufall;
    TScheinpruefung& m_pruefung;
    std::function<void()> m_berechnung;
    TZiehungsNavigation& m_navigation;
    TGewinnanzeige& m_gewinne;
    const TPorts& m_ports;
    QStringList m_RichEdit1;
    TGewinnBilanz m_bilanz;
    TGewinnBilanz m_bilanzNaechste;
    bool m_laeuft = false;
    THalt m_halt = THalt::Nein;
};
