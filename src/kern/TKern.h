#pragma once

#include "base/TFehler.h"
#include "base/TFormFelder.h"
#include "base/TMeldungen.h"
#include "base/TMitgefuehrt.h"
#include "base/TOberflaeche.h"
#include "base/TOrte.h"
#include "base/TStatusLeiste.h"
#include "generator/TOptionen.h"
#include "generator/TSpielregeln.h"
#include "generator/TZufall.h"
#include "history/THistorienQuelle.h"
#include "history/TZiehungsDatei.h"
#include "platform/IDialoge.h"
#include "platform/TPorts.h"
#include "sheet/TTippSchein.h"
#include "shell/IEinstellungsSpeicher.h"
#include "stats/TDiagramm.h"

#include <QObject>

#include <memory>

class TAktualisierung;
class TBerechnung;
class TGlueckszahl;
class TScheinpruefung;
class TZiehungsAustausch;
class TStatistiken;
class TZahlenwahl;
class TZiehungsNavigation;
class TReihenEdit;
class TTippDateien;
class TStart;
class TWarenkorb;
class TWeblinks;
class TAutomat;
class TSuche;
class TAnalyse;
class TTippListe;
class TSprachen;
class TGewinnanzeige;

// The program's core: the shared state of the main window as small models, the ports
// to everything outside, and the operations of each subsystem. The windows bind to it
// and forward every user action here.
class TKern : public QObject
{
    Q_OBJECT

public:
    explicit TKern(const TOrte& orte, const TSpielregeln& regeln = TSpielregeln::aktuell());
    ~TKern() override;

    const TOrte& orte() const { return m_orte; }
    const TSpielregeln& regeln() const { return m_regeln; }
    TFormFelder& felder() { return m_felder; }
    const TFormFelder& felder() const { return m_felder; }
    TMeldungen& meldungen() { return m_meldungen; }
    QString Meldung(int n) const { return m_meldungen.Meldung(n); }
    TZufall& zufall() { return m_zufall; }
    TOptionen& optionen() { return m_optionen; }
    TTippSchein& schein() { return m_schein; }
    TDiagramm& diagramm() { return m_diagramm; }
    TStatusLeiste& status() { return m_status; }
    TOberflaeche& oberflaeche() { return m_oberflaeche; }
    TMitgefuehrt& mitgefuehrt() { return m_mitgefuehrt; }

    // The history file Home + ZahlenFile, held in memory between reads.
    THistorie& historie();
    THistorienQuelle& quelle() { return m_quelle; }
    QString zahlenPfad() const { return m_quelle.pfad(); }

    const TPorts& ports() const { return m_ports; }
    void setPorts(const TPorts& ports) { m_ports = ports; }
    IDialoge& dialoge() const { return gesetzt(m_ports.dialoge); }
    IShell& shell() const { return gesetzt(m_ports.shell); }
    IKlang& klang() const { return gesetzt(m_ports.klang); }
    IEreignisse& ereignisse() const { return gesetzt(m_ports.ereignisse); }
    IUhr& uhr() const { return gesetzt(m_ports.uhr); }
    IHttp& http() const { return gesetzt(m_ports.http); }
    IZahlenwahlDialog& zahlenwahlDialog() const { return gesetzt(m_ports.zahlenwahl); }
    IZiehungsEingabe& ziehungsEingabe() const { return gesetzt(m_ports.ziehungsEingabe); }
    IHauptfenster& hauptfenster() const { return gesetzt(m_ports.hauptfenster); }
    IGeheimnisse& geheimnisse() const { return gesetzt(m_ports.geheimnisse); }
    IScriptDialog& scriptDialog() const { return gesetzt(m_ports.scriptDialog); }
    IKomponenten& komponenten() const { return gesetzt(m_ports.komponenten); }

    // The settings store; set before start-up, not owned.
    void setSpeicher(IEinstellungsSpeicher* speicher) { m_speicher = speicher; }
    IEinstellungsSpeicher& speicher() const { return gesetzt(m_speicher); }

    // The operations of the subsystems.
    TScheinpruefung& pruefung() { return *m_pruefung; }
    TZiehungsAustausch& austausch() { return *m_austausch; }
    TStatistiken& statistik() { return *m_statistik; }
    TZiehungsNavigation& navigation() { return *m_navigation; }
    TReihenEdit& reihenEdit() { return *m_reihenEdit; }
    TTippDateien& tippDateien() { return *m_tippDateien; }
    // The number selection dialog's boxes, weights and random pick.
    TZahlenwahl& zahlenwahl() { return *m_zahlenwahl; }
    TStart& start() { return *m_start; }
    TGlueckszahl& glueckszahl() { return *m_glueckszahl; }
    // The internet update of the history.
    TAktualisierung& aktualisierung() { return *m_aktualisierung; }
    // The hand-overs: basket page, web links, web automat.
    TWarenkorb& warenkorb() { return *m_warenkorb; }
    TWeblinks& weblinks() { return *m_weblinks; }
    TAutomat& automat() { return *m_automat; }
    // The tip calculation: Label28Click / Berechnen1Click.
    TBerechnung& berechnung() { return *m_berechnung; }
    // Searching the history for the tips, the historical analyses, the tip list.
    TSuche& suche() { return *m_suche; }
    TAnalyse& analyse() { return *m_analyse; }
    TTippListe& tippListe() { return *m_tippListe; }
    // The languages and their files.
    TSprachen& sprachen() { return *m_sprachen; }
    // Prize classes, amounts and the prize table.
    TGewinnanzeige& gewinne() { return *m_gewinne; }

    // The run budget follows UpDown7: LaufMax = position x 1000.
    void UpDown7Changing();

    // Seeds the random source from the high-resolution counter.
    void zufallVonUhr();

    // Runs an operation; a TFehler it throws ends it and is shown to the user.
    // Returns false when the operation failed.
    template <typename F>
    bool ausfuehren(F&& operation)
    {
        try {
            operation();
            return true;
        } catch (const TFehler& fehler) {
            dialoge().fehler(fehler.text());
            return false;
        }
    }

private:
    TOrte m_orte;
    TSpielregeln m_regeln;
    TFormFelder m_felder;
    TMeldungen m_meldungen;
    TZufall m_zufall;
    TOptionen m_optionen;
    TTippSchein m_schein;
    TDiagramm m_diagramm;
    TStatusLeiste m_status;
    TOberflaeche m_oberflaeche;
    TMitgefuehrt m_mitgefuehrt;
    THistorie m_historie;
    THistorienQuelle m_quelle{m_historie, m_felder};
    TPorts m_ports;
    IEinstellungsSpeicher* m_speicher = nullptr;

    std::unique_ptr<TScheinpruefung> m_pruefung;
    std::unique_ptr<TZiehungsAustausch> m_austausch;
    std::unique_ptr<TStatistiken> m_statistik;
    std::unique_ptr<TZiehungsNavigation> m_navigation;
    std::unique_ptr<TReihenEdit> m_reihenEdit;
    std::unique_ptr<TTippDateien> m_tippDateien;
    std::unique_ptr<TZahlenwahl> m_zahlenwahl;
    std::unique_ptr<TStart> m_start;
    std::unique_ptr<TGlueckszahl> m_glueckszahl;
    std::unique_ptr<TAktualisierung> m_aktualisierung;
    std::unique_ptr<TWarenkorb> m_warenkorb;
    std::unique_ptr<TWeblinks> m_weblinks;
    std::unique_ptr<TAutomat> m_automat;
    std::unique_ptr<TBerechnung> m_berechnung;
    std::unique_ptr<TSuche> m_suche;
    std::unique_ptr<TAnalyse> m_analyse;
    std::unique_ptr<TTippListe> m_tippListe;
    std::unique_ptr<TSprachen> m_sprachen;
    std::unique_ptr<TGewinnanzeige> m_gewinne;
};
