#pragma once

#include "base/TZiehung.h"
#include "generator/TLetzteZiehungen.h"
#include "generator/TReihengenerator.h"
#include "generator/TZahlenpool.h"

#include <QElapsedTimer>
#include <QObject>
#include <QVector>

#include <optional>

class TDiagramm;
struct TFormFelder;
class THistorienQuelle;
class TMeldungen;
class TOberflaeche;
class TOptionen;
class TScheinpruefung;
class TSpielregeln;
class TStatistiken;
class TStatusLeiste;
class TTippSchein;
class TZahlenwahl;
class TZufall;
struct TPorts;

// The calculation of tips behind the start button and Ctrl+R: captures the last three draws,
// builds the number pool, then fills the twelve rows of the sheet attempt by attempt under
// the sheet-level rules; a second press stops it. It runs to its end before it returns
// (the historical analysis relies on that); pending window events are processed once per
// attempt, which is where a second press arrives.
class TBerechnung : public QObject
{
    Q_OBJECT

public:
    TBerechnung(TFormFelder& felder, THistorienQuelle& quelle, TOptionen& optionen, TZufall& zufall,
                const TSpielregeln& regeln, TTippSchein& schein, TDiagramm& diagramm, TOberflaeche& oberflaeche,
                TStatusLeiste& status, TStatistiken& statistik, TZahlenwahl& zahlenwahl, TScheinpruefung& pruefung,
                const TMeldungen& meldungen, const TPorts& ports);

    // Starts a calculation, or asks the running one to stop. Throws TFehler when the history
    // cannot be read, a locked row holds something other than whole numbers or a weight of
    // the number dialog is no whole number; the button, the flags and the options the run
    // changed are restored first.
    void Label28Click();
    void Berechnen1Click() { Label28Click(); }
    // Starts a calculation of `tippanzahl` rows; ignored while one is under way. The tip count
    // option is set to it first, as its spin box would be: the analysis's report and the order
    // read it afterwards.
    void berechnen(int tippanzahl);

    // Why no calculation can start on the draws `alle`, whose statistics cover the draws from
    // `start` to the draw that the end date `ende` selects (the first on or after it, else the
    // last): there is no draw at all, or none in that window. Nothing when one can start.
    static std::optional<QString> ohneZiehungen(const QVector<TZiehung>& alle, double start, double ende,
                                                const TMeldungen& meldungen);

    // A calculation is under way (from the first press until it has wound down).
    bool aktiv() const { return m_aktiv; }

    const TZahlenpool& pool() const { return m_pool; }
    const TLetzteZiehungen& letzteZiehungen() const { return m_ziehungen; }
    // The numbers of the finished rows as bits (bit i for number i).
    const TFeld<quint64, 1, 12>& Scheinzahlen() const { return m_Scheinzahlen; }

private:
    void rechnen();
    // Both ways the calculation can end before drawing a row: the button and the sheet check back.
    void vorzeitigBeenden();
    void reihenPhase();
    bool Versuch(int r);
    // The start button still shows Meldung(20): no stop was asked for.
    bool laeuftNoch();
    void sanduhr(bool an);
    void optionenZurueck();
    void zeileZeigen();
    void aufraeumen();
    // Datum1 and Zahl back to the draw the sheet's header shows.
    void gezeigteZiehungZurueck();

    TFormFelder& m_felder;
    THistorienQuelle& m_quelle;
    TOptionen& m_optionen;
    TTippSchein& m_schein;
    TOberflaeche& m_oberflaeche;
    TStatusLeiste& m_status;
    TScheinpruefung& m_pruefung;
    const TMeldungen& m_meldungen;
    const TPorts& m_ports;
    TZahlenpool m_pool;
    TReihengenerator m_generator;
    TLetzteZiehungen m_ziehungen;
    TFeld<quint64, 1, 12> m_Scheinzahlen;

    bool m_aktiv = false;
    bool m_inReihen = false;
    bool m_sanduhr = false;

    // The options the run may change, as they were at its start.
    bool m_startGesichert = false;
    bool m_startCheckBox8 = false;
    int m_startUpDown4 = 0;
    int m_startUpDown5 = 0;
    int m_startUpDown6 = 0;

    // The draw the header shows once the run has chosen it: the pool's statistics and the
    // history tests of the attempts leave other draws in Datum1 and Zahl.
    bool m_gezeigtGesichert = false;
    double m_gezeigtDatum = 0;
    TFeld<int, 1, 8> m_gezeigtZahl;

    // The button's caption is read again only after it or the catalogue changed.
    bool m_knopfGeprueft = false;
    bool m_knopfZeigtStoppen = false;

    // Status panel 1 shows the current row about as often as the window processes events.
    QElapsedTimer m_zeilenUhr;
    unsigned m_versuche = 0;
};
