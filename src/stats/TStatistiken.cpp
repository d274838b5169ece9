#include "stats/TStatistiken.h"

#include "base/TDatum.h"
#include "base/TFehler.h"
#include "base/TFormFelder.h"
#include "base/TMeldungen.h"
#include "base/TOberflaeche.h"
#include "evaluation/TScheinpruefung.h"
#include "generator/TOptionen.h"
#include "generator/TSpielregeln.h"
#include "history/THistorienQuelle.h"
#include "platform/IEreignisse.h"
#include "platform/TPorts.h"
#include "platform/TSanduhr.h"
#include "sheet/TTippSchein.h"
#include "stats/TDiagramm.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

QString ganzzahl(qint64 wert)
{
    return QString::number(wert);
}

} // namespace

QString TStatistiken::Diagrammseite()
{
    return u"TabSheet5"_s;
}

int TStatistiken::sternMax() const
{
    return TStatistikDaten::sterneBis(m_regeln.SternMax());
}

void TStatistiken::bereichSetzen(double boden, double minimum, double maximum)
{
    TDiagramm& d = m_diagramm;
    d.setLinksMinimum(boden);
    d.setLinksMaximum(maximum);
    d.setLinksMinimum(minimum);
}

double TStatistiken::sternStart(bool regelnBeachten) const
{
    return TStatistikDaten::sternStart(m_optionen.DateTimePicker(TDatumsfeld::Statistikbeginn),
                                       regelnBeachten ? std::optional(TDatum::aus(m_regeln.sternAb())) : std::nullopt);
}

void TStatistiken::balken(const TZaehlung& z, bool zahlFarben)
{
    TDiagramm& d = m_diagramm;
    for (int i = 1; i <= z.bis; ++i)
        d.hinzufuegen(i, z.wert[static_cast<size_t>(i)], zahlFarben ? TDiagramm::zahlFarbe(i) : TDiagramm::SerienFarbe);
}

void TStatistiken::SpeedButton2Click()
{
    verteilung();
}

TZaehlung TStatistiken::verteilung()
{
    TSanduhr sanduhr(gesetzt(m_ports.ereignisse));
    const QVector<TZiehung>& alle = m_quelle.historie().ziehungen();
    TFormFelder& f = m_felder;
    f.aktDatum = m_optionen.DateTimePicker(TDatumsfeld::Statistikbeginn);
    f.dfb = m_optionen.DateTimePicker(TDatumsfeld::Enddatum);
    const TZaehlung z = TStatistikDaten::zahlen(alle, f.aktDatum, f.dfb);

    TDiagramm& d = m_diagramm;
    d.zuruecksetzen();
    balken(z, true);
    bereichSetzen(0, z.minimum(), z.maximum());
    d.setUntenAutomatisch();
    d.setTitel([n = z.ziehungen, mittel = z.durchschnitt(), this]() -> QString {
        return m_meldungen.Meldung(6) + u"     "_s + m_meldungen.Meldung(7) + ganzzahl(n) + u"    "_s +
               m_meldungen.Meldung(8) + ganzzahl(mittel);
    });
    return z;
}

void TStatistiken::SpeedButton9Click()
{
    TSanduhr sanduhr(gesetzt(m_ports.ereignisse));
    const QVector<TZiehung>& alle = m_quelle.historie().ziehungen();
    TFormFelder& f = m_felder;
    f.aktDatum = m_optionen.DateTimePicker(TDatumsfeld::Statistikbeginn);
    f.dfb = m_optionen.DateTimePicker(TDatumsfeld::Enddatum);
    const TQuersummen q = TStatistikDaten::quersummen(alle, f.aktDatum, f.dfb);

    TDiagramm& d = m_diagramm;
    d.zuruecksetzen();
    for (int qs = q.kleinste; qs <= q.groesste; ++qs)
        d.hinzufuegen(qs, q.anzahl[static_cast<size_t>(qs)], TDiagramm::SerienFarbe);
    d.setLinksAutomatisch();
    d.setUntenAutomatisch();
    d.setTitel([n = q.ziehungen, mittel = q.durchschnitt(), this]() -> QString {
        return m_meldungen.Meldung(18) + u"    "_s + m_meldungen.Meldung(7) + ganzzahl(n) + u"     "_s +
               m_meldungen.Meldung(8) + ganzzahl(mittel);
    });
}

void TStatistiken::Button2Click()
{
    paare();
}

void TStatistiken::Button3Click()
{
    dreier();
}

void TStatistiken::Button4Click()
{
    vierer();
}

TZaehlung TStatistiken::paare()
{
    return laeufe(2, 49, 49, false, false, 15);
}

TZaehlung TStatistiken::dreier()
{
    return laeufe(3, 48, 48, true, false, 16);
}

TZaehlung TStatistiken::vierer()
{
    return laeufe(4, 48, 50, true, true, 19);
}

TZaehlung TStatistiken::laeufe(int laenge, int letzterStart, int punkte, bool endeInDfb, bool automatisch, int meldung)
{
    TSanduhr sanduhr(gesetzt(m_ports.ereignisse));
    const QVector<TZiehung>& alle = m_quelle.historie().ziehungen();
    TFormFelder& f = m_felder;
    f.aktDatum = m_optionen.DateTimePicker(TDatumsfeld::Statistikbeginn);
    const double ende = m_optionen.DateTimePicker(TDatumsfeld::Enddatum);
    if (endeInDfb)
        f.dfb = ende;
    const TZaehlung z = TStatistikDaten::laeufe(alle, f.aktDatum, ende, laenge, letzterStart, punkte);
    if (z.letzte >= 0)
        letzterVergleich(alle[z.letzte], laenge, letzterStart);

    TDiagramm& d = m_diagramm;
    d.zuruecksetzen();
    balken(z, false);
    if (automatisch)
        d.setLinksAutomatisch();
    else
        bereichSetzen(0, z.minimum(), z.maximum());
    d.setUntenAutomatisch();
    d.setTitel([n = z.ziehungen, gesamt = z.summe, meldung, this]() -> QString {
        return m_meldungen.Meldung(7) + ganzzahl(n) + u"        "_s + m_meldungen.Meldung(meldung) + ganzzahl(gesamt);
    });
    m_oberflaeche.zeigeSeite(Diagrammseite());
    return z;
}

void TStatistiken::letzterVergleich(const TZiehung& letzte, int laenge, int start)
{
    TFormFelder& f = m_felder;
    for (int i = 1; i <= 8; ++i)
        f.Zahl[i] = letzte.Zahlen[i];
    std::array<QString, 7> reihe;
    reihe.fill(u"0"_s);
    for (int k = 0; k < laenge; ++k)
        reihe[static_cast<size_t>(k)] = ganzzahl(start + k);
    m_pruefung.Zettelcheck(reihe);
}

void TStatistiken::Button5Click()
{
    ueberfaellige();
}

TZaehlung TStatistiken::ueberfaellige()
{
    TSanduhr sanduhr(gesetzt(m_ports.ereignisse));
    const QVector<TZiehung>& alle = m_quelle.historie().ziehungen();
    TFormFelder& f = m_felder;
    f.aktDatum = m_optionen.DateTimePicker(TDatumsfeld::Statistikbeginn);
    f.dfb = m_optionen.DateTimePicker(TDatumsfeld::Enddatum);
    const TZaehlung z = TStatistikDaten::ueberfaelligeZahlen(alle, f.aktDatum, f.dfb);

    TDiagramm& d = m_diagramm;
    d.zuruecksetzen();
    balken(z, true);
    bereichSetzen(0, z.minimum(), z.maximum());
    d.setUntenAutomatisch();
    d.setTitel([this]() -> QString { return m_meldungen.Meldung(34); });
    m_oberflaeche.zeigeSeite(Diagrammseite());
    return z;
}

void TStatistiken::SpeedButton3Click()
{
    TSanduhr sanduhr(gesetzt(m_ports.ereignisse));
    const QVector<TZiehung>& alle = m_quelle.historie().ziehungen();
    TFormFelder& f = m_felder;
    // Stars that did not exist yet must not look rare: count from the current star rules on.
    f.aktDatum = sternStart(true);
    const TZaehlung z =
        TStatistikDaten::sterne(alle, f.aktDatum, m_optionen.DateTimePicker(TDatumsfeld::Enddatum), sternMax());

    TDiagramm& d = m_diagramm;
    d.zuruecksetzen();
    balken(z, false);
    bereichSetzen(-100, z.minimum(), z.maximum());
    d.setUntenAutomatisch();
    d.setTitel([this]() -> QString { return m_meldungen.Meldung(9); });
}

void TStatistiken::Button8Click()
{
    TSanduhr sanduhr(gesetzt(m_ports.ereignisse));
    // This statistic never reported file errors: an unreadable history is an empty window.
    const QVector<TZiehung> keine;
    const QVector<TZiehung>* alle = &keine;
    try {
        alle = &m_quelle.historie().ziehungen();
    } catch (const TFehler&) {
        // stays empty
    }
    TFormFelder& f = m_felder;
    f.aktDatum = sternStart(false);
    const TZaehlung z = TStatistikDaten::ueberfaelligeSterne(
        *alle, f.aktDatum, m_optionen.DateTimePicker(TDatumsfeld::Enddatum), sternMax());

    TDiagramm& d = m_diagramm;
    d.zuruecksetzen();
    balken(z, false);
    bereichSetzen(-100, z.minimum(), z.maximum());
    d.setUntenAutomatisch();
    d.setTitel([this]() -> QString { return m_meldungen.Meldung(54); });
    if (!f.Berechnunglaeuft)
        m_oberflaeche.zeigeSeite(Diagrammseite());
}

void TStatistiken::Button6Click()
{
    TSanduhr sanduhr(gesetzt(m_ports.ereignisse));
    const TZaehlung z = TStatistikDaten::tippVerteilung(m_schein);

    TDiagramm& d = m_diagramm;
    d.zuruecksetzen();
    balken(z, true);
    bereichSetzen(0, z.minimum(), z.maximum());
    d.setUntenAutomatisch();
    d.setTitel([this]() -> QString { return m_meldungen.Meldung(39); });
    m_oberflaeche.zeigeSeite(Diagrammseite());
}

void TStatistiken::SpeedButton26Click()
{
    m_oberflaeche.zeigeSeite(Diagrammseite());
    SpeedButton2Click();
}

void TStatistiken::Label88Click()
{
    m_oberflaeche.zeigeSeite(Diagrammseite());
    SpeedButton9Click();
}

void TStatistiken::Label89Click()
{
    m_oberflaeche.zeigeSeite(Diagrammseite());
    Button2Click();
}

void TStatistiken::Label90Click()
{
    m_oberflaeche.zeigeSeite(Diagrammseite());
    Button4Click();
}

void TStatistiken::Label91Click()
{
    m_oberflaeche.zeigeSeite(Diagrammseite());
    Button3Click();
}

void TStatistiken::SuperseltenClick()
{
    m_oberflaeche.zeigeSeite(Diagrammseite());
    SpeedButton3Click();
}

void TStatistiken::SuperAusClick()
{
    Button8Click();
}
