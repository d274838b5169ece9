#include "stats/TStatistikDaten.h"

#include "base/TDatum.h"
#include "base/TZahlText.h"
#include "sheet/TTippSchein.h"

#include <QDate>

#include <algorithm>
#include <bit>

namespace {

// Numbers, run starts and stars 1-50.
constexpr int TabelleBis = 50;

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

qint64 gerundetesMittel(qint64 summe, qint64 anzahl)
{
    if (anzahl <= 0)
        return 0;
    return static_cast<qint64>(TDatum::runden(static_cast<double>(summe) / static_cast<double>(anzahl)));
}

} // namespace

int TZaehlung::minimum() const
{
    return bis < 1 ? 0 : *std::min_element(wert.begin() + 1, wert.begin() + bis + 1);
}

int TZaehlung::maximum() const
{
    return bis < 1 ? 0 : *std::max_element(wert.begin() + 1, wert.begin() + bis + 1);
}

qint64 TZaehlung::durchschnitt() const
{
    return gerundetesMittel(summe, ziehungen);
}

qint64 TQuersummen::durchschnitt() const
{
    return gerundetesMittel(summe, ziehungen);
}

int TStatistikDaten::sterneBis(int sternMax)
{
    return std::clamp(sternMax, 1, TabelleBis);
}

double TStatistikDaten::sternStart(double gewaehlt, std::optional<double> regelnAb)
{
    double start = std::max(gewaehlt, TDatum::aus(QDate(1995, 8, 1)));
    if (regelnAb && *regelnAb > start)
        start = *regelnAb;
    return start;
}

TZaehlung TStatistikDaten::zahlen(const QVector<TZiehung>& alle, double start, double ende)
{
    TZaehlung e;
    e.bis = TabelleBis;
    for (qsizetype i = 0; i < alle.size(); ++i) {
        const TZiehung& z = alle[i];
        if (!imFenster(z.Datum, start, ende, true))
            continue;
        for (int k = 1; k <= 5; ++k) {
            const int zahl = z.Zahlen[k];
            if (zahl >= 1 && zahl <= TabelleBis)
                ++e.wert[static_cast<size_t>(zahl)];
            e.summe += zahl;
        }
        ++e.ziehungen;
        e.letzte = i;
    }
    return e;
}

TQuersummen TStatistikDaten::quersummen(const QVector<TZiehung>& alle, double start, double ende)
{
    TQuersummen e;
    for (const TZiehung& z : alle) {
        if (!imFenster(z.Datum, start, ende, false))
            continue;
        // A sum beyond the table comes only from a damaged record; it is left out whole.
        const int qs = z.quersumme();
        if (qs > TQuersummen::Bis)
            continue;
        ++e.anzahl[static_cast<size_t>(qs)];
        e.kleinste = std::min(e.kleinste, qs);
        e.groesste = std::max(e.groesste, qs);
        ++e.ziehungen;
        e.summe += qs;
    }
    return e;
}

namespace {

// L is the run length where the statistics fix it (0: `laenge`), so the mask loop unrolls.
template <int L>
void laeufeZaehlen(const QVector<TZiehung>& alle, double start, double ende, int laenge, quint64 starts, TZaehlung& e)
{
    const int n = L > 0 ? L : laenge;
    // Direct membership gives the counts of the row comparison per start, at a fraction of its cost.
    for (qsizetype i = 0; i < alle.size(); ++i) {
        const TZiehung& z = alle[i];
        if (!imFenster(z.Datum, start, ende, false))
            continue;
        // Bit i survives when i, i+1, ... i+laenge-1 were all drawn.
        const quint64 maske = zahlenMaske(z);
        quint64 gefunden = maske & starts;
        for (int k = 1; k < n; ++k)
            gefunden &= maske >> k;
        for (; gefunden; gefunden &= gefunden - 1) {
            ++e.wert[static_cast<size_t>(std::countr_zero(gefunden))];
            ++e.summe;
        }
        ++e.ziehungen;
        e.letzte = i;
    }
}

} // namespace

TZaehlung TStatistikDaten::laeufe(const QVector<TZiehung>& alle, double start, double ende, int laenge,
                                  int letzterStart, int punkte)
{
    TZaehlung e;
    e.bis = std::clamp(punkte, 0, TabelleBis);
    letzterStart = std::clamp(letzterStart, 0, TabelleBis);
    // Bits 1..letzterStart: the starts this statistic counts.
    const quint64 starts = ((quint64(1) << (letzterStart + 1)) - 1) & ~quint64(1);
    switch (laenge) {
    case 2:
        laeufeZaehlen<2>(alle, start, ende, laenge, starts, e);
        break;
    case 3:
        laeufeZaehlen<3>(alle, start, ende, laenge, starts, e);
        break;
    case 4:
        laeufeZaehlen<4>(alle, start, ende, laenge, starts, e);
        break;
    default:
        laeufeZaehlen<0>(alle, start, ende, laenge, starts, e);
        break;
    }
    return e;
}

namespace {

// How many draws each value of slots von..bis has been waiting, up to the window's last draw.
// Counting draws since the last appearance gives the values of the per-draw counters (all +1,
// the drawn ones back to 1) without touching every counter per draw.
TZaehlung ueberfaellig(const QVector<TZiehung>& alle, double start, double ende, int von, int bis, int hoechst,
                       bool nieMitEins)
{
    std::array<qint64, TabelleBis + 1> zuletzt{};
    TZaehlung e;
    e.bis = hoechst;
    for (qsizetype i = 0; i < alle.size(); ++i) {
        const TZiehung& z = alle[i];
        if (!imFenster(z.Datum, start, ende, false))
            continue;
        ++e.ziehungen;
        e.letzte = i;
        for (int slot = von; slot <= bis; ++slot) {
            const int wert = z.Zahlen[slot];
            if (wert >= 1 && wert <= hoechst)
                zuletzt[static_cast<size_t>(wert)] = e.ziehungen;
        }
    }
    const qint64 n = e.ziehungen;
    for (size_t wert = 1; wert <= static_cast<size_t>(hoechst); ++wert)
        e.wert[wert] = static_cast<int>(zuletzt[wert] ? n - zuletzt[wert] + 1 : (nieMitEins ? n + 1 : n));
    return e;
}

} // namespace

TZaehlung TStatistikDaten::ueberfaelligeZahlen(const QVector<TZiehung>& alle, double start, double ende)
{
    // Never drawn: the counter started at 1 and grew with every draw.
    return ueberfaellig(alle, start, ende, 1, 5, TabelleBis, true);
}

TZaehlung TStatistikDaten::sterne(const QVector<TZiehung>& alle, double start, double ende, int sternMax)
{
    TZaehlung e;
    e.bis = sterneBis(sternMax);
    for (qsizetype i = 0; i < alle.size(); ++i) {
        const TZiehung& z = alle[i];
        if (!imFenster(z.Datum, start, ende, true))
            continue;
        for (int j = 7; j <= 8; ++j) {
            const int stern = z.Zahlen[j];
            if (stern >= 1 && stern <= e.bis)
                ++e.wert[static_cast<size_t>(stern)];
        }
        ++e.ziehungen;
        e.letzte = i;
    }
    return e;
}

TZaehlung TStatistikDaten::ueberfaelligeSterne(const QVector<TZiehung>& alle, double start, double ende, int sternMax)
{
    // Never drawn: the counter started at 0, so it shows N rather than N + 1.
    return ueberfaellig(alle, start, ende, 7, 8, sterneBis(sternMax), false);
}

TZaehlung TStatistikDaten::tippVerteilung(const TTippSchein& schein)
{
    TZaehlung e;
    e.bis = TabelleBis;
    // The first field that holds no number 0-50 ends the counting, as the guarded block did.
    for (int r = 1; r <= TTippSchein::Reihen; ++r) {
        for (int spalte = 0; spalte < 5; ++spalte) {
            const auto zahl = zahlAus(schein.zelle(r, spalte));
            if (!zahl || *zahl < 0 || *zahl > TabelleBis)
                return e;
            if (*zahl >= 1)
                ++e.wert[static_cast<size_t>(*zahl)];
        }
    }
    return e;
}
