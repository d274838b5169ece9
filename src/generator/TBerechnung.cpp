#include "generator/TBerechnung.h"

#include "base/TDatum.h"
#include "base/TZahlText.h"
#include "evaluation/TScheinpruefung.h"
#include "kern/TKern.h"
#include "platform/IEreignisse.h"
#include "platform/IZahlenwahlDialog.h"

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

TBerechnung::TBerechnung(TKern& kern) : m_kern(kern), m_pool(kern), m_generator(kern)
{
    connect(&m_kern.oberflaeche(), &TOberflaeche::textGeaendert, this, [this](const QString& name) {
        if (name == Knopf)
            m_knopfGeprueft = false;
    });
    connect(&m_kern.meldungen(), &TMeldungen::geaendert, this, [this] { m_knopfGeprueft = false; });
}

bool TBerechnung::laeuftNoch()
{
    if (!m_knopfGeprueft) {
        m_knopfZeigtStoppen = m_kern.oberflaeche().text(Knopf) == m_kern.Meldung(20);
        m_knopfGeprueft = true;
    }
    return m_knopfZeigtStoppen;
}

void TBerechnung::sanduhr(bool an)
{
    if (m_sanduhr == an)
        return;
    m_sanduhr = an;
    m_kern.ereignisse().sanduhr(an);
}

void TBerechnung::Label28Click()
{
    TFormFelder& f = m_kern.felder();
    TOberflaeche& o = m_kern.oberflaeche();
    if (f.Tippsberechnen.isEmpty())
        f.Tippsberechnen = o.text(Knopf);
    if (o.text(Knopf) == m_kern.Meldung(20)) {
        o.setText(Knopf, f.Tippsberechnen);
        return;
    }
    // A press after the stop, before the stopped run has wound down, would start a second
    // run inside the first and spoil both; it is ignored.
    if (m_aktiv)
        return;
    o.setText(Knopf, m_kern.Meldung(20));
    m_aktiv = true;
    try {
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
    m_kern.optionen().setUpDown(8, tippanzahl);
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
    TFormFelder& f = m_kern.felder();
    TOptionen& o = m_kern.optionen();
    // With no draw to count every statistic is 0, and rows would be made up from nothing:
    // the run ends before it changes anything. A missing file holds no draw; anything else in
    // its place is read and fails with its own error.
    const bool vorhanden = QFileInfo::exists(m_kern.historie().datei().pfad());
    if (const auto grund = ohneZiehungen(vorhanden ? m_kern.historie().ziehungen() : QVector<TZiehung>(),
                                         o.DateTimePicker(TDatumsfeld::Statistikbeginn),
                                         o.DateTimePicker(TDatumsfeld::Enddatum), m_kern.meldungen())) {
        vorzeitigBeenden();
        m_kern.status().setPanel(1, *grund);
        m_kern.dialoge().fehler(*grund);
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
        TLetzteZiehungen::ausHistorie(m_kern.historie().ziehungen(), o.DateTimePicker(TDatumsfeld::Enddatum), f.Zahl);
    // The current draw at the end date, which the header shows and the sheet is checked against.
    m_kern.pruefung().SpeedButton5Click();
    m_gezeigtDatum = f.Datum1;
    m_gezeigtZahl = f.Zahl;
    m_gezeigtGesichert = true;
    m_kern.schein().SpeedButton11Click();
    m_Scheinzahlen.fuellen(0);
    m_pool.leeren();

    m_pool.aufbauen(m_ziehungen);
    if (o.CheckBox(TSchalter::Kontrollliste)) {
        m_pool.dialogVorbereiten();
        sanduhr(false);
        const TDialogErgebnis ergebnis = m_kern.zahlenwahlDialog().zeigen();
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
        m_kern.status().setPanel(1, m_kern.Meldung(verschiedene == 0 ? 80 : 81));
        vorzeitigBeenden();
        return;
    }

    reihenPhase();

    m_generator.diagrammNachziehen();
    f.sortieren = true;
    gezeigteZiehungZurueck();
    m_kern.pruefung().Komplettcheck();
    sanduhr(false);
    m_kern.status().setPanel(1, m_kern.Meldung(f.Lauf < f.LaufMax ? 30 : 29));
    optionenZurueck();
    m_kern.ereignisse().neuZeichnen();
    f.Berechnunglaeuft = false;
    m_inReihen = false;
    m_kern.oberflaeche().setText(Knopf, f.Tippsberechnen);
}

void TBerechnung::gezeigteZiehungZurueck()
{
    if (!m_gezeigtGesichert)
        return;
    TFormFelder& f = m_kern.felder();
    f.Datum1 = m_gezeigtDatum;
    f.Zahl = m_gezeigtZahl;
    m_gezeigtGesichert = false;
}

void TBerechnung::vorzeitigBeenden()
{
    gezeigteZiehungZurueck();
    sanduhr(false);
    m_kern.oberflaeche().setText(Knopf, m_kern.felder().Tippsberechnen);
    m_kern.felder().sortieren = true;
}

void TBerechnung::reihenPhase()
{
    TFormFelder& f = m_kern.felder();
    TOptionen& o = m_kern.optionen();
    TTippSchein& schein = m_kern.schein();
    TFeld<quint8, 1, 7>& reihe = m_generator.Reihe;

    m_kern.status().setPanel(1, m_kern.Meldung(27));
    m_generator.leeren();
    f.Berechnunglaeuft = true;
    f.Lauf = 0;
    m_kern.oberflaeche().zeigeSeite(Uebersicht);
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
                    throw TFehler(m_kern.Meldung(82).arg(text));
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
        m_kern.ereignisse().neuZeichnen();
        m_generator.leeren();
    }
}

bool TBerechnung::Versuch(int r)
{
    TFormFelder& f = m_kern.felder();
    TOptionen& o = m_kern.optionen();
    m_kern.ereignisse().verarbeiten();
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
    m_kern.status().setPanel(1, m_generator.statusZeile());
    m_generator.zeileGezeigt();
}

void TBerechnung::optionenZurueck()
{
    if (!m_startGesichert)
        return;
    TOptionen& o = m_kern.optionen();
    o.setCheckBox(TSchalter::PaarErzwingen, m_startCheckBox8);
    o.setUpDown(TZaehler::LetzteZiehung, m_startUpDown4);
    o.setUpDown(TZaehler::VorletzteZiehung, m_startUpDown5);
    o.setUpDown(TZaehler::DatenbankTreffer, m_startUpDown6);
    m_startGesichert = false;
}

void TBerechnung::aufraeumen()
{
    TFormFelder& f = m_kern.felder();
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
    m_kern.oberflaeche().setText(Knopf, f.Tippsberechnen);
}
