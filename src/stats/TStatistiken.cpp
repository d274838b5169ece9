#include "stats/TStatistiken.h"

#include "evaluation/TScheinpruefung.h"
#include "platform/IEreignisse.h"
#include "shell/TDatum.h"
#include "shell/TKern.h"
#include "shell/TSanduhr.h"
#include "shell/TZahlText.h"

#include <algorithm>
#include <bit>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Counting tables of the statistics: numbers, run starts and stars 0-50, cross sums 0-279.
constexpr int TabelleBis = 50;
constexpr int QuersummeBis = 279;

bool imFenster(double datum, double start, double ende, bool startInklusiv)
{
    return (startInklusiv ? datum >= start : datum > start) && datum <= ende;
}

// The draw's numbers 1-50 as bits; anything out of range is left out.
quint64 zahlenMaske(const TZiehung& z)
{
    quint64 maske = 0;
    for (int i = 1; i <= 5; ++i) {
        const int zahl = z.Zahlen[i];
        if (zahl >= 1 && zahl <= TabelleBis)
            maske |= quint64(1) << zahl;
    }
    return maske;
}

QString ganzzahl(qint64 wert)
{
    return QString::number(wert);
}

// The average cross sum of a caption; an empty window shows 0 instead of dividing by zero.
QString durchschnitt(qint64 summe, qint64 anzahl)
{
    if (anzahl <= 0)
        return ganzzahl(0);
    return ganzzahl(static_cast<qint64>(TDatum::runden(static_cast<double>(summe) / static_cast<double>(anzahl))));
}

struct TSpanne
{
    int minimum = std::numeric_limits<int>::max();
    int maximum = std::numeric_limits<int>::min();
    void nimm(int wert)
    {
        minimum = std::min(minimum, wert);
        maximum = std::max(maximum, wert);
    }
};

} // namespace

QString TStatistiken::Diagrammseite()
{
    return u"TabSheet5"_s;
}

int TStatistiken::sternMax() const
{
    return std::clamp(m_kern.regeln().SternMax(), 1, TabelleBis);
}

void TStatistiken::bereichSetzen(double boden, double minimum, double maximum)
{
    TDiagramm& d = m_kern.diagramm();
    d.setLinksMinimum(boden);
    d.setLinksMaximum(maximum);
    d.setLinksMinimum(minimum);
}

double TStatistiken::sternStart(bool regelnBeachten) const
{
    double start = m_kern.optionen().DateTimePicker(2);
    const double fruehestens = TDatum::aus(QDate(1995, 8, 1));
    if (start < fruehestens)
        start = fruehestens;
    if (regelnBeachten) {
        const double regelnAb = TDatum::aus(m_kern.regeln().sternAb());
        if (regelnAb > start)
            start = regelnAb;
    }
    return start;
}

void TStatistiken::SpeedButton2Click()
{
    TSanduhr sanduhr(m_kern.ereignisse());
    const QVector<TZiehung>& alle = m_kern.historie().ziehungen();
    TFormFelder& f = m_kern.felder();
    f.aktDatum = m_kern.optionen().DateTimePicker(2);
    f.dfb = m_kern.optionen().DateTimePicker(1);

    std::array<int, TabelleBis + 1> anzahl{};
    qint64 n = 0;
    qint64 summe = 0;
    TDiagramm& d = m_kern.diagramm();
    d.zuruecksetzen();
    for (const TZiehung& z : alle) {
        if (!imFenster(z.Datum, f.aktDatum, f.dfb, true))
            continue;
        for (int i = 1; i <= 5; ++i) {
            const int zahl = z.Zahlen[i];
            if (zahl <= TabelleBis)
                ++anzahl[zahl];
            summe += zahl;
        }
        ++n;
    }

    TSpanne spanne;
    for (int zahl = 1; zahl <= TabelleBis; ++zahl) {
        d.hinzufuegen(zahl, anzahl[zahl], TDiagramm::zahlFarbe(zahl));
        spanne.nimm(anzahl[zahl]);
    }
    bereichSetzen(0, spanne.minimum, spanne.maximum);
    d.setUntenAutomatisch();
    d.setTitel([=, this]() -> QString {
        return m_kern.Meldung(6) + u"     "_s + m_kern.Meldung(7) + ganzzahl(n) + u"    "_s + m_kern.Meldung(8) +
               durchschnitt(summe, n);
    });
}

void TStatistiken::SpeedButton9Click()
{
    TSanduhr sanduhr(m_kern.ereignisse());
    const QVector<TZiehung>& alle = m_kern.historie().ziehungen();
    TFormFelder& f = m_kern.felder();
    f.aktDatum = m_kern.optionen().DateTimePicker(2);
    f.dfb = m_kern.optionen().DateTimePicker(1);

    std::array<int, QuersummeBis + 1> anzahl{};
    int kleinste = 500;
    int groesste = 0;
    qint64 n = 0;
    qint64 summe = 0;
    TDiagramm& d = m_kern.diagramm();
    d.zuruecksetzen();
    for (const TZiehung& z : alle) {
        if (!imFenster(z.Datum, f.aktDatum, f.dfb, false))
            continue;
        // A sum beyond the table comes only from a damaged record; it is left out whole.
        const int qs = z.quersumme();
        if (qs > QuersummeBis)
            continue;
        ++anzahl[qs];
        kleinste = std::min(kleinste, qs);
        groesste = std::max(groesste, qs);
        ++n;
        summe += qs;
    }

    for (int qs = kleinste; qs <= groesste; ++qs)
        d.hinzufuegen(qs, anzahl[qs], TDiagramm::SerienFarbe);
    d.setLinksAutomatisch();
    d.setUntenAutomatisch();
    d.setTitel([=, this]() -> QString {
        return m_kern.Meldung(18) + u"    "_s + m_kern.Meldung(7) + ganzzahl(n) + u"     "_s + m_kern.Meldung(8) +
               durchschnitt(summe, n);
    });
}

void TStatistiken::Button2Click()
{
    laeufe(2, 49, 49, false, false, 15);
}

void TStatistiken::Button3Click()
{
    laeufe(3, 48, 48, true, false, 16);
}

void TStatistiken::Button4Click()
{
    laeufe(4, 48, 50, true, true, 19);
}

void TStatistiken::laeufe(int laenge, int letzterStart, int punkte, bool endeInDfb, bool automatisch, int meldung)
{
    TSanduhr sanduhr(m_kern.ereignisse());
    const QVector<TZiehung>& alle = m_kern.historie().ziehungen();
    TFormFelder& f = m_kern.felder();
    f.aktDatum = m_kern.optionen().DateTimePicker(2);
    const double ende = m_kern.optionen().DateTimePicker(1);
    if (endeInDfb)
        f.dfb = ende;

    std::array<int, TabelleBis + 1> anzahl{};
    int n = 0;
    int gesamt = 0;
    // Bits 1..letzterStart: the starts this statistic counts.
    const quint64 starts = ((quint64(1) << (letzterStart + 1)) - 1) & ~quint64(1);
    const TZiehung* letzte = nullptr;
    TDiagramm& d = m_kern.diagramm();
    d.zuruecksetzen();
    // Direct membership gives the counts of the row comparison per start, at a fraction of its cost.
    for (const TZiehung& z : alle) {
        if (!imFenster(z.Datum, f.aktDatum, ende, false))
            continue;
        // Bit i survives when i, i+1, ... i+laenge-1 were all drawn.
        const quint64 maske = zahlenMaske(z);
        quint64 gefunden = maske & starts;
        for (int k = 1; k < laenge; ++k)
            gefunden &= maske >> k;
        for (; gefunden; gefunden &= gefunden - 1) {
            ++anzahl[static_cast<size_t>(std::countr_zero(gefunden))];
            ++gesamt;
        }
        ++n;
        letzte = &z;
    }
    if (letzte)
        letzterVergleich(*letzte, laenge, letzterStart);

    TSpanne spanne;
    for (int i = 1; i <= punkte; ++i) {
        d.hinzufuegen(i, anzahl[i], TDiagramm::SerienFarbe);
        spanne.nimm(anzahl[i]);
    }
    if (automatisch)
        d.setLinksAutomatisch();
    else
        bereichSetzen(0, spanne.minimum, spanne.maximum);
    d.setUntenAutomatisch();
    d.setTitel([=, this]() -> QString {
        return m_kern.Meldung(7) + ganzzahl(n) + u"        "_s + m_kern.Meldung(meldung) + ganzzahl(gesamt);
    });
    m_kern.oberflaeche().zeigeSeite(Diagrammseite());
}

void TStatistiken::letzterVergleich(const TZiehung& letzte, int laenge, int start)
{
    TFormFelder& f = m_kern.felder();
    for (int i = 1; i <= 8; ++i)
        f.Zahl[i] = letzte.Zahlen[i];
    std::array<QString, 7> reihe;
    reihe.fill(u"0"_s);
    for (int k = 0; k < laenge; ++k)
        reihe[static_cast<size_t>(k)] = ganzzahl(start + k);
    m_kern.pruefung().Zettelcheck(reihe);
}

void TStatistiken::Button5Click()
{
    TSanduhr sanduhr(m_kern.ereignisse());
    const QVector<TZiehung>& alle = m_kern.historie().ziehungen();
    TFormFelder& f = m_kern.felder();
    f.aktDatum = m_kern.optionen().DateTimePicker(2);
    f.dfb = m_kern.optionen().DateTimePicker(1);

    // Counting draws since the last appearance gives the values of the per-draw counters
    // (all +1, the drawn ones back to 1) without touching every counter per draw.
    std::array<int, TabelleBis + 1> zuletzt{};
    int n = 0;
    TDiagramm& d = m_kern.diagramm();
    d.zuruecksetzen();
    for (const TZiehung& z : alle) {
        if (!imFenster(z.Datum, f.aktDatum, f.dfb, false))
            continue;
        ++n;
        for (int i = 1; i <= 5; ++i) {
            const int zahl = z.Zahlen[i];
            if (zahl <= TabelleBis)
                zuletzt[static_cast<size_t>(zahl)] = n;
        }
    }

    TSpanne spanne;
    for (int zahl = 1; zahl <= TabelleBis; ++zahl) {
        // Never drawn: the counter started at 1 and grew with every draw.
        const int wert = zuletzt[static_cast<size_t>(zahl)] ? n - zuletzt[static_cast<size_t>(zahl)] + 1 : n + 1;
        d.hinzufuegen(zahl, wert, TDiagramm::zahlFarbe(zahl));
        spanne.nimm(wert);
    }
    bereichSetzen(0, spanne.minimum, spanne.maximum);
    d.setUntenAutomatisch();
    d.setTitel([=, this]() -> QString { return m_kern.Meldung(34); });
    m_kern.oberflaeche().zeigeSeite(Diagrammseite());
}

void TStatistiken::SpeedButton3Click()
{
    TSanduhr sanduhr(m_kern.ereignisse());
    const QVector<TZiehung>& alle = m_kern.historie().ziehungen();
    TFormFelder& f = m_kern.felder();
    // Stars that did not exist yet must not look rare: count from the current star rules on.
    f.aktDatum = sternStart(true);
    const double ende = m_kern.optionen().DateTimePicker(1);
    const int sterne = sternMax();

    std::array<int, TabelleBis + 1> anzahl{};
    TDiagramm& d = m_kern.diagramm();
    d.zuruecksetzen();
    for (const TZiehung& z : alle) {
        if (!imFenster(z.Datum, f.aktDatum, ende, true))
            continue;
        for (int j = 7; j <= 8; ++j) {
            const int stern = z.Zahlen[j];
            if (stern <= sterne)
                ++anzahl[stern];
        }
    }

    TSpanne spanne;
    for (int stern = 1; stern <= sterne; ++stern) {
        d.hinzufuegen(stern, anzahl[stern], TDiagramm::SerienFarbe);
        spanne.nimm(anzahl[stern]);
    }
    bereichSetzen(-100, spanne.minimum, spanne.maximum);
    d.setUntenAutomatisch();
    d.setTitel([=, this]() -> QString { return m_kern.Meldung(9); });
}

void TStatistiken::Button8Click()
{
    TSanduhr sanduhr(m_kern.ereignisse());
    // This statistic never reported file errors: an unreadable history is an empty window.
    const QVector<TZiehung> keine;
    const QVector<TZiehung>* alle = &keine;
    try {
        alle = &m_kern.historie().ziehungen();
    } catch (const TFehler&) {
        // stays empty
    }
    TFormFelder& f = m_kern.felder();
    f.aktDatum = sternStart(false);
    const double ende = m_kern.optionen().DateTimePicker(1);
    const int sterne = sternMax();

    std::array<int, TabelleBis + 1> zuletzt{};
    int n = 0;
    TDiagramm& d = m_kern.diagramm();
    d.zuruecksetzen();
    for (const TZiehung& z : *alle) {
        if (!imFenster(z.Datum, f.aktDatum, ende, false))
            continue;
        ++n;
        for (int j = 7; j <= 8; ++j) {
            const int stern = z.Zahlen[j];
            if (stern >= 1 && stern <= sterne)
                zuletzt[static_cast<size_t>(stern)] = n;
        }
    }

    TSpanne spanne;
    for (int stern = 1; stern <= sterne; ++stern) {
        // Never drawn: the counter started at 0, so it shows N rather than N + 1.
        const int wert = zuletzt[static_cast<size_t>(stern)] ? n - zuletzt[static_cast<size_t>(stern)] + 1 : n;
        d.hinzufuegen(stern, wert, TDiagramm::SerienFarbe);
        spanne.nimm(wert);
    }
    bereichSetzen(-100, spanne.minimum, spanne.maximum);
    d.setUntenAutomatisch();
    d.setTitel([=, this]() -> QString { return m_kern.Meldung(54); });
    if (!f.Berechnunglaeuft)
        m_kern.oberflaeche().zeigeSeite(Diagrammseite());
}

void TStatistiken::Button6Click()
{
    TSanduhr sanduhr(m_kern.ereignisse());
    std::array<int, TabelleBis + 1> anzahl{};
    TDiagramm& d = m_kern.diagramm();
    d.zuruecksetzen();

    // The first field that holds no number 0-50 ends the counting, as the guarded block did.
    const TTippSchein& schein = m_kern.schein();
    [&] {
        for (int r = 1; r <= TTippSchein::Reihen; ++r) {
            for (int spalte = 0; spalte < 5; ++spalte) {
                const auto zahl = zahlAus(schein.zelle(r, spalte));
                if (!zahl || *zahl < 0 || *zahl > TabelleBis)
                    return;
                ++anzahl[static_cast<size_t>(*zahl)];
            }
        }
    }();

    TSpanne spanne;
    for (int zahl = 1; zahl <= TabelleBis; ++zahl) {
        d.hinzufuegen(zahl, anzahl[zahl], TDiagramm::zahlFarbe(zahl));
        spanne.nimm(anzahl[zahl]);
    }
    bereichSetzen(0, spanne.minimum, spanne.maximum);
    d.setUntenAutomatisch();
    d.setTitel([=, this]() -> QString { return m_kern.Meldung(39); });
    m_kern.oberflaeche().zeigeSeite(Diagrammseite());
}

void TStatistiken::SpeedButton26Click()
{
    m_kern.oberflaeche().zeigeSeite(Diagrammseite());
    SpeedButton2Click();
}

void TStatistiken::Label88Click()
{
    m_kern.oberflaeche().zeigeSeite(Diagrammseite());
    SpeedButton9Click();
}

void TStatistiken::Label89Click()
{
    m_kern.oberflaeche().zeigeSeite(Diagrammseite());
    Button2Click();
}

void TStatistiken::Label90Click()
{
    m_kern.oberflaeche().zeigeSeite(Diagrammseite());
    Button4Click();
}

void TStatistiken::Label91Click()
{
    m_kern.oberflaeche().zeigeSeite(Diagrammseite());
    Button3Click();
}

void TStatistiken::SuperseltenClick()
{
    m_kern.oberflaeche().zeigeSeite(Diagrammseite());
    SpeedButton3Click();
}

void TStatistiken::SuperAusClick()
{
    Button8Click();
}
