/*
 * Builds the core's subsystems over the models the core owns, and holds the few operations that
 * belong to no subsystem. Each subsystem is created with make_unique and receives references to
 * the shared models and to subsystems built before it. The order of the statements is therefore
 * the order of dependencies: language handling and prize display come before the sheet check, the
 * sheet check before nearly everything else, and navigation and calculation before the analysis.
 * The models themselves are members and exist before the constructor body runs.
 */
#include "kern/TKern.h"

#include "evaluation/TAnalyse.h"
#include "evaluation/TGewinnanzeige.h"
#include "evaluation/TScheinpruefung.h"
#include "evaluation/TSuche.h"
#include "generator/TBerechnung.h"
#include "generator/TGlueckszahl.h"
#include "generator/TZahlenwahl.h"
#include "history/TAktualisierung.h"
#include "history/TZiehungsAustausch.h"
#include "history/TZiehungsNavigation.h"
#include "kern/TStart.h"
#include "output/TAutomat.h"
#include "output/TTippListe.h"
#include "output/TWarenkorb.h"
#include "output/TWeblinks.h"
#include "platform/IUhr.h"
#include "sheet/TReihenEdit.h"
#include "sheet/TTippDateien.h"
#include "shell/TSprachen.h"
#include "stats/TStatistiken.h"

// The history starts with an empty path and gets its real one in the body. The message catalogue
// it points to is a member declared earlier, so it already exists here.
TKern::TKern(const TOrte& orte, const TSpielregeln& regeln)
    : m_orte(orte), m_regeln(regeln), m_schein(m_regeln), m_historie(QString(), &m_meldungen)
{
    // Home goes into the form fields before the path is taken from the history source, which was
    // built over those fields.
    m_felder.Home = m_orte.Home;
    m_historie.setPfad(zahlenPfad());
    // The sheet check and the update write dates in the language's locale; the callback only
    // runs on a later language switch, when the sheet check exists.
    m_sprachen = std::make_unique<TSprachen>(m_felder, m_orte, m_optionen, m_meldungen, m_oberflaeche, m_ports, [this] {
        m_pruefung->ziehungNeuZeigen();
        m_diagramm.titelNeuSchreiben();
    });
    // Built early: the sheet check and the search show prize classes through it.
    m_gewinne = std::make_unique<TGewinnanzeige>(m_orte, m_meldungen, m_optionen);
    // The last argument reports whether an analysis runs. m_analyse is built near the end, so
    // until then the lambda's null test makes it return false.
    m_pruefung = std::make_unique<TScheinpruefung>(m_felder, m_quelle, m_optionen, m_schein, m_oberflaeche, m_status,
                                                   *m_gewinne, *m_sprachen, m_orte, m_meldungen, m_ports,
                                                   [this] { return m_analyse && m_analyse->laeuft(); });
    m_austausch = std::make_unique<TZiehungsAustausch>(m_felder, m_quelle, m_optionen, *m_pruefung, m_meldungen,
                                                       m_status, m_ports);
    m_statistik = std::make_unique<TStatistiken>(m_felder, m_quelle, m_optionen, m_diagramm, m_oberflaeche, *m_pruefung,
                                                 m_schein, m_regeln, m_meldungen, m_ports);
    m_navigation =
        std::make_unique<TZiehungsNavigation>(m_felder, m_quelle, *m_pruefung, m_optionen, m_regeln, m_ports);
    m_tippDateien = std::make_unique<TTippDateien>(m_schein, *m_pruefung, m_felder, m_optionen, m_ports);
    m_zahlenwahl = std::make_unique<TZahlenwahl>(m_felder, m_meldungen, m_zufall, m_ports);
    m_reihenEdit =
        std::make_unique<TReihenEdit>(*m_zahlenwahl, m_schein, *m_pruefung, m_regeln, m_zufall, m_meldungen, m_ports);
    m_start = std::make_unique<TStart>(*this);
    m_glueckszahl = std::make_unique<TGlueckszahl>(m_zufall, m_meldungen, m_status, m_ports);
    m_aktualisierung = std::make_unique<TAktualisierung>(m_felder, m_quelle, m_optionen, m_oberflaeche, m_status,
                                                         m_meldungen, m_regeln, *m_pruefung, *m_sprachen, m_ports);
    m_warenkorb = std::make_unique<TWarenkorb>(m_optionen, m_schein, m_meldungen, m_status, m_ports);
    m_weblinks = std::make_unique<TWeblinks>(m_meldungen, m_ports);
    m_automat = std::make_unique<TAutomat>(
        m_felder, m_orte, m_optionen, m_meldungen, m_status, *m_tippDateien,
        [this]() -> IEinstellungsSpeicher& { return speicher(); }, m_ports);
    m_berechnung = std::make_unique<TBerechnung>(m_felder, m_quelle, m_optionen, m_zufall, m_regeln, m_schein,
                                                 m_diagramm, m_oberflaeche, m_status, *m_statistik, *m_zahlenwahl,
                                                 *m_pruefung, m_meldungen, m_ports);
    m_suche = std::make_unique<TSuche>(m_felder, m_quelle, m_optionen, m_schein, m_diagramm, *m_pruefung, *m_gewinne,
                                       m_meldungen, m_status, m_ports);
    // Built last but one: it takes the sheet check, the calculation, the navigation and the prize
    // display, all created above.
    m_analyse = std::make_unique<TAnalyse>(m_felder, m_quelle, m_optionen, m_schein, m_diagramm, m_oberflaeche,
                                           m_status, m_meldungen, m_zufall, *m_pruefung, *m_berechnung, *m_navigation,
                                           *m_gewinne, m_ports);
    m_tippListe = std::make_unique<TTippListe>(m_felder, m_optionen, m_schein, m_meldungen, m_status, m_ports);
}

// Defined here, where every subsystem type is complete, because unique_ptr needs the full type to
// delete its object.
TKern::~TKern() = default;

THistorie& TKern::historie()
{
    return m_quelle.historie();
}

void TKern::zufallVonUhr()
{
    // Reads the counter of the clock port that setPorts supplied.
    m_zufall.vonZaehler(uhr().zaehler());
}

void TKern::UpDown7Changing()
{
    // The up-down position times 1000: a position of 100 gives 100000, the same value FormCreate
    // sets as its default before calling this.
    m_felder.LaufMax = m_optionen.UpDown(TZaehler::Laufbudget) * 1000;
}
