/*
 * Builds the weighted number list from which rows draw their numbers. aufbauen appends numbers
 * chosen by the enabled statistics, the neighbours of the last draw and a plain 1-50 block, then
 * zeroes excluded entries and compacts the list. ListeUebernehmen instead rebuilds the list from
 * the weights edited in the number dialog that dialogVorbereiten fills. Positions 0 through
 * m_PoolEnde form the list, m_Fuellstand counts the appended entries, and 0 marks an empty
 * position.
 */
#include "generator/TZahlenpool.h"

#include "base/TFehler.h"
#include "base/TMeldungen.h"
#include "base/TOberflaeche.h"
#include "base/TStatusLeiste.h"
#include "base/TZahlText.h"
#include "generator/TOptionen.h"
#include "generator/TZahlenwahl.h"
#include "platform/IEreignisse.h"
#include "platform/TPorts.h"
#include "stats/TStatistiken.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Share of the value range that the run bands take.
constexpr double LaufAnteil = 0.3;

// Used for every band edge, so an edge falling on a half moves to the even neighbour: 2.5 gives 2
// and 3.5 gives 4.
double runden(double wert)
{
    return std::nearbyint(wert); // halves to the even neighbour in the default rounding mode
}

} // namespace

TZahlenpool::TZahlenpool(const TOptionen& optionen, TStatistiken& statistik, TZahlenwahl& zahlenwahl,
                         TOberflaeche& oberflaeche, TStatusLeiste& status, const TMeldungen& meldungen,
                         const TPorts& ports)
    : m_optionen(optionen), m_statistik(statistik), m_zahlenwahl(zahlenwahl), m_oberflaeche(oberflaeche),
      m_status(status), m_meldungen(meldungen), m_ports(ports)
{
    // Starts empty: with m_PoolEnde at -1, every scan up to m_PoolEnde does nothing until the list
    // is built.
    leeren();
}

// The top share of the range, e.g. min 10, max 30, share 0.3 gives edges 24 and 30.
TZahlenpool::TBand TZahlenpool::oben(double min, double max, double anteil)
{
    return {runden(max - anteil * (max - min)), runden(max)};
}

// The bottom share, mirrored: min 10, max 30, share 0.3 gives edges 10 and 16.
TZahlenpool::TBand TZahlenpool::unten(double min, double max, double anteil)
{
    return {runden(min), runden(min + anteil * (max - min))};
}

void TZahlenpool::leeren()
{
    // Resets to Positionen zeros; an end of -1 makes every loop up to m_PoolEnde skip the list.
    m_Zahlenpool.assign(Positionen, 0);
    m_Fuellstand = 0;
    m_PoolEnde = -1;
}

void TZahlenpool::setzen(const std::vector<quint8>& eintraege)
{
    leeren();
    for (quint8 zahl : eintraege)
        anhaengen(zahl);
    // Appending starts at position 0, so the end is the last written position.
    m_PoolEnde = static_cast<int>(m_Fuellstand) - 1;
}

void TZahlenpool::anhaengen(int zahl)
{
    // The list grows past its 501 positions instead of dropping what the options asked for.
    if (m_Fuellstand + 1 >= static_cast<qsizetype>(m_Zahlenpool.size()))
        m_Zahlenpool.resize(m_Zahlenpool.size() * 2, 0);
    // The growth check above leaves position m_Fuellstand holding 0 after this write, which
    // aufbauen uses as an empty end marker.
    m_Zahlenpool[static_cast<size_t>(m_Fuellstand)] = static_cast<quint8>(zahl);
    ++m_Fuellstand;
}

int TZahlenpool::anzahl(int zahl) const
{
    int c = 0;
    // Counts only positions 0 to m_PoolEnde; on an empty list the answer is 0.
    for (int p = 0; p <= m_PoolEnde; ++p)
        c += (*this)[p] == zahl ? 1 : 0;
    return c;
}

int TZahlenpool::verschiedene() const
{
    // Indexed by the byte value itself; 0 and values above 50 are not counted, so empty positions
    // never add a number.
    std::array<bool, 256> da{};
    int n = 0;
    for (int p = 0; p <= m_PoolEnde; ++p) {
        const quint8 zahl = (*this)[p];
        if (zahl >= 1 && zahl <= 50 && !da[zahl]) {
            da[zahl] = true;
            ++n;
        }
    }
    return n;
}

TZaehlung TZahlenpool::statistik(int meldung, TZaehlung (TStatistiken::*lauf)())
{
    // The message number picks the status text; the statistic runs through the member pointer, and
    // its chart page is shown and redrawn before the counts return.
    m_status.setPanel(1, m_meldungen.Meldung(meldung));
    const TZaehlung z = (m_statistik.*lauf)();
    m_oberflaeche.zeigeSeite(TStatistiken::Diagrammseite());
    gesetzt(m_ports.ereignisse).neuZeichnen();
    return z;
}

TZahlenpool::TBereich TZahlenpool::bereich(const TZaehlung& z, bool automatisch)
{
    // The range of the statistic's value axis: a fixed one spans the counts; automatic scaling
    // of counts, which are never negative, runs from 0 to the largest.
    if (!automatisch)
        return {static_cast<double>(z.minimum()), static_cast<double>(z.maximum())};
    return {0, static_cast<double>(std::max(0, z.maximum()))};
}

void TZahlenpool::bandZeigen(const TBand& band, bool einLeerzeichen)
{
    // Shows the band edges as whole numbers and the entries appended so far; einLeerzeichen puts
    // one blank before Max instead of two.
    m_status.setPanel(1, u"Min: "_s + QString::number(static_cast<qint64>(band.Lo)) +
                             (einLeerzeichen ? u" Max: "_s : u"  Max: "_s) +
                             QString::number(static_cast<qint64>(band.Hi)) + u"  "_s + QString::number(m_Fuellstand));
}

void TZahlenpool::laeufe(const TZaehlung& z, int laenge, int starts, bool selten)
{
    // Only the runs of four scale their axis automatically.
    const TBereich b = bereich(z, laenge == 4);
    // Frequent runs take the top 30 % of the range; rare runs take from 0 up to the top of the
    // bottom 30 %, and since the test below is strict at Lo, a run counted 0 never enters.
    const TBand band = selten ? TBand{0, unten(b.min, b.max, LaufAnteil).Hi} : oben(b.min, b.max, LaufAnteil);
    // Only the rare runs of four write the status with one blank.
    bandZeigen(band, selten && laenge == 4);
    // Starts go up to 49, 48 or 47 for runs of 2, 3 or 4, so the last run ends at 50; e.g. a
    // selected pair starting at 49 appends 49 and 50.
    const int n = std::min(starts, z.bis);
    for (int i = 1; i <= n; ++i) {
        const double v = z.wert[static_cast<size_t>(i)];
        if (band.Lo < v && v <= band.Hi) {
            for (int k = 0; k < laenge; ++k)
                anhaengen(i + k);
        }
    }
}

void TZahlenpool::zahlen(const TZaehlung& z, const TBand& band, int mal)
{
    // Unlike the runs, the band is closed at both edges here, and nothing past 50 or past the
    // statistic's end is read.
    const int n = std::min(50, z.bis);
    for (int zahl = 1; zahl <= n; ++zahl) {
        const double v = z.wert[static_cast<size_t>(zahl)];
        if (band.Lo <= v && v <= band.Hi) {
            for (int k = 0; k < mal; ++k)
                anhaengen(zahl);
        }
    }
}

void TZahlenpool::zahlenBand(const TZaehlung& z, double prozent, bool selten, bool erstesEinLeerzeichen)
{
    const TBereich b = bereich(z, false);
    // Numbers in the wide band go in twice and those also in the half-width band once more; e.g.
    // frequent, share 20 %, range 0-40: wide band 32-40, narrow 36-40, so value 38 gives three
    // entries and 33 gives two.
    const TBand weit = selten ? unten(b.min, b.max, prozent / 100) : oben(b.min, b.max, prozent / 100);
    bandZeigen(weit, erstesEinLeerzeichen);
    zahlen(z, weit, 2);
    const TBand eng = selten ? unten(b.min, b.max, prozent / 200) : oben(b.min, b.max, prozent / 200);
    bandZeigen(eng, false);
    zahlen(z, eng, 1);
}

void TZahlenpool::entfernen(const TFeld<int, 1, 8>& ziehung)
{
    // Zeroes every copy of the draw's first five numbers; the holes stay until verdichten closes
    // them.
    for (int p = 0; p <= m_PoolEnde; ++p) {
        for (int i = 1; i <= 5; ++i) {
            if (m_Zahlenpool[static_cast<size_t>(p)] == ziehung[i])
                m_Zahlenpool[static_cast<size_t>(p)] = 0;
        }
    }
}

int TZahlenpool::verdichten(std::vector<quint8>& pool, int PoolEnde)
{
    // Stopping where the shrinking list ends keeps every entry: scanning on to the old end
    // would pull live entries from the end into holes beyond it and lose them.
    int p = 0;
    // Each hole is filled from the current end, which may itself be 0, so p stays put and the
    // moved entry is tested again; order is not kept. E.g. [3,0,5,0] with end 3 becomes [3,5] with
    // end 1.
    while (p <= PoolEnde) {
        if (pool[static_cast<size_t>(p)] == 0) {
            pool[static_cast<size_t>(p)] = pool[static_cast<size_t>(PoolEnde)];
            --PoolEnde;
        } else {
            ++p;
        }
    }
    return PoolEnde;
}

void TZahlenpool::aufbauen(const TLetzteZiehungen& ziehungen)
{
    const TOptionen& o = m_optionen;
    leeren();

    TZaehlung z;
    // Each rare option reuses the counts of its frequent partner when that one already ran, so
    // each statistic is computed at most once here.
    if (o.CheckBox(TSchalter::HaeufigePaare)) {
        z = statistik(21, &TStatistiken::paare);
        laeufe(z, 2, 49, false);
    }
    if (o.CheckBox(TSchalter::SeltenePaare)) {
        if (!o.CheckBox(TSchalter::HaeufigePaare))
            z = statistik(21, &TStatistiken::paare);
        laeufe(z, 2, 49, true);
    }
    if (o.CheckBox(TSchalter::HaeufigeDreier)) {
        z = statistik(22, &TStatistiken::dreier);
        laeufe(z, 3, 48, false);
    }
    if (o.CheckBox(TSchalter::SelteneDreier)) {
        if (!o.CheckBox(TSchalter::HaeufigeDreier))
            z = statistik(22, &TStatistiken::dreier);
        laeufe(z, 3, 48, true);
    }
    if (o.CheckBox(TSchalter::HaeufigeVierer)) {
        z = statistik(23, &TStatistiken::vierer);
        laeufe(z, 4, 47, false);
    }
    if (o.CheckBox(TSchalter::SelteneVierer)) {
        if (!o.CheckBox(TSchalter::HaeufigeVierer))
            z = statistik(23, &TStatistiken::vierer);
        laeufe(z, 4, 47, true);
    }
    if (o.CheckBox(TSchalter::HaeufigeZahlen)) {
        z = statistik(24, &TStatistiken::verteilung);
        zahlenBand(z, o.UpDown(TZaehler::AnteilHaeufige), false, false);
    }
    if (o.CheckBox(TSchalter::SelteneZahlen)) {
        if (!o.CheckBox(TSchalter::HaeufigeZahlen))
            z = statistik(24, &TStatistiken::verteilung);
        zahlenBand(z, o.UpDown(TZaehler::AnteilSeltene), true, false);
    }
    if (o.CheckBox(TSchalter::UeberfaelligeZahlen)) {
        z = statistik(25, &TStatistiken::ueberfaellige);
        zahlenBand(z, o.UpDown(TZaehler::AnteilUeberfaellige), false, true);
    }
    if (o.CheckBox(TSchalter::Nachbarzahlen)) {
        m_status.setPanel(1, m_meldungen.Meldung(26));
        for (int i = 1; i <= 5; ++i) {
            // Both neighbours of each number of the last draw go in four times each; the x < 50
            // check keeps x + 1 within 50.
            const int x = ziehungen.LetzteZiehung[i];
            // A damaged record must not bring numbers beyond 50 into the list.
            if (x > 1 && x - 1 <= 50) {
                for (int k = 0; k < 4; ++k)
                    anhaengen(x - 1);
            }
            if (x < 50) {
                for (int k = 0; k < 4; ++k)
                    anhaengen(x + 1);
            }
        }
    }
    // Without NurBevorzugte every number 1-50 gets one more entry, 1 a second one, behind one
    // empty position; the list then ends at its last entry.
    if (!o.CheckBox(TSchalter::NurBevorzugte)) {
        anhaengen(0); // one position left empty
        for (int zahl = 1; zahl <= 50; ++zahl)
            anhaengen(zahl);
        anhaengen(1);
        m_PoolEnde = static_cast<int>(m_Fuellstand) - 1;
    } else {
        // The first unused position, empty, ends the list until the compaction removes it.
        m_PoolEnde = static_cast<int>(m_Fuellstand);
    }

    // A draw is removed outright only when its counter is 0, and every copy up to m_PoolEnde goes,
    // preferred and plain alike.
    if (o.UpDown(TZaehler::LetzteZiehung) == 0 && o.CheckBox(TSchalter::LetzteZiehung))
        entfernen(ziehungen.LetzteZiehung);
    if (o.UpDown(TZaehler::VorletzteZiehung) == 0 && o.CheckBox(TSchalter::VorletzteZiehung))
        entfernen(ziehungen.VorletzteZiehung);
    if (o.UpDown(TZaehler::VorvorletzteZiehung) == 0 && o.CheckBox(TSchalter::VorvorletzteZiehung))
        entfernen(ziehungen.VorvorletzteZiehung);
    if (o.CheckBox(TSchalter::OhneMonatszahlen)) {
        for (int p = 0; p <= m_PoolEnde; ++p) {
            // Entries below 13, empty ones included, become 0, which drops 1-12 entirely.
            if (m_Zahlenpool[static_cast<size_t>(p)] < 13)
                m_Zahlenpool[static_cast<size_t>(p)] = 0;
        }
    }
    if (o.CheckBox(TSchalter::DatumszahlenSeltener)) {
        // Only the first copy of each number 1-31 is zeroed, so each loses one entry and a number
        // with a single copy leaves the list.
        for (int k = 1; k <= 31; ++k) {
            for (int p = 0; p <= m_PoolEnde; ++p) {
                if (m_Zahlenpool[static_cast<size_t>(p)] == k) {
                    m_Zahlenpool[static_cast<size_t>(p)] = 0;
                    break;
                }
            }
        }
    }
    // Every exclusion above only writes zeros; this removes them, the NurBevorzugte end marker
    // included.
    m_PoolEnde = verdichten(m_Zahlenpool, m_PoolEnde);
}

void TZahlenpool::dialogVorbereiten()
{
    // A box is ticked when its number has any copy, and its hint holds the copy count, which
    // ListeUebernehmen reads back as the weight.
    m_oberflaeche.zeigeSeite(u"TabSheet1"_s);
    TZahlenwahl& wahl = m_zahlenwahl;
    wahl.Zufall = m_meldungen.Meldung(52);
    wahl.Stopp = m_meldungen.Meldung(53);
    wahl.setMaxZahl(50);
    wahl.setBitBtn3Sichtbar(true);
    wahl.setBitBtn4Sichtbar(false);
    for (int zahl = 1; zahl <= TZahlenwahl::Boxen; ++zahl) {
        const int c = anzahl(zahl);
        // The weight is set after the check state, which runs the box's click handler.
        wahl.setCheckBox(zahl, c > 0);
        wahl.setHint(zahl, QString::number(c));
    }
}

void TZahlenpool::ListeUebernehmen()
{
    TZahlenwahl& wahl = m_zahlenwahl;
    std::array<qint64, TZahlenwahl::Boxen + 1> gewicht{};
    qint64 gesamt = 0;
    // All weights are checked and summed before the list is touched, so an unreadable hint or an
    // oversize total throws and leaves the old list in place.
    for (int zahl = 1; zahl <= TZahlenwahl::Boxen; ++zahl) {
        if (!wahl.CheckBox(zahl))
            continue;
        const auto w = zahlAus(wahl.Hint(zahl));
        if (!w)
            throw TFehler(m_meldungen.Meldung(82).arg(wahl.Hint(zahl)));
        // A weight of 0 counts as 1; a negative one adds nothing.
        gewicht[static_cast<size_t>(zahl)] = *w == 0 ? 1 : *w;
        if (*w >= 0)
            gesamt += gewicht[static_cast<size_t>(zahl)] + 1;
    }
    if (gesamt > HoechstEintraege)
        throw TFehler(m_meldungen.Meldung(83).arg(HoechstEintraege));

    leeren();
    wahl.Zufall = m_meldungen.Meldung(52);
    wahl.Stopp = m_meldungen.Meldung(53);
    // E.g. 7 with hint 2 and 9 with hint 0 give weights 2 and 1, a total of 5: positions 1-3 hold
    // 7 and 4-5 hold 9.
    m_Zahlenpool.assign(static_cast<size_t>(std::max<qint64>(Positionen, gesamt + 1)), 0);
    // Every number is written w + 1 times from position 1 on; position 0 stays empty.
    for (int zahl = 1; zahl <= TZahlenwahl::Boxen; ++zahl) {
        if (!wahl.CheckBox(zahl) || gewicht[static_cast<size_t>(zahl)] < 0)
            continue;
        for (qint64 k = 0; k <= gewicht[static_cast<size_t>(zahl)]; ++k) {
            ++m_Fuellstand;
            m_Zahlenpool[static_cast<size_t>(m_Fuellstand)] = static_cast<quint8>(zahl);
        }
    }
    // Writing began at 1, so m_Fuellstand is the last written position and the list spans 0 to it,
    // the empty position 0 included.
    m_PoolEnde = static_cast<int>(m_Fuellstand);
}
