#include "generator/TBerechnung.h"

#include "base/TDatum.h"
#include "base/TFehler.h"
#include "base/TFormFelder.h"
#include "base/TMeldungen.h"
#include "base/TOberflaeche.h"
#include "base/TStatusLeiste.h"
#include "base/TZahlText.h"
#include "evaluation/TScheinpruefung.h"
#include "generator/TOptionen.h"
#include "history/THistorienQuelle.h"
#include "platform/IDialoge.h"
#include "platform/IEreignisse.h"
#include "platform/IZahlenwahlDialog.h"
#include "platform/TPorts.h"
#include "sheet/TTippSchein.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString Knopf = u"BitBtn4"_s;
const QString Uebersicht = u"TabSheet1"_s;

// How often the status row is refreshed at most, in attempts and milliseconds.
constexpr unsigned ZeileJeVersuche = 64;
constexpr qint64 ZeileJeMillisekunden = 15;

} // namespace

TBerechnung::TBerechnung(TFormFelder& felder, THistorienQuelle& quelle, TOptionen& optionen, TZufall& zufall,
                         const TSpielregeln& regeln, TTippSchein& schein, TDiagramm& diagramm,
                         TOberflaeche& oberflaeche, TStatusLeiste& status, TStatistiken& statistik,
                         TZahlenwahl& zahlenwahl, TScheinpruefung& pruefung, const TMeldungen& meldungen,
                         const TPorts& ports)
    : m_felder(felder), m_quelle(quelle), m_optionen(optionen), m_schein(schein), m_oberflaeche(oberflaeche),
      m_status(status), m_pruefung(pruefung), m_meldungen(meldungen), m_ports(ports),
      m_pool(optionen, statistik, zahlenwahl, oberflaeche, status, meldungen, ports),
      m_generator(felder, quelle, optionen, zufall, regeln, statistik, diagramm, meldungen)
{
    connect(&m_oberflaeche, &TOberflaeche::textGeaendert, this, [this](const QString& name) {
        if (name == Knopf)
            m_knopfGeprueft = false;
    });
    connect(&m_meldungen, &TMeldungen::geaendert, this, [this] { m_knopfGeprueft = false; });
}

bool TBerechnung::laeuftNoch()
{
    if (!m_knopfGeprueft) {
        m_knopfZeigtStoppen = m_oberflaeche.text(Knopf) == m_meldungen.Meldung(20);
        m_knopfGeprueft = true;
    }
    return m_knopfZeigtStoppen;
}

void TBerechnung::sanduhr(bool an)
{
    if (m_sanduhr == an)
        return;
    m_sanduhr = an;
    gesetzt(m_ports.ereignisse).sanduhr(an);
}

void TBerechnung::Label28Click()
{
    TFormFelder& f = m_felder;
    TOberflaeche& o = m_oberflaeche;
    if (f.Tippsberechnen.isEmpty())
        f.Tippsberechnen = o.text(Knopf);
    if (o.text(Knopf) == m_meldungen.Meldung(20)) {
        o.setText(Knopf, f.Tippsberechnen);
        return;
    }
    // A press after the stop, before the stopped run has wound down, would start a second
    // run inside the first and spoil both; it is ignored.
    if (m_aktiv)
        return;
    o.setText(Knopf, m_meldungen.Meldung(20));
    m_aktiv = true;
    try {
        // The pool's statistics, the last draws and the generator all read the same history.
        const THistorienSchnappschuss schnappschuss(m_quelle.historie());
        rechnen();
    } catch (...) {
        aufraeumen();
        m_aktiv = false;
        throw;
    }
    m_aktiv = false;
}

void TBerechnung::berechnen(int tippanzahl)
{
    if (m_aktiv)
        return;
    m_optionen.setUpDown(TZaehler::Tippanzahl, tippanzahl);
    Label28Click();
}

std::optional<QString> TBerechnung::ohneZiehungen(const QVector<TZiehung>& alle, double start, double ende,
                                                  const TMeldungen& m)
{
    if (alle.isEmpty())
        return m.Meldung(133);
    const double ziel = TDatum::runden(ende);
    const auto gewaehlt = std::find_if(alle.begin(), alle.end(), [ziel](const TZiehung& z) { return z.Datum >= ziel; });
    const double bis = gewaehlt != alle.end() ? gewaehlt->Datum : alle.constLast().Datum;
    if (std::any_of(alle.begin(), alle.end(), [&](const TZiehung& z) { return z.Datum >= start && z.Datum <= bis; }))
        return std::nullopt;
    return m.Meldung(134).arg(TDatum::kurz(TDatum::nach(start)), TDatum::kurz(TDatum::nach(bis)));
}

void TBerechnung::rechnen()
{
    TFormFelder& f = m_felder;
    TOptionen& o = m_optionen;
    // With no draw to count every statistic is 0, and rows would be made up from nothing:
    // the run ends before it changes anything. A missing file holds no draw; anything else in
    // its place is read and fails with its own error.
    const bool vorhanden = QFileInfo::exists(m_quelle.historie().datei().pfad());
    if (const auto grund = ohneZiehungen(vorhanden ? m_quelle.historie().ziehungen() : QVector<TZiehung>(),
                                         o.DateTimePicker(TDatumsfeld::Statistikbeginn),
                                         o.DateTimePicker(TDatumsfeld::Enddatum), m_meldungen)) {
        vorzeitigBeenden();
        m_status.setPanel(1, *grund);
        gesetzt(m_ports.dialoge).fehler(*grund);
        return;
    }
    m_inReihen = false;
    m_startGesichert = false;
    m_gezeigtGesichert = false;

    f.sortieren = false;
    f.LaufMax = o.UpDown(TZaehler::Laufbudget) * 1000;
    m_startCheckBox8 = o.CheckBox(TSchalter::PaarErzwingen);
    m_startUpDown4 = o.UpDown(TZaehler::LetzteZiehung);
    m_startUpDown5 = o.UpDown(TZaehler::VorletzteZiehung);
    m_startUpDown6 = o.UpDown(TZaehler::DatenbankTreffer);
    m_startGesichert = true;
    sanduhr(true);

    m_ziehungen =
        TLetzteZiehungen::ausHistorie(m_quelle.historie().ziehungen(), o.DateTimePicker(TDatumsfeld::Enddatum), f.Zahl);
    // The current draw at the end date, which the header shows and the sheet is checked against.
    m_pruefung.SpeedButton5Click();
    m_gezeigtDatum = f.Datum1;
    m_gezeigtZahl = f.Zahl;
    m_gezeigtGesichert = true;
    m_schein.SpeedButton11Click();
    m_Scheinzahlen.fuellen(0);
    m_pool.leeren();

    m_pool.aufbauen(m_ziehungen);
    if (o.CheckBox(TSchalter::Kontrollliste)) {
        m_pool.dialogVorbereiten();
        sanduhr(false);
        const TDialogErgebnis ergebnis = gesetzt(m_ports.zahlenwahl).zeigen();
        if (ergebnis == TDialogErgebnis::Rechnen) {
            m_pool.ListeUebernehmen();
        } else if (ergebnis != TDialogErgebnis::Ok) {
            vorzeitigBeenden();
            return;
        }
    }
    // Fewer than five different numbers could never complete a row: the draw of its
    // numbers would repeat for ever.
    const int verschiedene = m_pool.verschiedene();
    if (verschiedene < 5) {
        m_status.setPanel(1, m_meldungen.Meldung(verschiedene == 0 ? 80 : 81));
        vorzeitigBeenden();
        return;
    }

    reihenPhase();

    m_generator.diagrammNachziehen();
    f.sortieren = true;
    gezeigteZiehungZurueck();
    m_pruefung.Komplettcheck();
    sanduhr(false);
    m_status.setPanel(1, m_meldungen.Meldung(f.Lauf < f.LaufMax ? 30 : 29));
    optionenZurueck();
    gesetzt(m_ports.ereignisse).neuZeichnen();
    f.Berechnunglaeuft = false;
    m_inReihen = false;
    m_oberflaeche.setText(Knopf, f.Tippsberechnen);
}

void TBerechnung::gezeigteZiehungZurueck()
{
    if (!m_gezeigtGesichert)
        return;
    TFormFelder& f = m_felder;
    f.Datum1 = m_gezeigtDatum;
    f.Zahl = m_gezeigtZahl;
    m_gezeigtGesichert = false;
}

void TBerechnung::vorzeitigBeenden()
{
    gezeigteZiehungZurueck();
    sanduhr(false);
    m_oberflaeche.setText(Knopf, m_felder.Tippsberechnen);
    m_felder.sortieren = true;
}

void TBerechnung::reihenPhase()
{
    TFormFelder& f = m_felder;
    TOptionen& o = m_optionen;
    TTippSchein& schein = m_schein;
    TFeld<quint8, 1, 7>& reihe = m_generator.Reihe;

    m_status.setPanel(1, m_meldungen.Meldung(27));
    m_generator.leeren();
    f.Berechnunglaeuft = true;
    f.Lauf = 0;
    m_oberflaeche.zeigeSeite(Uebersicht);
    m_inReihen = true;
    m_generator.beginnen(m_pool, m_ziehungen, m_Scheinzahlen);
    m_zeilenUhr.start();
    m_versuche = 0;

    for (int r = 1; r <= TTippSchein::Reihen; ++r) {
        if (schein.Gesperrt(r)) {
            for (int s = 0; s < TTipp::Zellen; ++s) {
                const QString& text = schein.zelle(r, s);
                const auto wert = zahlAus(text);
                if (!wert)
                    throw TFehler(m_meldungen.Meldung(82).arg(text));
                reihe[s + 1] = static_cast<quint8>(*wert); // the cell validation keeps it within 1-50
            }
        } else {
            bool fertig = false;
            if (r == 1 || (f.Lauf < f.LaufMax && r - 1 < o.UpDown(TZaehler::Tippanzahl))) {
                while (!fertig && f.Lauf < f.LaufMax && laeuftNoch())
                    fertig = Versuch(r);
            }
            if (f.Lauf >= f.LaufMax)
                m_generator.leeren();
            for (int i = 1; i <= 5; ++i) {
                for (int j = i + 1; j <= 5; ++j) {
                    if (reihe[i] > reihe[j])
                        std::swap(reihe[i], reihe[j]);
                }
            }
            int summe = 0;
            for (int i = 1; i <= 5; ++i)
                summe += reihe[i];
            schein.setQuersumme(r, QString::number(summe));
        }
        quint64 maske = 0;
        for (int s = 0; s < TTipp::Zellen; ++s)
            schein.setZelle(r, s, QString::number(reihe[s + 1]));
        for (int i = 1; i <= 5; ++i) {
            if (reihe[i] >= 1 && reihe[i] <= 50)
                maske |= quint64(1) << reihe[i];
        }
        m_Scheinzahlen[r] = maske;
        gesetzt(m_ports.ereignisse).neuZeichnen();
        m_generator.leeren();
    }
}

bool TBerechnung::Versuch(int r)
{
    TFormFelder& f = m_felder;
    TOptionen& o = m_optionen;
    gesetzt(m_ports.ereignisse).verarbeiten();
    ++f.Lauf;
    // The rules fire on exact equality only: a count passed inside the star choice is missed.
    if (2 * f.Lauf == f.LaufMax)
        o.setCheckBox(TSchalter::PaarErzwingen, false);
    if (r >= 3) {
        if (f.Lauf == f.LaufMax - 20000)
            o.setUpDown(TZaehler::DatenbankTreffer, 6);
        if (f.Lauf == f.LaufMax - 10000) {
            o.setUpDown(TZaehler::VorletzteZiehung, 2);
            if (r != 8)
                o.setUpDown(TZaehler::LetzteZiehung, 1);
        }
        if (f.Lauf == f.LaufMax - 5000) {
            if (r != 8)
                o.setUpDown(TZaehler::VorletzteZiehung, 3);
            o.setUpDown(TZaehler::LetzteZiehung, 2);
        }
    }
    const bool angenommen = m_generator.Versuch(r, laeuftNoch());
    if (++m_versuche % ZeileJeVersuche == 0 && m_zeilenUhr.elapsed() >= ZeileJeMillisekunden) {
        zeileZeigen();
        m_zeilenUhr.restart();
    }
    return angenommen;
}

void TBerechnung::zeileZeigen()
{
    m_status.setPanel(1, m_generator.statusZeile());
    m_generator.zeileGezeigt();
}

void TBerechnung::optionenZurueck()
{
    if (!m_startGesichert)
        return;
    TOptionen& o = m_optionen;
    o.setCheckBox(TSchalter::PaarErzwingen, m_startCheckBox8);
    o.setUpDown(TZaehler::LetzteZiehung, m_startUpDown4);
    o.setUpDown(TZaehler::VorletzteZiehung, m_startUpDown5);
    o.setUpDown(TZaehler::DatenbankTreffer, m_startUpDown6);
    m_startGesichert = false;
}

void TBerechnung::aufraeumen()
{
    TFormFelder& f = m_felder;
    if (m_inReihen) {
        try {
            m_generator.diagrammNachziehen();
        } catch (const TFehler&) {
            // the history that failed the run cannot redraw the chart either
        }
        if (m_generator.neueZeile())
            zeileZeigen();
        m_inReihen = false;
    }
    optionenZurueck();
    gezeigteZiehungZurueck();
    sanduhr(false);
    f.Berechnunglaeuft = false;
    f.sortieren = true;
    m_oberflaeche.setText(Knopf, f.Tippsberechnen);
}
