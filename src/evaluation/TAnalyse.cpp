#include "evaluation/TAnalyse.h"

#include "base/TDateiSchreiber.h"
#include "base/TDatum.h"
#include "base/TFehler.h"
#include "base/TFormFelder.h"
#include "base/TMeldungen.h"
#include "base/TOberflaeche.h"
#include "base/TStatusLeiste.h"
#include "base/TZahlText.h"
#include "evaluation/TGewinnanzeige.h"
#include "evaluation/TReihenTreffer.h"
#include "evaluation/TScheinpruefung.h"
#include "generator/TBerechnung.h"
#include "generator/TOptionen.h"
#include "generator/TZufall.h"
#include "history/THistorienQuelle.h"
#include "history/TZiehungsNavigation.h"
#include "platform/IDialoge.h"
#include "platform/IEreignisse.h"
#include "platform/IShell.h"
#include "platform/IUhr.h"
#include "platform/TPorts.h"
#include "platform/TSanduhr.h"
#include "sheet/TTippSchein.h"
#include "stats/TDiagramm.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <climits>

using namespace Qt::StringLiterals;

namespace {

const QString Stoppknopf = u"SpeedButton27"_s;
const QString Startknoepfe[] = {u"BitBtn9"_s, u"BitBtn19"_s};

QString kurz(double tag)
{
    return TDatum::kurz(TDatum::nach(tag));
}

// The round's date in the narrow first panel of the status bar.
QString knapp(double tag)
{
    return TDatum::nach(tag).toString(u"dd.MM.yy"_s);
}

} // namespace

// An analysis under way: the stop button shows, the start buttons rest, and a stop request
// of an earlier run is forgotten. Undone on every way out. Every round reads the history as it
// was when the analysis started.
class TAnalyse::TLauf
{
public:
    explicit TLauf(TAnalyse& analyse) : m_analyse(analyse), m_schnappschuss(analyse.m_quelle.historie())
    {
        TOberflaeche& o = m_analyse.m_oberflaeche;
        m_analyse.m_laeuft = true;
        m_analyse.m_halt = THalt::Nein;
        for (const QString& knopf : Startknoepfe)
            o.setAktiv(knopf, false);
        o.setSichtbar(Stoppknopf, true);
        Q_EMIT m_analyse.laufGeaendert(true);
    }
    ~TLauf()
    {
        TOberflaeche& o = m_analyse.m_oberflaeche;
        o.setSichtbar(Stoppknopf, false);
        for (const QString& knopf : Startknoepfe)
            o.setAktiv(knopf, true);
        m_analyse.m_laeuft = false;
        Q_EMIT m_analyse.laufGeaendert(false);
    }
    TLauf(const TLauf&) = delete;
    TLauf& operator=(const TLauf&) = delete;

private:
    TAnalyse& m_analyse;
    const THistorienSchnappschuss m_schnappschuss;
};

TAnalyse::TAnalyse(TFormFelder& felder, THistorienQuelle& quelle, TOptionen& optionen, TTippSchein& schein,
                   TDiagramm& diagramm, TOberflaeche& oberflaeche, TStatusLeiste& status, const TMeldungen& meldungen,
                   TZufall& zufall, TScheinpruefung& pruefung, TBerechnung& berechnung, TZiehungsNavigation& navigation,
                   TGewinnanzeige& gewinne, const TPorts& ports)
    : m_felder(felder), m_quelle(quelle), m_optionen(optionen), m_schein(schein), m_diagramm(diagramm),
      m_oberflaeche(oberflaeche), m_status(status), m_meldungen(meldungen), m_zufall(zufall), m_pruefung(pruefung),
      m_berechnung([&berechnung] { berechnung.Label28Click(); }), m_navigation(navigation), m_gewinne(gewinne),
      m_ports(ports)
{}

QString TAnalyse::berichtPfad() const
{
    return m_felder.Home + u"Test.rtf"_s;
}

void TAnalyse::SpeedButton27Click()
{
    if (m_laeuft && m_halt == THalt::Nein)
        m_halt = THalt::MitBericht;
}

void TAnalyse::abbrechen()
{
    if (m_laeuft)
        m_halt = THalt::OhneBericht;
}

void TAnalyse::zeile(const QString& text)
{
    m_RichEdit1.append(text.split(u'\n'));
}

void TAnalyse::bilanzSchreiben(const TGewinnBilanz& bilanz, int titel)
{
    // The money follows the counts, so the counts stand as they always stood.
    const QStringList zeilen = m_gewinne.bilanzZeilen(bilanz);
    zeile(u" "_s);
    zeile(zeilen.first());
    if (titel >= 0)
        zeile(m_meldungen.Meldung(titel));
    for (qsizetype i = 1; i < zeilen.size(); ++i)
        zeile(zeilen.at(i));
}

void TAnalyse::berichtSpeichern()
{
    QString text;
    for (const QString& z : std::as_const(m_RichEdit1))
        text += z + u"\r\n"_s;
    const QString pfad = berichtPfad();
    TDateiSchreiber::ersetzen(pfad, text.toUtf8());
    if (!gesetzt(m_ports.shell).oeffnen(pfad))
        m_status.setPanel(1, m_meldungen.Meldung(141).arg(QDir::toNativeSeparators(pfad)));
}

std::optional<double> TAnalyse::zielDatum(double tag)
{
    const QVector<TZiehung>& alle = m_quelle.historie().ziehungen();
    if (alle.isEmpty())
        return std::nullopt;
    const double ziel = TDatum::runden(tag);
    const auto z = std::find_if(alle.cbegin(), alle.cend(), [ziel](const TZiehung& d) { return d.Datum >= ziel; });
    return z != alle.cend() ? z->Datum : alle.constLast().Datum;
}

bool TAnalyse::historieLeer()
{
    return m_quelle.historie().ziehungen().isEmpty();
}

int TAnalyse::rundenGrenze()
{
    // A history in date order never needs more rounds than it has draws, plus the round
    // that repeats the last draw; one out of order could otherwise lead the stepping in circles.
    const qsizetype anzahl = m_quelle.historie().ziehungen().size();
    return anzahl == 0 ? 0 : int(std::min<qsizetype>(anzahl + 1, INT_MAX));
}

bool TAnalyse::startFrage(int vorDatum, int nachDatum, int titel)
{
    const QString frage = m_meldungen.Meldung(vorDatum) + u' ' +
                          kurz(m_optionen.DateTimePicker(TDatumsfeld::Enddatum)) + u' ' +
                          m_meldungen.Meldung(nachDatum);
    return gesetzt(m_ports.dialoge).frage(frage, m_meldungen.Meldung(titel));
}

void TAnalyse::BitBtn9Click()
{
    parameterLauf([this] {
        // The generator's state as the signed 32-bit number the input box gives back.
        const QString vorgabe = QString::number(static_cast<qint32>(m_zufall.Zufallsstand));
        return zahlAus(gesetzt(m_ports.dialoge)
                           .eingabe(m_meldungen.Meldung(35), m_meldungen.Meldung(36), vorgabe)
                           .value_or(vorgabe));
    });
}

std::optional<int> TAnalyse::parameterAnalysieren(std::optional<int> glueckszahl)
{
    std::optional<int> gesetzt;
    parameterLauf([&] {
        gesetzt = glueckszahl.value_or(static_cast<qint32>(m_zufall.Zufallsstand));
        return gesetzt;
    });
    return gesetzt;
}

void TAnalyse::parameterLauf(const std::function<std::optional<int>()>& glueckszahlHolen)
{
    if (m_laeuft)
        return;
    TOptionen& o = m_optionen;
    TFormFelder& f = m_felder;
    TStatusLeiste& status = m_status;
    // A start before the first draw of the statistics' window would stop the calculation with
    // its word in every round until the window holds a draw: it is said once, before the start.
    if (m_quelle.historie().datei().existiert() && !historieLeer()) {
        if (const auto grund = TBerechnung::ohneZiehungen(m_quelle.historie().ziehungen(),
                                                          o.DateTimePicker(TDatumsfeld::Statistikbeginn),
                                                          o.DateTimePicker(TDatumsfeld::Enddatum), m_meldungen)) {
            gesetzt(m_ports.dialoge).fehler(*grund);
            return;
        }
    }
    if (!startFrage(40, 41, 42))
        return;

    TLauf lauf(*this);
    const bool liste = o.CheckBox(TSchalter::Kontrollliste);
    o.setCheckBox(TSchalter::Kontrollliste, false);
    struct TListeZurueck
    {
        TOptionen& o;
        bool liste;
        ~TListeZurueck() { o.setCheckBox(TSchalter::Kontrollliste, liste); }
    } listeZurueck{o, liste};

    double P = o.DateTimePicker(TDatumsfeld::Enddatum);
    m_pruefung.SpeedButton5Click();

    const std::optional<int> glueckszahl = glueckszahlHolen();
    try {
        if (!glueckszahl) {
            gesetzt(m_ports.dialoge).fehler(m_meldungen.Meldung(46));
            return;
        }
        m_zufall.setzen(*glueckszahl);
        status.setPanel(1, m_meldungen.Meldung(37) + u' ' + QString::number(*glueckszahl) + u' ' +
                               m_meldungen.Meldung(38));

        std::array<std::array<int, 3>, 7> summe{};
        int runden = 0;
        m_bilanz = {};
        m_bilanzNaechste = {};
        double L = TDatum::aus(gesetzt(m_ports.uhr).heute());

        // The rounds to come, for the progress line: the loop below walked on the history as it is now.
        int gesamt = 0;
        for (double l = L, p = P, picker = o.DateTimePicker(TDatumsfeld::Enddatum); l != p && gesamt < rundenGrenze();
             ++gesamt) {
            l = p;
            picker = zielDatum(picker + 7).value_or(picker);
            p = picker;
        }

        while (L != P && m_halt == THalt::Nein && runden < rundenGrenze()) {
            L = P;
            status.setPanel(0, m_meldungen.Meldung(90).arg(runden + 1).arg(std::max(gesamt, runden + 1)) + u' ' +
                                   knapp(o.DateTimePicker(TDatumsfeld::Enddatum)));
            m_zufall.setzen(*glueckszahl);
            m_berechnung();
            o.setDateTimePicker(TDatumsfeld::Enddatum, o.DateTimePicker(TDatumsfeld::Enddatum) + 7);
            m_pruefung.SpeedButton5Click();
            ++runden;
            for (int h = 0; h <= 5; ++h)
                for (int s = 0; s <= 2; ++s)
                    summe[static_cast<size_t>(h)][static_cast<size_t>(s)] += f.Statistik[h][s];
            m_bilanz += m_pruefung.letzteBilanz();
            P = o.DateTimePicker(TDatumsfeld::Enddatum);
            gesetzt(m_ports.ereignisse).verarbeiten();
        }
        if (m_halt == THalt::OhneBericht)
            return;
        if (m_halt == THalt::MitBericht)
            status.setPanel(1, m_meldungen.Meldung(91).arg(runden).arg(gesamt));

        m_RichEdit1.clear();
        zeile(m_meldungen.Meldung(43) + u'\n');
        zeile(m_meldungen.Meldung(44) + u'\t' + u"1x "_s + m_meldungen.Meldung(33) + u'\t' + u"2x "_s +
              m_meldungen.Meldung(33));
        for (size_t h = 0; h <= 5; ++h) {
            zeile(QString::number(h) + u"x\t=> "_s + QString::number(summe[h][0]) + u"\t\t=> "_s +
                  QString::number(summe[h][1]) + u"\t\t=> "_s + QString::number(summe[h][2]));
        }
        const int tipps = o.UpDown(TZaehler::Tippanzahl);
        zeile(u'\n' + m_meldungen.Meldung(7) + QString::number(runden) + u"      "_s + m_meldungen.Meldung(28) +
              u": "_s + QString::number(tipps) + u" => "_s + QString::number(runden * tipps) + u' ' +
              m_meldungen.Meldung(45));
        bilanzSchreiben(m_bilanz);
        berichtSpeichern();
    } catch (const TFehler& fehler) {
        // Message 46 is what a failed analysis has always shown; the error's own text follows so the
        // cause is not lost.
        gesetzt(m_ports.dialoge).fehler(m_meldungen.Meldung(46) + u'\n' + fehler.text());
    }
}

void TAnalyse::BitBtn19Click()
{
    ziehungenLauf([this] {
        const QString vorgabe = QString::number(SchwelleVorgabe);
        const QString antwort = gesetzt(m_ports.dialoge)
                                    .eingabe(m_meldungen.Meldung(58), m_meldungen.Meldung(59), vorgabe)
                                    .value_or(vorgabe);
        const std::optional<int> schwelle = zahlAus(antwort);
        if (!schwelle)
            throw TFehler(m_meldungen.Meldung(82).arg(antwort));
        return *schwelle;
    });
}

void TAnalyse::ziehungenAnalysieren(int schwelle)
{
    ziehungenLauf([schwelle] { return schwelle; });
}

void TAnalyse::ziehungenLauf(const std::function<int()>& schwelleHolen)
{
    if (m_laeuft)
        return;
    TOptionen& o = m_optionen;
    TFormFelder& f = m_felder;
    TStatusLeiste& status = m_status;
    if (!startFrage(55, 56, 57))
        return;

    TLauf lauf(*this);
    m_pruefung.SpeedButton5Click();
    m_oberflaeche.zeigeSeite(u"TabSheet1"_s);
    double E = o.DateTimePicker(TDatumsfeld::Enddatum) + 10;

    const int schwelle = schwelleHolen();

    std::array<int, 7> historie{};
    std::array<int, 7> naechste{};
    int runden = 0;
    m_bilanz = {};
    m_bilanzNaechste = {};
    {
        TSanduhr sanduhr(gesetzt(m_ports.ereignisse));
        TTippSchein& schein = m_schein;
        TScheinpruefung& pruefung = m_pruefung;
        // One round per draw from the current one up to the second-to-last, at least one.
        const int gesamt = std::max(1, int(m_quelle.historie().ziehungen().size()) - 1 - f.Position);

        // Without any draw the next-draw step could never reach the loop's limit.
        while (E > f.Datum1 && m_halt == THalt::Nein && !historieLeer()) {
            schein.SpeedButton11Click();
            for (int k = 0; k < 5; ++k)
                schein.setZelle(1, k, QString::number(f.Zahl[k + 1]));
            schein.setZelle(1, TTippSchein::S1, QString::number(f.Zahl[7]));
            schein.setZelle(1, TTippSchein::S2, QString::number(f.Zahl[8]));

            status.setPanel(0, kurz(E));
            status.setPanel(1, kurz(f.Datum1) + u"   "_s +
                                   m_meldungen.Meldung(90).arg(runden + 1).arg(std::max(gesamt, runden + 1)));
            gesetzt(m_ports.ereignisse).neuZeichnen();

            QVector<TZiehung> alle;
            try {
                alle = m_quelle.historie().ziehungen();
            } catch (const TFehler&) {
                // a failed read simply ends the reading
            }
            f.Gewinn = 0;
            m_diagramm.zuruecksetzen();
            f.dfb = o.DateTimePicker(TDatumsfeld::Enddatum);
            const TScheinpruefung::TReihenZahlen reihe = TScheinpruefung::zahlenAus(schein.reihe(1).zellen);
            const TGewinnquoten* quoten = m_gewinne.quoten();
            // The draw at the top of the sheet: a stop at a hit puts it back, so that the next
            // sheet check compares with the draw shown and not with the one the hit was found in.
            const double gezeigtDatum = f.Datum1;
            const TFeld<int, 1, 8> gezeigtZahl = f.Zahl;
            for (const TZiehung& z : alle) {
                if (z.Datum < f.aktDatum || z.Datum >= f.dfb)
                    continue;
                f.Datum1 = z.Datum;
                for (int i = 1; i <= 8; ++i)
                    f.Zahl[i] = z.Zahlen[i];
                pruefung.Zettelcheck(reihe);
                // Row 1 as if played at the earlier draw.
                const TReihenTreffer einmal = TReihenTreffer::zaehlen(reihe, ziehungsWerte(z));
                if (einmal.vollstaendig)
                    m_bilanz.reiheGespielt();
                m_bilanz.zaehlen(TReihenGewinn::bewerten(TDatum::nach(z.Datum), einmal, quoten));
                // A draw that repeats a number can exceed five hits; it never counts past the table.
                ++historie[static_cast<size_t>(std::clamp(f.Gewinn, 0, 6))];
                if (f.Gewinn >= schwelle) {
                    const QString treffer =
                        m_meldungen.Meldung(60) + u" :  "_s + kurz(z.Datum) + u". "_s + m_meldungen.Meldung(61);
                    if (!gesetzt(m_ports.dialoge).frage(treffer, m_meldungen.Meldung(62))) {
                        f.Datum1 = gezeigtDatum;
                        f.Zahl = gezeigtZahl;
                        return;
                    }
                }
            }
            if (!alle.isEmpty())
                E = alle.constLast().Datum;

            m_navigation.SpeedButton7Click();
            f.aktDatum = o.DateTimePicker(TDatumsfeld::Statistikbeginn);
            ++naechste[static_cast<size_t>(std::clamp(f.Gewinn, 0, 6))];
            m_bilanzNaechste += pruefung.letzteBilanz();
            ++runden;
            gesetzt(m_ports.ereignisse).verarbeiten();
        }
        if (m_halt == THalt::OhneBericht)
            return;
        if (m_halt == THalt::MitBericht)
            status.setPanel(1, m_meldungen.Meldung(91).arg(runden).arg(gesamt));
    }

    m_RichEdit1.clear();
    zeile(m_meldungen.Meldung(63));
    for (size_t i = 0; i <= 5; ++i)
        zeile(QString::number(i) + u"x    =>"_s + QString::number(historie[i]));
    zeile(u" "_s);
    zeile(m_meldungen.Meldung(64));
    for (size_t i = 0; i <= 5; ++i)
        zeile(QString::number(i) + u"x    =>"_s + QString::number(naechste[i]));
    bilanzSchreiben(m_bilanz, 63);
    bilanzSchreiben(m_bilanzNaechste, 64);
    berichtSpeichern();
}
