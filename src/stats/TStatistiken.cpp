#include "stats/TStatistiken.h"

#include "evaluation/TScheinpruefung.h"
#include "platform/IEreignisse.h"
#include "shell/TDatum.h"
#include "shell/TKern.h"
#include "shell/TZahlText.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Counting tables of the statistics: numbers, run starts and stars 0-50, cross sums 0-279.
constexpr int TabelleBis = 50;
constexpr int QuersummeBis = 279;

// The busy cursor for the lifetime of an operation, restored on every way out.
class TSanduhr
{
public:
    explicit TSanduhr(IEreignisse& ereignisse) : m_ereignisse(ereignisse) { m_ereignisse.sanduhr(true); }
    ~TSanduhr() { m_ereignisse.sanduhr(false); }
    TSanduhr(const TSanduhr&) = delete;
    TSanduhr& operator=(const TSanduhr&) = delete;

private:
    IEreignisse& m_ereignisse;
};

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
QString durchschnitt(double summe, double anzahl)
{
    if (anzahl <= 0)
        return ganzzahl(0);
    return ganzzahl(static_cast<qint64>(TDatum::runden(summe / anzahl)));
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
    double n = 0;
    double summe = 0;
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
        n += 1;
    }

    TSpanne spanne;
    for (int zahl = 1; zahl <= TabelleBis; ++zahl) {
        d.hinzufuegen(zahl, anzahl[zahl], TDiagramm::zahlFarbe(zahl));
        spanne.nimm(anzahl[zahl]);
    }
    bereichSetzen(0, spanne.minimum, spanne.maximum);
    d.setUntenAutomatisch();
    d.setTitel(m_kern.Meldung(6) + u"     "_s + m_kern.Meldung(7) + ganzzahl(static_cast<qint64>(n)) + u"    "_s +
               m_kern.Meldung(8) + durchschnitt(summe, n));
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
    double n = 0;
    double summe = 0;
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
        n += 1;
        summe += qs;
    }

    for (int qs = kleinste; qs <= groesste; ++qs)
        d.hinzufuegen(qs, anzahl[qs], TDiagramm::SerienFarbe);
    d.setLinksAutomatisch();
    d.setUntenAutomatisch();
    d.setTitel(m_kern.Meldung(18) + u"    "_s + m_kern.Meldung(7) + ganzzahl(static_cast<qint64>(n)) + u"     "_s +
               m_kern.Meldung(8) + durchschnitt(summe, n));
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
    const quint64 lauf = (quint64(1) << laenge) - 1;
    const TZiehung* letzte = nullptr;
    TDiagramm& d = m_kern.diagramm();
    d.zuruecksetzen();
    // Direct membership gives the counts of the row comparison per start, at a fraction of its cost.
    for (const TZiehung& z : alle) {
        if (!imFenster(z.Datum, f.aktDatum, ende, false))
            continue;
        const quint64 maske = zahlenMaske(z);
        for (int i = 1; i <= letzterStart; ++i) {
            if (((maske >> i) & lauf) == lauf) {
                ++anzahl[i];
                ++gesamt;
            }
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
    d.setTitel(m_kern.Meldung(7) + ganzzahl(n) + u"        "_s + m_kern.Meldung(meldung) + ganzzahl(gesamt));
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

    std::array<int, TabelleBis + 1> offen;
    offen.fill(1);
    TDiagramm& d = m_kern.diagramm();
    d.zuruecksetzen();
    for (const TZiehung& z : alle) {
        if (!imFenster(z.Datum, f.aktDatum, f.dfb, false))
            continue;
        for (int& wert : offen)
            ++wert;
        for (int i = 1; i <= 5; ++i) {
            const int zahl = z.Zahlen[i];
            if (zahl <= TabelleBis)
                offen[zahl] = 1;
        }
    }

    TSpanne spanne;
    for (int zahl = 1; zahl <= TabelleBis; ++zahl) {
        d.hinzufuegen(zahl, offen[zahl], TDiagramm::zahlFarbe(zahl));
        spanne.nimm(offen[zahl]);
    }
    bereichSetzen(0, spanne.minimum, spanne.maximum);
    d.setUntenAutomatisch();
    d.setTitel(m_kern.Meldung(34));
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
    d.setTitel(m_kern.Meldung(9));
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

    std::array<int, TabelleBis + 1> offen{};
    TDiagramm& d = m_kern.diagramm();
    d.zuruecksetzen();
    for (const TZiehung& z : *alle) {
        if (!imFenster(z.Datum, f.aktDatum, ende, false))
            continue;
        for (int stern = 1; stern <= sterne; ++stern)
            ++offen[stern];
        for (int j = 7; j <= 8; ++j) {
            const int stern = z.Zahlen[j];
            if (stern >= 1 && stern <= sterne)
                offen[stern] = 1;
        }
    }

    TSpanne spanne;
    for (int stern = 1; stern <= sterne; ++stern) {
        d.hinzufuegen(stern, offen[stern], TDiagramm::SerienFarbe);
        spanne.nimm(offen[stern]);
    }
    bereichSetzen(-100, spanne.minimum, spanne.maximum);
    d.setUntenAutomatisch();
    d.setTitel(m_kern.Meldung(54));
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
    d.setTitel(m_kern.Meldung(39));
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
