/*
 * Computes up to twelve tip rows, each of five numbers from 1 to 50 plus two stars, by weighted
 * random drawing with rejection. Label28Click starts rechnen, which saves options and the shown
 * draw, reads the last three draws, and builds a weighted number pool in poolPhase; the number
 * dialog can rebuild that pool through ListeUebernehmen. For each unlocked row, rechnen then calls
 * Versuch until a row passes every check or the attempt budget f.LaufMax is spent. Versuch draws
 * five distinct numbers from the pool, Sternwahl picks the stars, and the inline checks,
 * Reihentest and historieOhne accept or reject the row. The caption of BitBtn4 carries the running
 * state, and the saved options and shown draw are put back when a run ends and when an exception
 * escapes.
 */
#include "referenz/TLiteraleBerechnung.h"

#include "base/TZahlText.h"
#include "evaluation/TScheinpruefung.h"
#include "generator/TZahlenwahl.h"
#include "history/TZiehungsDatei.h"
#include "history/TZiehungsNavigation.h"
#include "kern/TKern.h"
#include "platform/IEreignisse.h"
#include "platform/IZahlenwahlDialog.h"
#include "stats/TStatistiken.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The caption of this button doubles as the run flag: it holds message 20 while a run is going and
// the saved caption otherwise.
const QString Knopf = u"BitBtn4"_s;

// std::nearbyint rounds in the current rounding mode, by default to nearest with ties to even, so
// Round(2.5) is 2 and Round(3.5) is 4.
double Round(double x)
{
    return std::nearbyint(x);
}

// True only for the listed primes up to 47; any other value, including 0, 1 and everything above
// 47, gives false.
bool istPrim(int z)
{
    switch (z) {
    case 2:
    case 3:
    case 5:
    case 7:
    case 11:
    case 13:
    case 17:
    case 19:
    case 23:
    case 29:
    case 31:
    case 37:
    case 41:
    case 43:
    case 47:
        return true;
    default:
        return false;
    }
}

} // namespace

// Attempts spent so far in the current run; both Versuch and Sternwahl count it up.
int TLiteraleBerechnung::Lauf() const
{
    return m_kern.felder().Lauf;
}

// True once the button no longer shows message 20, that is after a second click has put the saved
// caption back. Versuch processes events first, so its loops see such a click here.
bool TLiteraleBerechnung::stoppen() const
{
    return m_kern.oberflaeche().text(Knopf) != m_kern.Meldung(20);
}

void TLiteraleBerechnung::status(const QString& text)
{
    m_kern.status().setPanel(1, text);
}

// The first click starts a run. A click while the caption shows message 20 only puts the saved
// caption back, and the running loops notice this through stoppen and make no further attempts.
void TLiteraleBerechnung::Label28Click()
{
    TFormFelder& f = m_kern.felder();
    // The original caption is captured once, on first use, so every later run restores the same
    // text.
    if (f.Tippsberechnen.isEmpty())
        f.Tippsberechnen = m_kern.oberflaeche().text(Knopf);
    // During a run Versuch processes events, so a second click arrives here while rechnen is still
    // on the stack.
    if (m_kern.oberflaeche().text(Knopf) == m_kern.Meldung(20)) {
        m_kern.oberflaeche().setText(Knopf, f.Tippsberechnen);
        return;
    }
    // Blocks a second start when the caption has already been changed back but rechnen has not yet
    // returned.
    if (m_laeuft)
        return;
    m_kern.oberflaeche().setText(Knopf, m_kern.Meldung(20));
    m_laeuft = true;
    m_gesichert = false;
    m_gezeigtGesichert = false;
    // On any exception the saved options, the shown draw, the hourglass, the form flags and the
    // caption are put back before rethrowing, so the form does not stay in its running state.
    try {
        rechnen();
    } catch (...) {
        wiederherstellen();
        gezeigteZiehungZurueck();
        m_kern.ereignisse().sanduhr(false);
        f.Berechnunglaeuft = false;
        f.sortieren = true;
        m_kern.oberflaeche().setText(Knopf, f.Tippsberechnen);
        m_laeuft = false;
        throw;
    }
    m_laeuft = false;
}

// Puts back the four options that Versuch may change near the end of the budget; m_gesichert turns
// a second call into a no-op.
void TLiteraleBerechnung::wiederherstellen()
{
    if (!m_gesichert)
        return;
    TOptionen& o = m_kern.optionen();
    o.setCheckBox(8, m_start8);
    o.setUpDown(4, m_start4);
    o.setUpDown(5, m_start5);
    o.setUpDown(6, m_start6);
    m_gesichert = false;
}

// historieOhne overwrites f.Datum1 and f.Zahl while testing rows, so the draw shown before the run
// is copied back here; the flag limits this to once per save.
void TLiteraleBerechnung::gezeigteZiehungZurueck()
{
    if (!m_gezeigtGesichert)
        return;
    TFormFelder& f = m_kern.felder();
    f.Datum1 = m_gezeigtDatum;
    for (int i = 1; i <= 8; ++i)
        f.Zahl[i] = m_gezeigtZahl[i];
    m_gezeigtGesichert = false;
}

void TLiteraleBerechnung::rechnen()
{
    TFormFelder& f = m_kern.felder();
    TOptionen& o = m_kern.optionen();

    // Preparation
    f.sortieren = false;
    // Budget of attempts: UpDown(7) counts thousands, so 50 gives 50000 attempts shared by all
    // rows of the run.
    f.LaufMax = o.UpDown(7) * 1000;
    m_start8 = o.CheckBox(8);
    m_start4 = o.UpDown(4);
    m_start5 = o.UpDown(5);
    m_start6 = o.UpDown(6);
    m_gesichert = true;
    m_kern.ereignisse().sanduhr(true);
    // The picker value is saved before stepping back through the draws and written back
    // afterwards, and SpeedButton5Click then runs again for the draw kept as the shown one.
    const double datum = o.DateTimePicker(1);
    m_kern.pruefung().SpeedButton5Click();
    // f.Zahl is read after each call, giving the last, second-last and third-last draws in that
    // order. Indices 1 to 5 hold main numbers and 7 and 8 stars, as Reihentest reads them.
    for (int i = 1; i <= 8; ++i)
        LetzteZiehung[i] = f.Zahl[i];
    m_kern.navigation().SpeedButton6Click();
    for (int i = 1; i <= 8; ++i)
        VorletzteZiehung[i] = f.Zahl[i];
    m_kern.navigation().SpeedButton6Click();
    for (int i = 1; i <= 8; ++i)
        VorvorletzteZiehung[i] = f.Zahl[i];
    o.setDateTimePicker(1, datum);
    m_kern.pruefung().SpeedButton5Click();
    m_gezeigtDatum = f.Datum1;
    for (int i = 1; i <= 8; ++i)
        m_gezeigtZahl[i] = f.Zahl[i];
    m_gezeigtGesichert = true;
    m_kern.schein().SpeedButton11Click();
    for (int r = 1; r <= 12; ++r)
        for (int i = 1; i <= 5; ++i)
            Scheinzahlen[r][i] = 0;
    // The pool starts as 501 zero entries; zero marks an unused or removed entry everywhere below.
    m_pool.assign(501, 0);
    m_Fuellstand = 0;

    // Pool phase
    poolPhase();
    // With CheckBox 20 each number is shown checked if the pool holds it, with its copy count as
    // hint. Rechnen rebuilds the pool from the dialog, Ok keeps it, and any other result ends the
    // run without rows.
    if (o.CheckBox(20)) {
        m_kern.oberflaeche().zeigeSeite(u"TabSheet1"_s);
        TZahlenwahl& w = m_kern.zahlenwahl();
        w.Zufall = m_kern.Meldung(52);
        w.Stopp = m_kern.Meldung(53);
        w.setMaxZahl(50);
        w.setBitBtn3Sichtbar(true);
        w.setBitBtn4Sichtbar(false);
        for (int N = 1; N <= 50; ++N) {
            int c = 0;
            for (int p = 0; p <= m_PoolEnde; ++p)
                if (m_pool[static_cast<size_t>(p)] == N)
                    ++c;
            w.setCheckBox(N, c > 0);
            w.setHint(N, QString::number(c));
        }
        m_kern.ereignisse().sanduhr(false);
        const TDialogErgebnis e = m_kern.zahlenwahlDialog().zeigen();
        if (e == TDialogErgebnis::Rechnen) {
            ListeUebernehmen();
        } else if (e != TDialogErgebnis::Ok) {
            gezeigteZiehungZurueck();
            m_kern.ereignisse().sanduhr(false);
            m_kern.oberflaeche().setText(Knopf, f.Tippsberechnen);
            f.sortieren = true;
            return;
        }
    }
    // A pool without five different numbers can never finish a row.
    bool da[51] = {};
    int verschiedene = 0;
    for (int p = 0; p <= m_PoolEnde; ++p) {
        const int z = m_pool[static_cast<size_t>(p)];
        if (z >= 1 && z <= 50 && !da[z]) {
            da[z] = true;
            ++verschiedene;
        }
    }
    // A pool holding only 3, 3 and 8 gives 2 distinct numbers and message 81; an empty pool
    // (m_PoolEnde of -1) gives 0 and message 80. The drawing loop in Versuch has no other exit, so
    // this check must come before it.
    if (verschiedene < 5) {
        status(m_kern.Meldung(verschiedene == 0 ? 80 : 81));
        gezeigteZiehungZurueck();
        m_kern.ereignisse().sanduhr(false);
        m_kern.oberflaeche().setText(Knopf, f.Tippsberechnen);
        f.sortieren = true;
        return;
    }

    // Row phase
    status(m_kern.Meldung(27));
    for (int i = 1; i <= 7; ++i)
        Reihe[i] = 0;
    m_gezogen = 0;
    f.Berechnunglaeuft = true;
    f.Lauf = 0;
    m_kern.oberflaeche().zeigeSeite(u"TabSheet1"_s);
    TTippSchein& schein = m_kern.schein();
    // Locked rows keep their seven cells, which must all parse as numbers; they still fill
    // Scheinzahlen, so later rows are compared with them.
    for (int r = 1; r <= 12; ++r) {
        if (schein.Gesperrt(r)) {
            for (int s = 0; s < 7; ++s) {
                const auto wert = zahlAus(schein.zelle(r, s));
                if (!wert)
                    throw TFehler(m_kern.Meldung(82).arg(schein.zelle(r, s)));
                Reihe[s + 1] = *wert;
            }
        } else {
            // Row 1 is always tried. Later rows are tried only while budget remains and fewer than
            // UpDown(8) rows precede them; rows left out are written as zeros, since Reihe is
            // cleared after each row.
            if (r == 1 || (f.Lauf < f.LaufMax && r - 1 < o.UpDown(8))) {
                bool fertig = false;
                while (!fertig && f.Lauf < f.LaufMax && !stoppen())
                    fertig = Versuch(r);
            }
            // Once the budget is spent the row is zeroed even if the last attempt was accepted.
            // This also covers an attempt whose Sternwahl stopped early with its stars left at
            // zero.
            if (f.Lauf >= f.LaufMax) {
                for (int i = 1; i <= 7; ++i)
                    Reihe[i] = 0;
            }
            // Exchange sort of the five main numbers into ascending order; the stars in 6 and 7
            // keep their places.
            for (int i = 1; i <= 5; ++i)
                for (int j = i; j <= 5; ++j)
                    if (Reihe[i] > Reihe[j])
                        std::swap(Reihe[i], Reihe[j]);
            schein.setQuersumme(r, QString::number(Reihe[1] + Reihe[2] + Reihe[3] + Reihe[4] + Reihe[5]));
        }
        for (int s = 0; s < 7; ++s)
            schein.setZelle(r, s, QString::number(Reihe[s + 1]));
        for (int i = 1; i <= 5; ++i)
            Scheinzahlen[r][i] = Reihe[i];
        m_kern.ereignisse().neuZeichnen();
        for (int i = 1; i <= 7; ++i)
            Reihe[i] = 0;
        m_gezogen = 0;
    }
    f.sortieren = true;
    gezeigteZiehungZurueck();
    m_kern.pruefung().Komplettcheck();
    m_kern.ereignisse().sanduhr(false);
    // Message 30 when budget remained, 29 when it ran out.
    status(m_kern.Meldung(f.Lauf < f.LaufMax ? 30 : 29));
    wiederherstellen();
    m_kern.ereignisse().neuZeichnen();
    f.Berechnunglaeuft = false;
    m_kern.oberflaeche().setText(Knopf, f.Tippsberechnen);
}

// Grows by 501 entries as soon as the write would use the last slot, so index m_Fuellstand stays
// inside the pool and still zero. poolPhase relies on this when it sets m_PoolEnde to
// m_Fuellstand.
void TLiteraleBerechnung::anhaengen(int zahl)
{
    if (m_Fuellstand + 1 >= static_cast<int>(m_pool.size()))
        m_pool.resize(m_pool.size() + 501, 0);
    m_pool[static_cast<size_t>(m_Fuellstand)] = static_cast<quint8>(zahl);
    ++m_Fuellstand;
}

// Shows message meldung, discards history and runs the statistic chosen by welche (2 to 6; other
// values run none); poolPhase then reads the result from Series2.
void TLiteraleBerechnung::statistik(int meldung, int welche)
{
    status(m_kern.Meldung(meldung));
    m_kern.historie().verwerfen();
    switch (welche) {
    case 2:
        m_kern.statistik().Button2Click();
        break;
    case 3:
        m_kern.statistik().Button3Click();
        break;
    case 4:
        m_kern.statistik().Button4Click();
        break;
    case 5:
        m_kern.statistik().SpeedButton2Click();
        break;
    case 6:
        m_kern.statistik().Button5Click();
        break;
    }
    m_kern.oberflaeche().zeigeSeite(u"TabSheet5"_s);
    m_kern.ereignisse().neuZeichnen();
}

// With an automatic left axis the range runs from 0 to the largest y in Series2, which stays 0 if
// no point is positive; otherwise it is the axis's fixed limits.
void TLiteraleBerechnung::bereich(double& min, double& max) const
{
    const TDiagramm& d = m_kern.diagramm();
    if (d.links().automatisch) {
        min = 0;
        max = 0;
        for (const TPunkt& p : d.Series2())
            if (p.y > max)
                max = p.y;
    } else {
        min = d.links().minimum;
        max = d.links().maximum;
    }
}

// Steps 1 to 9 let each selected statistic append the numbers whose chart value lies in a band,
// with more copies giving more weight. Steps 10 and 11 add fixed entries, steps 12 to 16 zero
// entries out, and step 17 compacts the zeros away.
void TLiteraleBerechnung::poolPhase()
{
    TOptionen& o = m_kern.optionen();
    double Min = 0;
    double Max = 0;
    auto zeige = [&](double lo, double hi, const QString& mitte) {
        status(u"Min: "_s + QString::number(qint64(lo)) + mitte + QString::number(qint64(hi)) + u"  "_s +
               QString::number(m_Fuellstand));
    };
    const QString zwei = u"  Max: "_s;
    const QString eins = u" Max: "_s;
    auto punkt = [&](int i) { return m_kern.diagramm().Series2().value(i).y; };

    // Runs: 1-6
    struct TLauf
    {
        int haeufig;
        int selten;
        int meldung;
        int welche;
        int laenge;
    };
    // Columns are frequent checkbox, rare checkbox, message, statistic and run length; pairs, for
    // example, use CheckBoxes 1 and 11, message 21 and statistic 2.
    const TLauf laeufe[3] = {{1, 11, 21, 2, 2}, {6, 12, 22, 3, 3}, {7, 13, 23, 4, 4}};
    for (const TLauf& l : laeufe) {
        // A run of length L can start at 1 to 51-L, and chart point i stands for the run starting
        // at i+1; for pairs the last start is 49.
        const int starts = 50 - l.laenge + 1;
        if (o.CheckBox(l.haeufig)) {
            statistik(l.meldung, l.welche);
            bereich(Min, Max);
            // The frequent band is the top 30% of the range, with an exclusive lower bound.
            // Example: Min 0 and Max 20 give Lo 14 and Hi 20, so a pair point of 17 at i=4 appends
            // 5 and 6.
            const double Lo = Round(Max - 0.3 * (Max - Min));
            const double Hi = Round(Max);
            zeige(Lo, Hi, zwei);
            for (int i = 0; i < starts; ++i) {
                const double v = punkt(i);
                if (Lo < v && v <= Hi)
                    for (int k = 0; k < l.laenge; ++k)
                        anhaengen(i + 1 + k);
            }
        }
        if (o.CheckBox(l.selten)) {
            // The statistic is computed only once when both boxes of a run type are set.
            if (!o.CheckBox(l.haeufig))
                statistik(l.meldung, l.welche);
            bereich(Min, Max);
            // The rare band runs from above 0 to the bottom 30% of the range, so runs with value 0
            // add nothing.
            const double Hi = Round(Min + 0.3 * (Max - Min));
            zeige(0, Hi, l.laenge == 4 ? eins : zwei);
            for (int i = 0; i < starts; ++i) {
                const double v = punkt(i);
                if (0 < v && v <= Hi)
                    for (int k = 0; k < l.laenge; ++k)
                        anhaengen(i + 1 + k);
            }
        }
    }

    // Numbers: 7-9
    auto durchgang = [&](double Lo, double Hi, int mal, const QString& mitte) {
        zeige(Lo, Hi, mitte);
        for (int i = 0; i < 50; ++i) {
            const double v = punkt(i);
            if (Lo <= v && v <= Hi)
                for (int k = 0; k < mal; ++k)
                    anhaengen(i + 1);
        }
    };
    // Each band adds two copies and the half-width band one more, so numbers nearest the extreme
    // get three. Example: Min 10, Max 30 and p 20 give 26 to 30 two copies and 28 to 30 one more,
    // with bounds inclusive.
    if (o.CheckBox(2)) {
        statistik(24, 5);
        bereich(Min, Max);
        const double p = o.UpDown(12);
        durchgang(Round(Max - p / 100 * (Max - Min)), Round(Max), 2, zwei);
        durchgang(Round(Max - p / 200 * (Max - Min)), Round(Max), 1, zwei);
    }
    if (o.CheckBox(14)) {
        // As with the run types, the statistic is computed once when both boxes are set.
        if (!o.CheckBox(2))
            statistik(24, 5);
        bereich(Min, Max);
        const double p = o.UpDown(14);
        durchgang(Round(Min), Round(Min + p / 100 * (Max - Min)), 2, zwei);
        durchgang(Round(Min), Round(Min + p / 200 * (Max - Min)), 1, zwei);
    }
    if (o.CheckBox(10)) {
        statistik(25, 6);
        bereich(Min, Max);
        const double p = o.UpDown(13);
        durchgang(Round(Max - p / 100 * (Max - Min)), Round(Max), 2, eins);
        durchgang(Round(Max - p / 200 * (Max - Min)), Round(Max), 1, zwei);
    }
    // 10
    if (o.CheckBox(19)) {
        // Each neighbour of a main number of the last draw gets four copies, kept within 1 to 50.
        status(m_kern.Meldung(26));
        for (int i = 1; i <= 5; ++i) {
            const int x = LetzteZiehung[i];
            if (x > 1 && x - 1 <= 50)
                for (int k = 0; k < 4; ++k)
                    anhaengen(x - 1);
            if (x < 50)
                for (int k = 0; k < 4; ++k)
                    anhaengen(x + 1);
        }
    }
    // 11
    if (!o.CheckBox(15)) {
        // Unless CheckBox 15 is set, every number from 1 to 50 gets one copy and 1 gets a second.
        // The leading 0 is removed in step 17, and m_PoolEnde points at the last entry written.
        anhaengen(0);
        for (int z = 1; z <= 50; ++z)
            anhaengen(z);
        anhaengen(1);
        m_PoolEnde = m_Fuellstand - 1;
    } else {
        // Here m_PoolEnde lies one past the last entry; that slot is zero and compaction removes
        // it too.
        m_PoolEnde = m_Fuellstand;
    }
    // 12-14
    auto entfernen = [&](const TFeld<int, 1, 8>& z) {
        for (int p = 0; p <= m_PoolEnde; ++p)
            for (int i = 1; i <= 5; ++i)
                if (m_pool[static_cast<size_t>(p)] == z[i])
                    m_pool[static_cast<size_t>(p)] = 0;
    };
    // Numbers are removed only when the matching UpDown is 0; a positive value instead lets
    // Reihentest cap hits against that draw, using the same pairs 4/4, 5/5 and 23/11.
    if (o.UpDown(4) == 0 && o.CheckBox(4))
        entfernen(LetzteZiehung);
    if (o.UpDown(5) == 0 && o.CheckBox(5))
        entfernen(VorletzteZiehung);
    if (o.UpDown(11) == 0 && o.CheckBox(23))
        entfernen(VorvorletzteZiehung);
    // 15
    if (o.CheckBox(29))
        for (int p = 0; p <= m_PoolEnde; ++p)
            if (m_pool[static_cast<size_t>(p)] < 13)
                m_pool[static_cast<size_t>(p)] = 0;
    // 16
    if (o.CheckBox(30)) {
        // Removes only the first copy of each number from 1 to 31, so a number with three copies
        // keeps two.
        for (int k = 1; k <= 31; ++k) {
            for (int p = 0; p <= m_PoolEnde; ++p) {
                if (m_pool[static_cast<size_t>(p)] == k) {
                    m_pool[static_cast<size_t>(p)] = 0;
                    break;
                }
            }
        }
    }
    // 17, ending where the shrinking list ends
    const int ende = m_PoolEnde;
    // Each zero is replaced by the current last entry and the end moves down; the while loop
    // rechecks, since the moved entry may be zero too, and order is not kept. Example: [0,5,0,7]
    // with end 3 becomes [7,5], and an all-zero pool ends at -1.
    for (int p = 0; p <= ende; ++p) {
        while (p <= m_PoolEnde && m_pool[static_cast<size_t>(p)] == 0) {
            m_pool[static_cast<size_t>(p)] = m_pool[static_cast<size_t>(m_PoolEnde)];
            --m_PoolEnde;
        }
    }
}

// Each checked number with hint weight g gets g+1 copies: a hint of 3 gives four, a hint of 0
// counts as 1 and gives two, and a negative hint gives none. A non-numeric hint throws message 82.
// Index 0 stays zero because the count rises before each write.
void TLiteraleBerechnung::ListeUebernehmen()
{
    TZahlenwahl& w = m_kern.zahlenwahl();
    m_pool.assign(501, 0);
    m_Fuellstand = 0;
    w.Zufall = m_kern.Meldung(52);
    w.Stopp = m_kern.Meldung(53);
    for (int N = 1; N <= 50; ++N) {
        if (!w.CheckBox(N))
            continue;
        const auto gewicht = zahlAus(w.Hint(N));
        if (!gewicht)
            throw TFehler(m_kern.Meldung(82).arg(w.Hint(N)));
        int g = *gewicht;
        if (g == 0)
            g = 1;
        if (g < 0)
            continue;
        for (int k = 1; k <= g + 1; ++k) {
            ++m_Fuellstand;
            if (m_Fuellstand >= static_cast<int>(m_pool.size()))
                m_pool.resize(static_cast<size_t>(m_Fuellstand) + 501, 0);
            m_pool[static_cast<size_t>(m_Fuellstand)] = static_cast<quint8>(N);
        }
    }
    m_PoolEnde = m_Fuellstand;
}

// One attempt at row r: it returns true with the row left in Reihe if accepted, and otherwise
// clears Reihe and m_gezogen.
bool TLiteraleBerechnung::Versuch(int r)
{
    TFormFelder& f = m_kern.felder();
    TOptionen& o = m_kern.optionen();
    // 1
    m_kern.ereignisse().verarbeiten();
    f.Lauf = f.Lauf + 1;
    // At exactly half the budget the pair rule of CheckBox 8 is dropped. From row 3 on, UpDowns 6,
    // 5 and 4 are set 20000, 10000 and 5000 attempts before the end, row 8 with its own values;
    // the equality tests fire only on the matching attempt, and rechnen restores all four.
    if (f.Lauf == f.LaufMax / 2.0)
        o.setCheckBox(8, false);
    if (r >= 3) {
        if (f.Lauf == f.LaufMax - 20000)
            o.setUpDown(6, 6);
        if (r == 8) {
            if (f.Lauf == f.LaufMax - 10000)
                o.setUpDown(5, 2);
            if (f.Lauf == f.LaufMax - 5000)
                o.setUpDown(4, 2);
        } else {
            if (f.Lauf == f.LaufMax - 10000) {
                o.setUpDown(5, 2);
                o.setUpDown(4, 1);
            }
            if (f.Lauf == f.LaufMax - 5000) {
                o.setUpDown(5, 3);
                o.setUpDown(4, 2);
            }
        }
    }
    // 2
    while (Reihe[5] == 0) {
        // Pool entries are drawn with a random index from Random(m_PoolEnde + 1) until five
        // positions are filled. A zero or a number already in the row is discarded and the
        // position drawn again, so pool copies act as weights.
        const int stelle = m_gezogen + 1;
        Reihe[stelle] = m_pool[static_cast<size_t>(m_kern.zufall().Random(m_PoolEnde + 1))];
        bool weg = Reihe[stelle] == 0;
        for (int j = 1; j < stelle; ++j)
            if (Reihe[j] == Reihe[stelle])
                weg = true;
        if (weg)
            Reihe[stelle] = 0;
        else
            m_gezogen = stelle;
    }
    // 3
    if (!stoppen())
        Sternwahl();
    // 4
    const int QS = Reihe[1] + Reihe[2] + Reihe[3] + Reihe[4] + Reihe[5];
    for (int i = 1; i <= 5; ++i)
        for (int j = i; j <= 5; ++j)
            if (Reihe[i] > Reihe[j])
                std::swap(Reihe[i], Reihe[j]);
    // 5
    QString zeile = QString::number(r) + u"."_s + m_kern.Meldung(28) + u":  "_s + QString::number(Reihe[1]) + u" "_s +
                    QString::number(Reihe[2]) + u"  "_s + QString::number(Reihe[3]) + u"  "_s +
                    QString::number(Reihe[4]) + u"  "_s + QString::number(Reihe[5]);
    if (r == 7 || r == 9)
        zeile += u"  "_s + QString::number(Reihe[6]);
    if (r == 1 || r >= 5)
        zeile += u"  QS: "_s;
    else if (r == 2 || r == 4)
        zeile += u"   QS: "_s;
    else
        zeile += u"    QS: "_s;
    status(zeile + QString::number(QS));

    bool gut = true;
    // 6
    if (r >= 2) {
        // For each earlier row, g counts the main numbers it shares with this row. CheckBox 27
        // keeps every g between UpDown(9) and UpDown(3); CheckBox 3 needs some earlier row sharing
        // at most UpDown(3), and CheckBox 24 some row sharing at least UpDown(9).
        int mn = 99;
        int mx = -1;
        for (int j = 1; j <= r - 1; ++j) {
            int g = 0;
            for (int k = 1; k <= 5; ++k) {
                bool drin = false;
                for (int i = 1; i <= 5; ++i)
                    if (Scheinzahlen[j][i] == Reihe[k])
                        drin = true;
                if (drin)
                    ++g;
            }
            if (g < mn)
                mn = g;
            if (g > mx)
                mx = g;
            if (o.CheckBox(27) && (g > o.UpDown(3) || g < o.UpDown(9)))
                gut = false;
        }
        if (o.CheckBox(3) && mn > o.UpDown(3))
            gut = false;
        if (o.CheckBox(24) && mx < o.UpDown(9))
            gut = false;
    }
    // 7
    if (gut && o.CheckBox(8)) {
        // CheckBox 8 requires at least one pair of consecutive numbers, such as 4 and 5, in the
        // sorted row.
        bool paar = false;
        for (int i = 1; i <= 4; ++i)
            if (Reihe[i] + 1 == Reihe[i + 1])
                paar = true;
        gut = paar;
    }
    // 8
    if (gut && o.CheckBox(18)) {
        // CheckBox 18 rejects any three consecutive numbers, such as 11, 12 and 13.
        for (int i = 1; i <= 3; ++i)
            if (Reihe[i] + 1 == Reihe[i + 1] && Reihe[i + 1] + 1 == Reihe[i + 2])
                gut = false;
    }
    // 9
    if (gut && !(o.UpDown(1) <= QS && QS <= o.UpDown(2)))
        gut = false;
    // 10
    if (gut && !Reihentest())
        gut = false;
    if (!gut) {
        for (int i = 1; i <= 7; ++i)
            Reihe[i] = 0;
        m_gezogen = 0;
    }
    return gut;
}

// ueber holds the rounded Button8Click chart value for each star and anzahl the rounded
// SpeedButton3Click value, with star s at Series2 index s-1. d is the highest star whose value
// equals the rounded maximum.
void TLiteraleBerechnung::Sternwahl()
{
    TFormFelder& f = m_kern.felder();
    TOptionen& o = m_kern.optionen();
    const int sterne = m_kern.regeln().SternMax();
    std::vector<int> ueber(static_cast<size_t>(sterne + 1), 0);
    std::vector<int> anzahl(static_cast<size_t>(sterne + 1), 0);

    // 1
    m_kern.historie().verwerfen();
    m_kern.statistik().Button8Click();
    double groesster = -1e300;
    for (const TPunkt& p : m_kern.diagramm().Series2())
        groesster = std::max(groesster, p.y);
    for (int s = 1; s <= sterne; ++s)
        ueber[static_cast<size_t>(s)] = int(Round(m_kern.diagramm().Series2().value(s - 1).y));
    int d = 0;
    for (int s = 1; s <= sterne; ++s)
        if (ueber[static_cast<size_t>(s)] == int(Round(groesster)))
            d = s;
    // 2
    m_kern.historie().verwerfen();
    m_kern.statistik().SpeedButton3Click();
    for (int s = 1; s <= sterne; ++s)
        anzahl[static_cast<size_t>(s)] = int(Round(m_kern.diagramm().Series2().value(s - 1).y));
    // These give the least anzahl and the highest star holding it; setting a star's anzahl to
    // 999999 takes it out of that choice.
    auto minimum = [&] {
        int m = anzahl[1];
        for (int s = 1; s <= sterne; ++s)
            if (anzahl[static_cast<size_t>(s)] < m)
                m = anzahl[static_cast<size_t>(s)];
        return m;
    };
    auto hoechsterMitMinimum = [&](int m) {
        int h = 0;
        for (int s = 1; s <= sterne; ++s)
            if (anzahl[static_cast<size_t>(s)] == m)
                h = s;
        return h;
    };
    int m = minimum();
    // 3
    Reihe[6] = 0;
    while (Reihe[6] == 0) {
        // RadioGroup(1) chooses a random star, the highest star with the least anzahl, or d. Under
        // CheckBox 16 a star with ueber at most UpDown(19) is rejected. Each round costs one
        // attempt; past LaufMax the method returns with the star still 0, and a choice that stays
        // 0 or keeps being rejected repeats until then.
        switch (o.RadioGroup(1)) {
        case 0:
            Reihe[6] = m_kern.zufall().Random(sterne) + 1;
            break;
        case 1:
            Reihe[6] = hoechsterMitMinimum(m);
            break;
        case 2:
            Reihe[6] = d;
            break;
        }
        if (Reihe[6] != 0 && o.CheckBox(16) && ueber[static_cast<size_t>(Reihe[6])] <= o.UpDown(19)) {
            anzahl[static_cast<size_t>(Reihe[6])] = 999999;
            Reihe[6] = 0;
            m = minimum();
        }
        f.Lauf = f.Lauf + 1;
        if (f.Lauf > f.LaufMax)
            return;
    }
    // 4
    anzahl[static_cast<size_t>(Reihe[6])] = 999999;
    // The first star is excluded from both choices for the second. a becomes the lowest star
    // holding the largest remaining ueber, or 1 when that value is at most 1.
    ueber[static_cast<size_t>(Reihe[6])] = 0;
    int groesstes = ueber[1];
    for (int s = 1; s <= sterne; ++s)
        if (ueber[static_cast<size_t>(s)] > groesstes)
            groesstes = ueber[static_cast<size_t>(s)];
    int a = 1;
    if (groesstes > 1) {
        for (int s = sterne; s >= 1; --s)
            if (ueber[static_cast<size_t>(s)] == groesstes)
                a = s;
    }
    m = minimum();
    // 5
    Reihe[7] = 0;
    // The second star must differ from the first; RadioGroup(2), CheckBox 17 and UpDown(20) play
    // the roles the first star's settings play above.
    while (Reihe[7] == 0 || Reihe[7] == Reihe[6]) {
        switch (o.RadioGroup(2)) {
        case 0:
            Reihe[7] = m_kern.zufall().Random(sterne) + 1;
            break;
        case 1:
            Reihe[7] = hoechsterMitMinimum(m);
            break;
        case 2:
            Reihe[7] = a;
            break;
        }
        if (Reihe[7] != 0 && o.CheckBox(17) && ueber[static_cast<size_t>(Reihe[7])] <= o.UpDown(20)) {
            anzahl[static_cast<size_t>(Reihe[7])] = 999999;
            Reihe[7] = 0;
            m = minimum();
        }
        f.Lauf = f.Lauf + 1;
        if (f.Lauf > f.LaufMax)
            return;
    }
    // 6
    if (Reihe[7] < Reihe[6])
        std::swap(Reihe[6], Reihe[7]);
}

// Applies further rules to the sorted row and returns false at the first one broken, writing
// f.Gewinn, and under CheckBox 31 also f.Zusatz and f.Super, as it goes.
bool TLiteraleBerechnung::Reihentest()
{
    TFormFelder& f = m_kern.felder();
    TOptionen& o = m_kern.optionen();
    struct TLetzte
    {
        int cb;
        int ud;
        TFeld<int, 1, 8>* z;
    };
    // Each earlier draw pairs a checkbox with the UpDown that caps hits against it.
    const TLetzte letzte[3] = {{4, 4, &LetzteZiehung}, {5, 5, &VorletzteZiehung}, {23, 11, &VorvorletzteZiehung}};
    for (const TLetzte& l : letzte) {
        f.Gewinn = 0;
        if (o.CheckBox(l.cb) && o.UpDown(l.ud) > 0) {
            for (int k = 1; k <= 5; ++k) {
                bool drin = false;
                for (int i = 1; i <= 5; ++i)
                    if ((*l.z)[i] == Reihe[k])
                        drin = true;
                if (drin)
                    f.Gewinn = f.Gewinn + 1;
            }
            if (o.CheckBox(31)) {
                // A star matching either star of the draw (indices 7 and 8) adds a hit. Example: 2
                // main hits plus a matching first star give 3, which is rejected when the cap is
                // 2.
                f.Zusatz = Reihe[6] == (*l.z)[8] || Reihe[6] == (*l.z)[7];
                f.Super = Reihe[7] == (*l.z)[8] || Reihe[7] == (*l.z)[7];
                if (f.Zusatz)
                    f.Gewinn = f.Gewinn + 1;
                if (f.Super)
                    f.Gewinn = f.Gewinn + 1;
            }
            if (f.Gewinn > o.UpDown(l.ud))
                return false;
        }
    }
    int gerade = 0;
    int ungerade = 0;
    for (int k = 1; k <= 5; ++k) {
        if (Reihe[k] % 2 == 0)
            ++gerade;
        else
            ++ungerade;
    }
    // CheckBoxes 25 and 26 set minimum counts of even and odd main numbers.
    if (o.CheckBox(25) && gerade < o.UpDown(15))
        return false;
    if (o.CheckBox(26) && ungerade < o.UpDown(16))
        return false;
    if (o.CheckBox(9) && !Secheroderfuenfer())
        return false;
    if (o.CheckBox(28) && !dreierodervierer())
        return false;
    if (o.CheckBox(22)) {
        int primzahlen = 0;
        // Primes are counted over the five main numbers and the first star, Reihe[6].
        for (int k = 1; k <= 6; ++k)
            if (istPrim(Reihe[k]))
                ++primzahlen;
        if (primzahlen < o.UpDown(10))
            return false;
    }
    return true;
}

// History test for CheckBox 9: no draw after DateTimePicker(2), up to DateTimePicker(1), may reach
// UpDown(6) hits; Versuch may set UpDown(6) to 6 near the end of the budget.
bool TLiteraleBerechnung::Secheroderfuenfer()
{
    TFormFelder& f = m_kern.felder();
    const int n = m_kern.optionen().UpDown(6);
    f.aktDatum = m_kern.optionen().DateTimePicker(2);
    f.dfb = m_kern.optionen().DateTimePicker(1);
    return historieOhne(f.aktDatum, f.dfb, n);
}

// Same test over the window from DateTimePicker(1) minus 14 * UpDown(18), exclusive, up to
// DateTimePicker(1); UpDown(18) of 4 subtracts 56. No draw in that window may reach UpDown(17)
// hits.
bool TLiteraleBerechnung::dreierodervierer()
{
    TFormFelder& f = m_kern.felder();
    const int n = m_kern.optionen().UpDown(17);
    const int m = m_kern.optionen().UpDown(18);
    f.dfb = m_kern.optionen().DateTimePicker(1);
    return historieOhne(f.dfb - 14 * m, f.dfb, n);
}

// Reads the whole draw file on every call. Each draw with von < Datum <= bis is loaded into
// f.Datum1 and f.Zahl and checked by Zettelcheck against the row's seven cell texts, and the count
// in f.Gewinn, plus stars under CheckBox 31, must stay below n. These overwritten fields are why
// rechnen restores the shown draw.
bool TLiteraleBerechnung::historieOhne(double von, double bis, int n)
{
    TFormFelder& f = m_kern.felder();
    m_kern.diagramm().setSeriesAktiv(true, false);
    m_kern.diagramm().leeren();
    const QVector<TZiehung> datei = TZiehungsDatei(m_kern.zahlenPfad()).lesen();
    std::array<QString, 7> texte;
    for (int k = 0; k < 7; ++k)
        texte[static_cast<size_t>(k)] = QString::number(Reihe[k + 1]);
    for (const TZiehung& z : datei) {
        if (!(von < z.Datum && z.Datum <= bis))
            continue;
        f.Datum1 = z.Datum;
        for (int i = 1; i <= 8; ++i)
            f.Zahl[i] = z.Zahlen[i];
        m_kern.pruefung().Zettelcheck(texte);
        if (m_kern.optionen().CheckBox(31)) {
            if (f.Zusatz)
                f.Gewinn = f.Gewinn + 1;
            if (f.Super)
                f.Gewinn = f.Gewinn + 1;
        }
        if (f.Gewinn >= n)
            return false;
    }
    return true;
}
