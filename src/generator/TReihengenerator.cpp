/*
 * Draws one candidate row of five numbers and two stars from the number pool and decides whether
 * it passes the row-level options. beginnen must run before Versuch, because Versuch reads the
 * pool and the finished rows through the addresses beginnen stores. beginnen also copies the last
 * three draws and builds a bit mask of numbers and stars for every history draw. Versuch draws and
 * sorts the numbers and lets Sternwahl pick the stars. It then checks overlap with earlier rows,
 * consecutive numbers and the cross sum, and hands over to Reihentest. Window scans and star
 * statistics are cached per date pair, and diagrammNachziehen puts back the form fields they
 * overwrite.
 */
#include "generator/TReihengenerator.h"

#include "base/TDatum.h"
#include "base/TFehler.h"
#include "base/TFormFelder.h"
#include "base/TMeldungen.h"
#include "generator/TOptionen.h"
#include "generator/TSpielregeln.h"
#include "generator/TZahlenpool.h"
#include "generator/TZufall.h"
#include "history/THistorienQuelle.h"
#include "stats/TDiagramm.h"
#include "stats/TStatistikDaten.h"
#include "stats/TStatistiken.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Stands for a star that is excluded from the choice.
constexpr int Ausgeschlossen = 999999;

// Bits of the primes 2 ... 47.
constexpr quint64 Primzahlen = (quint64(1) << 2) | (quint64(1) << 3) | (quint64(1) << 5) | (quint64(1) << 7) |
                               (quint64(1) << 11) | (quint64(1) << 13) | (quint64(1) << 17) | (quint64(1) << 19) |
                               (quint64(1) << 23) | (quint64(1) << 29) | (quint64(1) << 31) | (quint64(1) << 37) |
                               (quint64(1) << 41) | (quint64(1) << 43) | (quint64(1) << 47);
// Sets bit z for each z in 1-50 whose parity matches; evaluated at compile time for the even and
// odd minimum tests.
constexpr quint64 zahlenMit(bool gerade)
{
    quint64 m = 0;
    for (int z = 1; z <= 50; ++z) {
        if ((z % 2 == 0) == gerade)
            m |= quint64(1) << z;
    }
    return m;
}
constexpr quint64 Gerade = zahlenMit(true);
constexpr quint64 Ungerade = zahlenMit(false);

// Values outside 0-63 give no bit instead of shifting past the word's width.
quint64 bit(int wert)
{
    return wert >= 0 && wert < 64 ? quint64(1) << wert : 0;
}

// The numbers 1-50 among slots 1-5 as bits; anything else is left out.
template <typename Slots>
quint64 zahlenMaske(const Slots& z)
{
    quint64 m = 0;
    for (int i = 1; i <= 5; ++i) {
        const int zahl = z[i];
        if (zahl >= 1 && zahl <= 50)
            m |= quint64(1) << zahl;
    }
    return m;
}

// Set bits, without relying on a popcount instruction the build may not target.
constexpr int anzahlBits(quint64 x)
{
    // Parallel count: bits are summed in pairs, then nibbles, then bytes. Multiplying by 0x0101...
    // adds every byte count into the top byte; for example, x = 0b1011 gives 3.
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

// Whether at most t bits are set: cheaper than counting when t is small.
bool hoechstens(quint64 x, int t)
{
    // A negative t cannot be met, so false. Otherwise each pass clears the lowest set bit, so x is
    // empty after at most t passes exactly when at most t bits are set. For example, x = 0b110 and
    // t = 1 leaves 0b100, so false.
    if (t < 0)
        return false;
    for (; t > 0 && x; --t)
        x &= x - 1;
    return x == 0;
}

// Smallest value over stars 1 to sternMax; slot 0 is never read.
int kleinstes(const std::array<int, 51>& c, int sternMax)
{
    int m = c[1];
    for (int s = 2; s <= sternMax; ++s)
        m = std::min(m, c[static_cast<size_t>(s)]);
    return m;
}

// Scans from the top, so among equal values the highest star number wins. Returns 0 when none
// matches, which leaves the star unchosen in Sternwahl's loops.
int hoechsterMit(const std::array<int, 51>& werte, int sternMax, int wert)
{
    for (int s = sternMax; s >= 1; --s) {
        if (werte[static_cast<size_t>(s)] == wert)
            return s;
    }
    return 0;
}

} // namespace

TReihengenerator::TReihengenerator(TFormFelder& felder, THistorienQuelle& quelle, const TOptionen& optionen,
                                   TZufall& zufall, const TSpielregeln& regeln, TStatistiken& statistik,
                                   TDiagramm& diagramm, const TMeldungen& meldungen)
    : m_felder(felder), m_quelle(quelle), m_optionen(optionen), m_zufall(zufall), m_regeln(regeln),
      m_statistik(statistik), m_diagramm(diagramm), m_meldungen(meldungen)
{}

// The pool and Scheinzahlen are kept by address, so both must stay alive and in place while
// Versuch is used. The row is emptied, and every cache is marked stale so it is rebuilt from the
// history read here.
void TReihengenerator::beginnen(const TZahlenpool& pool, const TLetzteZiehungen& ziehungen,
                                const TFeld<quint64, 1, 12>& Scheinzahlen)
{
    m_pool = &pool;
    m_Scheinzahlen = &Scheinzahlen;
    m_ziehungen = ziehungen;
    m_letzteMasken = {zahlenMaske(ziehungen.LetzteZiehung), zahlenMaske(ziehungen.VorletzteZiehung),
                      zahlenMaske(ziehungen.VorvorletzteZiehung)};
    leeren();

    // The history is read once per calculation. Its masks let the window tests compare by bits
    // instead of slot by slot.
    m_historie = m_quelle.historie().ziehungen();
    const qsizetype n = m_historie.size();
    m_historieMasken.resize(static_cast<size_t>(n));
    m_historieSterne.resize(static_cast<size_t>(n));
    m_historieSauber.resize(static_cast<size_t>(n));
    for (qsizetype i = 0; i < n; ++i) {
        const TZiehung& z = m_historie[i];
        m_historieMasken[static_cast<size_t>(i)] = zahlenMaske(z.Zahlen);
        m_historieSterne[static_cast<size_t>(i)] = bit(z.Zahlen[7]) | bit(z.Zahlen[8]);
        // A draw that repeats a number collapses to fewer bits in its mask. Such a draw marks
        // every window holding it as unclean, which makes ohneTreffer count hits slot by slot.
        bool verschieden = true;
        for (int a = 1; a <= 5; ++a)
            for (int b = a + 1; b <= 5; ++b)
                verschieden = verschieden && z.Zahlen[a] != z.Zahlen[b];
        m_historieSauber[static_cast<size_t>(i)] = verschieden;
    }
    m_sechser.gueltig = false;
    m_dreier.gueltig = false;
    m_sterneGueltig = false;
    m_sterneGelaufen = false;
    m_diagrammStand = TDiagrammStand::Unberuehrt;
    m_zeileNeu = false;
}

quint64 TReihengenerator::reihenMaske() const
{
    return zahlenMaske(Reihe);
}

// Counts the primes among the first six arguments; the seventh is not used.
int TReihengenerator::primzahlen(quint8 Zahl1, quint8 Zahl2, quint8 Zahl3, quint8 Zahl4, quint8 Zahl5, quint8 Zahl6,
                                 quint8)
{
    int n = 0;
    for (quint8 z : {Zahl1, Zahl2, Zahl3, Zahl4, Zahl5, Zahl6})
        n += (Primzahlen & bit(z)) ? 1 : 0;
    return n;
}

// r is the row being filled; rows 1 to r-1 are read from Scheinzahlen. A rejected row is wiped by
// leeren, so Reihe holds numbers only after success.
bool TReihengenerator::Versuch(int r, bool sterneWaehlen)
{
    TZufall& zufall = m_zufall;
    const quint8* pool = m_pool->daten();
    const int positionen = m_pool->PoolEnde() + 1;
    // A number drawn twice for the same row, or an empty position, is drawn again.
    int k = 0;
    // Ends only once five different nonzero values have come up, so the pool must hold at least
    // five such entries.
    while (k < 5) {
        const quint8 z = pool[zufall.Random(positionen)];
        bool neu = z != 0;
        for (int j = 1; j <= k && neu; ++j)
            neu = Reihe[j] != z;
        if (neu)
            Reihe[++k] = z;
    }

    if (sterneWaehlen)
        Sternwahl();

    int qs = 0;
    for (int i = 1; i <= 5; ++i)
        qs += Reihe[i];
    // Exchange sort of slots 1-5 only; the stars in slots 6 and 7 keep the order Sternwahl gave
    // them.
    for (int i = 1; i <= 5; ++i) {
        for (int j = i + 1; j <= 5; ++j) {
            if (Reihe[i] > Reihe[j])
                std::swap(Reihe[i], Reihe[j]);
        }
    }
    // Recorded before the tests, so statusZeile also shows rejected attempts.
    m_zeileReihe = r;
    for (int i = 1; i <= 6; ++i)
        m_zeile[static_cast<size_t>(i - 1)] = Reihe[i];
    m_zeileQS = qs;
    m_zeileNeu = true;

    const TOptionen& o = m_optionen;
    const quint64 maske = reihenMaske();
    bool gut = true;
    // kleinste and groesste are the fewest and the most numbers shared with any earlier row. With
    // JederMitJedem, each earlier row must share between mindest and hoechst numbers. Without it,
    // the max test only needs some row sharing at most hoechst. For example, with hoechst 2 and
    // shares of 3 and 1, kleinste is 1 and the row passes.
    if (r >= 2) {
        const bool jeder = o.CheckBox(TSchalter::JederMitJedem);
        const int hoechst = o.UpDown(TZaehler::MaxUebereinstimmung);
        const int mindest = o.UpDown(TZaehler::MinUebereinstimmung);
        int kleinste = 5;
        int groesste = 0;
        for (int j = 1; j < r && gut; ++j) {
            const int g = anzahlBits(maske & (*m_Scheinzahlen)[j]);
            kleinste = std::min(kleinste, g);
            groesste = std::max(groesste, g);
            gut = !(jeder && (g > hoechst || g < mindest));
        }
        gut = gut && !(o.CheckBox(TSchalter::MaxUebereinstimmung) && kleinste > hoechst) &&
              !(o.CheckBox(TSchalter::MinUebereinstimmung) && groesste < mindest);
    }
    // Sorted and different, so neighbours in the row are neighbours in the bits.
    if (gut && o.CheckBox(TSchalter::PaarErzwingen))
        gut = (maske & (maske >> 1)) != 0;
    // Three consecutive numbers b, b+1, b+2 leave bit b set after the shifted ANDs; for example,
    // 7, 8, 9 is rejected.
    if (gut && o.CheckBox(TSchalter::KeineDreierfolge))
        gut = (maske & (maske >> 1) & (maske >> 2)) == 0;
    // Both bounds of the cross sum are inclusive.
    if (gut)
        gut = qs >= o.UpDown(TZaehler::QuersummeVon) && qs <= o.UpDown(TZaehler::QuersummeBis);
    if (gut)
        gut = Reihentest();
    if (!gut)
        leeren();
    return gut;
}

// The overdue counts m_o, the most overdue star m_d and the draw counts m_c are recomputed only
// when a date picker moved since the last computation. Every call still sets aktDatum and marks
// the chart, so diagrammNachziehen refreshes the star views.
void TReihengenerator::sterneBereitstellen()
{
    const TOptionen& o = m_optionen;
    TFormFelder& f = m_felder;
    const double von = o.DateTimePicker(TDatumsfeld::Statistikbeginn);
    const double bis = o.DateTimePicker(TDatumsfeld::Enddatum);
    if (!m_sterneGueltig || von != m_sterneVon || bis != m_sterneBis) {
        const int sternMax = m_regeln.SternMax();
        m_sternMax = TStatistikDaten::sterneBis(sternMax);
        // The overdue stars never fail on an unreadable history: they count an empty window.
        QVector<TZiehung> alle;
        try {
            alle = m_quelle.historie().ziehungen();
        } catch (const TFehler&) {
            // stays empty
        }
        const TZaehlung ueberfaellig =
            TStatistikDaten::ueberfaelligeSterne(alle, TStatistikDaten::sternStart(von, std::nullopt), bis, sternMax);
        m_o = ueberfaellig.wert;
        // m_d is the highest-numbered star among those with the largest overdue count.
        m_d = hoechsterMit(m_o, m_sternMax, ueberfaellig.maximum());
        m_sterneAktDatum = TStatistikDaten::sternStart(von, TDatum::aus(m_regeln.sternAb()));
        // This read sits outside the try above, so a TFehler from it reaches the caller.
        m_c = TStatistikDaten::sterne(m_quelle.historie().ziehungen(), m_sterneAktDatum, bis, sternMax).wert;
        m_sterneVon = von;
        m_sterneBis = bis;
        m_sterneGueltig = true;
    }
    // What the two statistics leave in the window fields; the chart follows at the end.
    f.aktDatum = m_sterneAktDatum;
    m_sterneGelaufen = true;
    m_diagrammStand = TDiagrammStand::Sterne;
}

// Each star follows its radio item: 0 random, 1 the least drawn star, 2 the most overdue. With its
// ohneLetzte box set, a star whose overdue count is at most k is excluded and the choice is
// repeated. Every pass advances f.Lauf; past f.LaufMax the method returns with that star still 0.
void TReihengenerator::Sternwahl()
{
    sterneBereitstellen();
    const TOptionen& o = m_optionen;
    TFormFelder& f = m_felder;
    TZufall& zufall = m_zufall;
    const int sternMax = m_sternMax;
    std::array<int, 51> c = m_c;
    std::array<int, 51> ov = m_o;
    int m = kleinstes(c, sternMax);

    quint8& S1 = Reihe[6];
    quint8& S2 = Reihe[7];
    const int art1 = o.RadioGroup(TSternOption::ErsterStern);
    const bool ohneLetzte1 = o.CheckBox(TSchalter::ErsterSternOhneLetzte);
    const int k1 = o.UpDown(TZaehler::ErsterSternZiehungen);
    S1 = 0;
    while (S1 == 0) {
        switch (art1) {
        case 0:
            S1 = static_cast<quint8>(zufall.Random(sternMax) + 1);
            break;
        case 1:
            S1 = static_cast<quint8>(hoechsterMit(c, sternMax, m));
            break;
        case 2:
            S1 = static_cast<quint8>(m_d);
            break;
        default:
            break;
        }
        // Setting a count to Ausgeschlossen lifts it above any real count, so item 1's next
        // minimum moves to another star.
        if (S1 != 0 && ohneLetzte1 && ov[S1] <= k1) {
            c[S1] = Ausgeschlossen;
            S1 = 0;
            m = kleinstes(c, sternMax);
        }
        if (++f.Lauf > f.LaufMax)
            return;
    }

    // The first star is removed from both choices. Its count becomes Ausgeschlossen and its
    // overdue count 0, so a is the lowest-numbered star with the largest remaining overdue count.
    // When no count exceeds 1, a is 1. For example, overdue counts of 5 for stars 3 and 4 with S1
    // = 3 give a = 4.
    c[S1] = Ausgeschlossen;
    ov[S1] = 0;
    int groesstes = ov[1];
    for (int s = 2; s <= sternMax; ++s)
        groesstes = std::max(groesstes, ov[static_cast<size_t>(s)]);
    int a = 1;
    if (groesstes > 1) {
        for (int s = 1; s <= sternMax; ++s) {
            if (ov[static_cast<size_t>(s)] == groesstes) {
                a = s;
                break;
            }
        }
    }
    m = kleinstes(c, sternMax);

    const int art2 = o.RadioGroup(TSternOption::ZweiterStern);
    const bool ohneLetzte2 = o.CheckBox(TSchalter::ZweiterSternOhneLetzte);
    const int k2 = o.UpDown(TZaehler::ZweiterSternZiehungen);
    S2 = 0;
    // Repeats until the second star is chosen and differs from the first.
    while (S2 == 0 || S2 == S1) {
        switch (art2) {
        case 0:
            S2 = static_cast<quint8>(zufall.Random(sternMax) + 1);
            break;
        case 1:
            S2 = static_cast<quint8>(hoechsterMit(c, sternMax, m));
            break;
        case 2:
            S2 = static_cast<quint8>(a);
            break;
        default:
            break;
        }
        if (S2 != 0 && ohneLetzte2 && ov[S2] <= k2) {
            c[S2] = Ausgeschlossen;
            S2 = 0;
            m = kleinstes(c, sternMax);
        }
        if (++f.Lauf > f.LaufMax)
            return;
    }
    // The stars always leave in ascending order.
    if (S2 < S1)
        std::swap(S1, S2);
}

// Runs the remaining tests in this order: the last three draws, parity, the statistics window, the
// recent draws and the primes. It stops at the first failure, so the window scans only run for
// rows that passed the cheaper tests.
bool TReihengenerator::Reihentest()
{
    const TOptionen& o = m_optionen;
    TFormFelder& f = m_felder;
    const quint64 maske = reihenMaske();
    const int S1 = Reihe[6];
    const int S2 = Reihe[7];

    struct TLetzte
    {
        TSchalter checkBox;
        TZaehler upDown;
        const TFeld<int, 1, 8>* ziehung;
    };
    const TLetzte letzte[3] = {
        {TSchalter::LetzteZiehung, TZaehler::LetzteZiehung, &m_ziehungen.LetzteZiehung},
        {TSchalter::VorletzteZiehung, TZaehler::VorletzteZiehung, &m_ziehungen.VorletzteZiehung},
        {TSchalter::VorvorletzteZiehung, TZaehler::VorvorletzteZiehung, &m_ziehungen.VorvorletzteZiehung}};
    for (size_t i = 0; i < 3; ++i) {
        // Gewinn is reset for each draw, so a skipped draw leaves 0. A limit of 0 is not tested
        // here. With SterneAlsTreffer set, each row star found in either star slot of that draw
        // adds one hit.
        f.Gewinn = 0;
        const int grenze = o.UpDown(letzte[i].upDown);
        if (!o.CheckBox(letzte[i].checkBox) || grenze <= 0)
            continue;
        f.Gewinn = anzahlBits(maske & m_letzteMasken[i]);
        if (o.CheckBox(TSchalter::SterneAlsTreffer)) {
            const TFeld<int, 1, 8>& z = *letzte[i].ziehung;
            f.Zusatz = S1 == z[8] || S1 == z[7];
            f.Super = S2 == z[8] || S2 == z[7];
            f.Gewinn += (f.Zusatz ? 1 : 0) + (f.Super ? 1 : 0);
        }
        if (f.Gewinn > grenze)
            return false;
    }
    if (o.CheckBox(TSchalter::MindestGerade) && anzahlBits(maske & Gerade) < o.UpDown(TZaehler::MindestGerade))
        return false;
    if (o.CheckBox(TSchalter::MindestUngerade) && anzahlBits(maske & Ungerade) < o.UpDown(TZaehler::MindestUngerade))
        return false;
    if (o.CheckBox(TSchalter::KeinDatenbankTreffer) && !Secheroderfuenfer())
        return false;
    if (o.CheckBox(TSchalter::KeinTrefferLetzteZiehungen) && !dreierodervierer())
        return false;
    if (o.CheckBox(TSchalter::MindestPrimzahlen) &&
        primzahlen(Reihe[1], Reihe[2], Reihe[3], Reihe[4], Reihe[5], Reihe[6], Reihe[7]) <
            o.UpDown(TZaehler::MindestPrimzahlen))
        return false;
    return true;
}

// Draws dated after von and up to bis are collected; only a changed date pair triggers a rescan.
// sauber stays true only while every collected draw has five different numbers.
const TReihengenerator::TFenster& TReihengenerator::fenster(TFenster& w, double von, double bis)
{
    if (w.gueltig && w.von == von && w.bis == bis)
        return w;
    w.gueltig = true;
    w.von = von;
    w.bis = bis;
    w.sauber = true;
    w.index.clear();
    w.zahlen.clear();
    w.sterne.clear();
    for (qsizetype i = 0; i < m_historie.size(); ++i) {
        const double d = m_historie[i].Datum;
        if (!(d > von && d <= bis))
            continue;
        w.index.push_back(static_cast<qint32>(i));
        w.zahlen.push_back(m_historieMasken[static_cast<size_t>(i)]);
        w.sterne.push_back(m_historieSterne[static_cast<size_t>(i)]);
        w.sauber = w.sauber && m_historieSauber[static_cast<size_t>(i)];
    }
    return w;
}

// Counts slot by slot, so a draw listing a row number twice counts it twice. Each row star found
// among the draw's stars adds one.
int TReihengenerator::treffer(qint32 i, bool sterne) const
{
    const TZiehung& z = m_historie[i];
    int g = 0;
    for (int a = 1; a <= 5; ++a)
        for (int k = 1; k <= 5; ++k)
            g += Reihe[k] == z.Zahlen[a] ? 1 : 0;
    if (sterne) {
        g += (Reihe[6] == z.Zahlen[7] || Reihe[6] == z.Zahlen[8]) ? 1 : 0;
        g += (Reihe[7] == z.Zahlen[7] || Reihe[7] == z.Zahlen[8]) ? 1 : 0;
    }
    return g;
}

// Fills the comparison fields with draw i and marks each row number it contains. Zusatz and Super
// tell whether the first and the second row star appear among the draw's stars.
void TReihengenerator::vergleichen(qint32 i, bool sterne)
{
    TFormFelder& f = m_felder;
    const TZiehung& z = m_historie[i];
    f.Datum1 = z.Datum;
    for (int s = 1; s <= 8; ++s)
        f.Zahl[s] = z.Zahlen[s];
    f.Gewinn = 0;
    f.Zusatz = false;
    f.Super = false;
    for (int k = 1; k <= 5; ++k)
        f.Treffer[k] = false;
    for (int a = 1; a <= 5; ++a) {
        for (int k = 1; k <= 5; ++k) {
            if (Reihe[k] == f.Zahl[a]) {
                f.Treffer[k] = true;
                ++f.Gewinn;
            }
        }
    }
    for (int j = 7; j <= 8; ++j) {
        f.Zusatz = f.Zusatz || Reihe[6] == f.Zahl[j];
        f.Super = f.Super || Reihe[7] == f.Zahl[j];
    }
    if (sterne)
        f.Gewinn += (f.Zusatz ? 1 : 0) + (f.Super ? 1 : 0);
}

// True when no draw of the window reaches n hits. An unclean window is counted slot by slot.
// Otherwise the hits are 5 minus the row numbers missing from the draw.
bool TReihengenerator::ohneTreffer(const TFenster& w, int n)
{
    const bool sterne = m_optionen.CheckBox(TSchalter::SterneAlsTreffer);
    const quint64 reihe = reihenMaske();
    const qsizetype anzahl = static_cast<qsizetype>(w.index.size());
    qsizetype gefunden = -1;
    if (!w.sauber) {
        for (qsizetype i = 0; i < anzahl && gefunden < 0; ++i) {
            if (treffer(w.index[static_cast<size_t>(i)], sterne) >= n)
                gefunden = i;
        }
    } else if (!sterne) {
        // n hits among five numbers: at most 5 - n of the row's numbers missing from the draw.
        const int fehlend = 5 - n;
        for (qsizetype i = 0; i < anzahl; ++i) {
            if (hoechstens(reihe & ~w.zahlen[static_cast<size_t>(i)], fehlend)) {
                gefunden = i;
                break;
            }
        }
    } else {
        const quint64 s1 = bit(Reihe[6]);
        const quint64 s2 = bit(Reihe[7]);
        for (qsizetype i = 0; i < anzahl; ++i) {
            const quint64 st = w.sterne[static_cast<size_t>(i)];
            const int sternTreffer = ((st & s1) ? 1 : 0) + ((st & s2) ? 1 : 0);
            // n hits need at most 5 + sternTreffer - n missing numbers. For example, n = 5 with
            // both stars hit allows two missing; a negative allowance never matches.
            if (hoechstens(reihe & ~w.zahlen[static_cast<size_t>(i)], 5 + sternTreffer - n)) {
                gefunden = i;
                break;
            }
        }
    }
    // The comparison fields keep what the last compared draw gave, as the scan leaves them.
    const qsizetype letzter = gefunden >= 0 ? gefunden : anzahl - 1;
    // An empty window leaves the comparison fields as they were.
    if (letzter >= 0)
        vergleichen(w.index[static_cast<size_t>(letzter)], sterne);
    return gefunden < 0;
}

// The statistics window runs from the statistics start, exclusive, to the end date. The dates pass
// through aktDatum and dfb, and the chart is marked to be reset afterwards.
bool TReihengenerator::Secheroderfuenfer()
{
    const TOptionen& o = m_optionen;
    TFormFelder& f = m_felder;
    const int n = o.UpDown(TZaehler::DatenbankTreffer);
    f.aktDatum = o.DateTimePicker(TDatumsfeld::Statistikbeginn);
    f.dfb = o.DateTimePicker(TDatumsfeld::Enddatum);
    m_diagrammStand = TDiagrammStand::Geleert;
    return ohneTreffer(fenster(m_sechser, f.aktDatum, f.dfb), n);
}

bool TReihengenerator::dreierodervierer()
{
    const TOptionen& o = m_optionen;
    TFormFelder& f = m_felder;
    // For example, m = 20 covers the 280 days before the end date, the end date included.
    const int n = o.UpDown(TZaehler::TrefferLetzteZiehungen);
    const int m = o.UpDown(TZaehler::AnzahlLetzteZiehungen);
    f.dfb = o.DateTimePicker(TDatumsfeld::Enddatum);
    m_diagrammStand = TDiagrammStand::Geleert;
    // m draws counted as two weeks each; the start day itself is outside.
    return ohneTreffer(fenster(m_dreier, f.dfb - 14.0 * m, f.dfb), n);
}

// Formats the last attempt, rejected or not, as row number, label, five numbers and cross sum.
// Rows 7 and 9 add slot 6, and the gap before QS depends on the row number.
QString TReihengenerator::statusZeile() const
{
    const int r = m_zeileReihe;
    auto z = [this](int i) { return QString::number(m_zeile[static_cast<size_t>(i)]); };
    QString text = QString::number(r) + u"."_s + m_meldungen.Meldung(28) + u":  "_s + z(0) + u" "_s + z(1) + u"  "_s +
                   z(2) + u"  "_s + z(3) + u"  "_s + z(4);
    if (r == 7 || r == 9)
        text += u"  "_s + z(5);
    if (r == 3)
        text += u"    QS: "_s;
    else if (r == 2 || r == 4)
        text += u"   QS: "_s;
    else
        text += u"  QS: "_s;
    text += QString::number(m_zeileQS);
    return text;
}

// Does nothing unless an attempt touched the chart. After star statistics it calls the two
// statistics handlers, and after a window test it resets the chart. aktDatum and dfb are saved
// first and written back afterwards, so they keep the values the attempts left.
void TReihengenerator::diagrammNachziehen()
{
    if (m_diagrammStand == TDiagrammStand::Unberuehrt)
        return;
    TFormFelder& f = m_felder;
    const double aktDatum = f.aktDatum;
    const double dfb = f.dfb;
    if (m_sterneGelaufen) {
        m_statistik.Button8Click();
        m_statistik.SpeedButton3Click();
    }
    if (m_diagrammStand == TDiagrammStand::Geleert)
        m_diagramm.zuruecksetzen();
    f.aktDatum = aktDatum;
    f.dfb = dfb;
    m_diagrammStand = TDiagrammStand::Unberuehrt;
}
