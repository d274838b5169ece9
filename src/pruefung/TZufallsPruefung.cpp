#include "pruefung/TZufallsPruefung.h"

#include "base/TDatum.h"
#include "base/TMeldungen.h"
#include "base/TMeldungsNamen.h"
#include "generator/TSpielregeln.h"
#include "pruefung/TSimulierteHistorie.h"
#include "pruefung/TVerteilungen.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <span>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

constexpr int N = TSpielregeln::ZahlMax; // main numbers 1-50
constexpr int K = 5;                     // main numbers per draw
constexpr double P = double(K) / N;      // chance of one number in one draw
// Pearson's approximation wants at least this many expected in every class.
constexpr double MindestErwartet = 5.0;

// One valid draw of the window, as the tests read it.
struct TGezogen
{
    QDate datum;
    std::array<quint8, K> zahlen{};
    std::array<quint8, 2> sterne{};
    int sternMax = 12;
};

std::optional<TGezogen> lesen(const TZiehung& z)
{
    TGezogen g;
    g.datum = TDatum::nach(z.Datum);
    if (!g.datum.isValid())
        return std::nullopt;
    g.sternMax = TSpielregeln::sternMaxAm(g.datum);
    if (!z.werteGueltig(g.sternMax))
        return std::nullopt;
    for (int i = 0; i < K; ++i)
        g.zahlen[size_t(i)] = z.Zahlen[i + 1];
    g.sterne = {z.Zahlen[7], z.Zahlen[8]};
    // Five different numbers and two different stars, or the counts below mean nothing.
    std::array<quint8, K> sortiert = g.zahlen;
    std::sort(sortiert.begin(), sortiert.end());
    if (std::adjacent_find(sortiert.begin(), sortiert.end()) != sortiert.end() || g.sterne[0] == g.sterne[1])
        return std::nullopt;
    return g;
}

void bereich(TPruefung& t, std::span<const TGezogen> z)
{
    t.ziehungen = int(z.size());
    if (!z.empty()) {
        t.von = z.front().datum;
        t.bis = z.back().datum;
    }
}

double pearson(const QVector<double>& beobachtet, const QVector<double>& erwartet)
{
    double x2 = 0;
    for (qsizetype i = 0; i < beobachtet.size(); ++i) {
        const double d = beobachtet[i] - erwartet[i];
        x2 += d * d / erwartet[i];
    }
    return x2;
}

// Frequencies of `k` of 1..n per draw; Pearson's statistic times (n-1)/(n-k), which makes it
// chi-square with n-1 degrees of freedom although a draw never repeats a value.
void haeufigkeit(TPruefung& t, const QVector<double>& zaehler, int n, int k, int ziehungen)
{
    const double erwartet = double(ziehungen) * k / n;
    t.beobachtet = zaehler;
    t.erwartet = QVector<double>(n, erwartet);
    t.freiheitsgrade = n - 1;
    t.durchgefuehrt = erwartet >= MindestErwartet;
    if (!t.durchgefuehrt)
        return;
    t.statistik = pearson(t.beobachtet, t.erwartet) * double(n - 1) / double(n - k);
    t.p = TVerteilungen::chiQuadratRest(t.statistik, t.freiheitsgrade);
}

TPruefung zahlen(std::span<const TGezogen> z)
{
    TPruefung t;
    t.art = TPruefArt::Zahlen;
    bereich(t, z);
    QVector<double> zaehler(N, 0.0);
    for (const TGezogen& g : z)
        for (quint8 zahl : g.zahlen)
            zaehler[zahl - 1] += 1;
    haeufigkeit(t, zaehler, N, K, t.ziehungen);
    return t;
}

TPruefung sterne(std::span<const TGezogen> z, int sternMax)
{
    TPruefung t;
    t.art = TPruefArt::Sterne;
    t.sternMax = sternMax;
    bereich(t, z);
    QVector<double> zaehler(sternMax, 0.0);
    for (const TGezogen& g : z)
        for (quint8 stern : g.sterne)
            zaehler[stern - 1] += 1;
    haeufigkeit(t, zaehler, sternMax, 2, t.ziehungen);
    return t;
}

int paarIndex(int a, int b)
{
    if (a > b)
        std::swap(a, b);
    // Pairs (a, b), 1 <= a < b <= N, in order.
    return (a - 1) * (2 * N - a) / 2 + (b - a - 1);
}

TPruefung paare(std::span<const TGezogen> z)
{
    TPruefung t;
    t.art = TPruefArt::Paare;
    bereich(t, z);
    constexpr int Paare = N * (N - 1) / 2;
    constexpr int JeZiehung = K * (K - 1) / 2;
    QVector<double> zaehler(Paare, 0.0);
    for (const TGezogen& g : z)
        for (int i = 0; i < K; ++i)
            for (int j = i + 1; j < K; ++j)
                zaehler[paarIndex(g.zahlen[size_t(i)], g.zahlen[size_t(j)])] += 1;
    const double erwartet = double(t.ziehungen) * JeZiehung / Paare;
    t.beobachtet = zaehler;
    t.erwartet = QVector<double>(Paare, erwartet);
    t.gewichte = TZufallsPruefung::paarGewichte(N, K);
    t.freiheiten = {double(N - 1), double(N * (N - 3) / 2)};
    t.freiheitsgrade = Paare - 1;
    t.durchgefuehrt = erwartet >= MindestErwartet;
    if (!t.durchgefuehrt)
        return t;
    // The ten pair indicators of a draw are correlated: Pearson's statistic is not chi-square
    // with 1224 degrees of freedom but the weighted sum of the covariance's two eigenspaces.
    t.statistik = pearson(t.beobachtet, t.erwartet);
    t.p = TVerteilungen::gewichteteChiQuadratRest(t.statistik, t.gewichte[0], t.freiheiten[0], t.gewichte[1],
                                                  t.freiheiten[1]);
    return t;
}

// The classes of falling expected counts, the last ones merged until every class reaches the
// minimum; the last class takes the rest. Fewer than two classes: nothing to test.
QVector<double> klassenGrenzen(const QVector<double>& wahrscheinlichkeit, double anzahl)
{
    QVector<double> klassen = wahrscheinlichkeit;
    auto zuKlein = [&](qsizetype i) { return klassen[i] * anzahl < MindestErwartet; };
    while (klassen.size() > 1 && (zuKlein(klassen.size() - 1) || zuKlein(klassen.size() - 2))) {
        const double rest = klassen.takeLast();
        klassen.back() += rest;
    }
    return klassen;
}

TPruefung wiederholungen(std::span<const TGezogen> z)
{
    TPruefung t;
    t.art = TPruefArt::Wiederholungen;
    bereich(t, z);
    const int paareFolge = std::max(0, t.ziehungen - 1);
    // Given the earlier draw, the repeats of the next one are hypergeometric whatever the
    // earlier draw was: the counts of successive pairs are independent and alike.
    QVector<double> w;
    for (int r = 0; r <= K; ++r)
        w.append(TVerteilungen::hypergeometrisch(r, N, K, K));
    w = klassenGrenzen(w, paareFolge);
    t.beobachtet = QVector<double>(w.size(), 0.0);
    for (size_t i = 1; i < z.size(); ++i) {
        int r = 0;
        for (quint8 a : z[i].zahlen)
            r += int(std::count(z[i - 1].zahlen.begin(), z[i - 1].zahlen.end(), a));
        t.beobachtet[std::min<qsizetype>(r, w.size() - 1)] += 1;
    }
    for (double wk : w)
        t.erwartet.append(wk * paareFolge);
    t.freiheitsgrade = w.size() - 1;
    t.durchgefuehrt = w.size() >= 2 && t.erwartet.back() >= MindestErwartet && t.erwartet.front() >= MindestErwartet;
    if (!t.durchgefuehrt)
        return t;
    t.statistik = pearson(t.beobachtet, t.erwartet);
    t.p = TVerteilungen::chiQuadratRest(t.statistik, t.freiheitsgrade);
    return t;
}

// The gap classes for `ziehungen` draws: lengths 1 … grenze-1 and grenze or more. A gap of
// length g fits (ziehungen - g) times into the window, so complete gaps of length g are
// expected in proportion to (ziehungen - g)·(1-p)^(g-1)·p², not quite geometric.
struct TAbstandsKlassen
{
    QVector<double> anteil; // of all complete gaps, per class
    int grenze = 0;
};

TAbstandsKlassen abstandsKlassen(int ziehungen)
{
    TAbstandsKlassen k;
    QVector<double> erwartet; // complete gaps of each length, all numbers
    for (int g = 1; g < ziehungen; ++g)
        erwartet.append(N * double(ziehungen - g) * TVerteilungen::geometrisch(g, P) * P);
    const double summe = std::accumulate(erwartet.cbegin(), erwartet.cend(), 0.0);
    if (summe <= 0)
        return k;
    QVector<double> klassen = klassenGrenzen(erwartet, 1.0);
    for (double e : klassen)
        k.anteil.append(e / summe);
    k.grenze = int(klassen.size());
    return k;
}

// Counts of complete gaps per class, from a sequence of draws' main numbers.
template <typename Zahlen>
QVector<double> abstaendeZaehlen(const Zahlen& zahlenJeZiehung, int ziehungen, int grenze)
{
    QVector<double> zaehler(grenze, 0.0);
    std::array<int, N + 1> zuletzt;
    zuletzt.fill(-1);
    for (int i = 0; i < ziehungen; ++i) {
        for (quint8 zahl : zahlenJeZiehung(i)) {
            if (zuletzt[zahl] >= 0)
                zaehler[std::min(i - zuletzt[zahl], grenze) - 1] += 1;
            zuletzt[zahl] = i;
        }
    }
    return zaehler;
}

double abstandsStatistik(const QVector<double>& zaehler, const TAbstandsKlassen& k, QVector<double>* erwartet = nullptr)
{
    const double gesamt = std::accumulate(zaehler.cbegin(), zaehler.cend(), 0.0);
    QVector<double> e;
    for (double a : k.anteil)
        e.append(a * gesamt);
    const double x2 = gesamt > 0 ? pearson(zaehler, e) : 0.0;
    if (erwartet)
        *erwartet = e;
    return x2;
}

// The gap statistic of `simulationen` histories of pure chance with this many draws, sorted.
// It depends on nothing but the draw count and the seed, so the sample is kept: a window
// tested again, or a thousand histories of the same length, simulate it once.
const QVector<double>& abstandsNull(int ziehungen, const TAbstandsKlassen& k, const TZufallsOptionen& optionen)
{
    static std::mutex sperre;
    static std::map<std::tuple<int, int, quint64>, QVector<double>> vorrat;
    const std::lock_guard<std::mutex> gesperrt(sperre);
    QVector<double>& werte = vorrat[{ziehungen, optionen.simulationen, optionen.saat}];
    if (!werte.isEmpty())
        return werte;
    TSimulierteHistorie zufall(optionen.saat);
    QVector<std::array<quint8, K>> simuliert(ziehungen);
    for (int s = 0; s < optionen.simulationen; ++s) {
        for (auto& zahlen : simuliert)
            zahlen = zufall.ziehen<K>(N);
        werte.append(abstandsStatistik(abstaendeZaehlen([&](int i) { return simuliert[i]; }, ziehungen, k.grenze), k));
    }
    std::sort(werte.begin(), werte.end());
    return werte;
}

TPruefung abstaende(std::span<const TGezogen> z, const TZufallsOptionen& optionen)
{
    TPruefung t;
    t.art = TPruefArt::Abstaende;
    bereich(t, z);
    const TAbstandsKlassen k = abstandsKlassen(t.ziehungen);
    t.freiheitsgrade = std::max(0, k.grenze - 1);
    if (k.grenze < 2)
        return t;
    t.beobachtet = abstaendeZaehlen([&](int i) { return z[size_t(i)].zahlen; }, t.ziehungen, k.grenze);
    t.statistik = abstandsStatistik(t.beobachtet, k, &t.erwartet);
    t.durchgefuehrt =
        std::all_of(t.erwartet.cbegin(), t.erwartet.cend(), [](double e) { return e >= MindestErwartet; });
    if (!t.durchgefuehrt)
        return t;
    t.pFormel = TVerteilungen::chiQuadratRest(t.statistik, t.freiheitsgrade);
    if (optionen.simulationen <= 0) {
        t.p = t.pFormel;
        return t;
    }
    // The gaps of different numbers are not independent (five numbers share every draw), so
    // the statistic is held against its distribution over histories of pure chance.
    const QVector<double>& nullVerteilung = abstandsNull(t.ziehungen, k, optionen);
    const auto ab = std::lower_bound(nullVerteilung.cbegin(), nullVerteilung.cend(), t.statistik);
    t.simulationen = optionen.simulationen;
    t.p = double(nullVerteilung.cend() - ab + 1) / double(optionen.simulationen + 1);
    return t;
}

QVector<TFaelligkeit> faelligkeit(std::span<const TGezogen> z)
{
    QVector<TFaelligkeit> stufen{{0, 0}, {1, 4}, {5, 9}, {10, 19}, {20, 29}, {30, -1}};
    auto stufe = [&](int gefehlt) -> TFaelligkeit& {
        for (TFaelligkeit& s : stufen)
            if (s.abwesendBis < 0 || gefehlt <= s.abwesendBis)
                return s;
        return stufen.back();
    };
    std::array<int, N + 1> zuletzt;
    zuletzt.fill(-1);
    for (int i = 0; i < int(z.size()); ++i) {
        const auto& zahlen = z[size_t(i)].zahlen;
        for (int zahl = 1; zahl <= N; ++zahl) {
            if (zuletzt[zahl] < 0)
                continue;
            TFaelligkeit& s = stufe(i - zuletzt[zahl] - 1);
            ++s.gelegenheiten;
            if (std::find(zahlen.begin(), zahlen.end(), quint8(zahl)) != zahlen.end())
                ++s.treffer;
        }
        for (quint8 zahl : zahlen)
            zuletzt[zahl] = i;
    }
    return stufen;
}

QString zahl(double wert, int stellen)
{
    return QLocale::c().toString(wert, 'f', stellen);
}

QString datum(const QDate& d)
{
    return d.toString(u"dd.MM.yyyy"_s);
}

} // namespace

const TPruefung* TZufallsBericht::pruefung(TPruefArt art, int sternMax) const
{
    for (const TPruefung& t : pruefungen)
        if (t.art == art && (art != TPruefArt::Sterne || t.sternMax == sternMax))
            return &t;
    return nullptr;
}

int TZufallsBericht::durchgefuehrt() const
{
    return int(
        std::count_if(pruefungen.cbegin(), pruefungen.cend(), [](const TPruefung& t) { return t.durchgefuehrt; }));
}

int TZufallsBericht::auffaellig(double niveau) const
{
    return int(std::count_if(pruefungen.cbegin(), pruefungen.cend(),
                             [niveau](const TPruefung& t) { return t.durchgefuehrt && t.q <= niveau; }));
}

std::array<double, 2> TZufallsPruefung::paarGewichte(int n, int k)
{
    const double nn = n;
    const double kk = k;
    const double mu = kk * (kk - 1) / (nn * (nn - 1)); // a pair drawn
    const double drei = mu * (kk - 2) / (nn - 2);      // two pairs sharing a number
    const double vier = drei * (kk - 3) / (nn - 3);    // two disjoint pairs
    const double a0 = mu * (1 - mu);
    const double a1 = drei - mu * mu;
    const double a2 = vier - mu * mu;
    // Eigenvalues of the Johnson scheme J(n, 2): sharing pairs (n-4, -2), disjoint (-(n-3), 1)
    // on the spaces of dimension n-1 and n(n-3)/2; divided by the expected count of a pair.
    return {(a0 + (nn - 4) * a1 - (nn - 3) * a2) / mu, (a0 - 2 * a1 + a2) / mu};
}

void TZufallsPruefung::benjaminiHochberg(QVector<TPruefung>& pruefungen)
{
    QVector<TPruefung*> gelaufen;
    for (TPruefung& t : pruefungen) {
        t.q = 1;
        if (t.durchgefuehrt)
            gelaufen.append(&t);
    }
    std::stable_sort(gelaufen.begin(), gelaufen.end(),
                     [](const TPruefung* a, const TPruefung* b) { return a->p < b->p; });
    const double m = double(gelaufen.size());
    double kleinstes = 1.0;
    for (qsizetype i = gelaufen.size() - 1; i >= 0; --i) {
        kleinstes = std::min(kleinstes, gelaufen[i]->p * m / double(i + 1));
        gelaufen[i]->q = kleinstes;
    }
}

TZufallsBericht TZufallsPruefung::pruefen(const QVector<TZiehung>& alle, const QDate& von, const QDate& bis,
                                          const TZufallsOptionen& optionen)
{
    TZufallsBericht bericht;
    bericht.von = von;
    bericht.bis = bis;
    std::vector<TGezogen> z;
    for (const TZiehung& ziehung : alle) {
        const std::optional<TGezogen> g = lesen(ziehung);
        if (!g || (von.isValid() && g->datum < von) || (bis.isValid() && g->datum > bis))
            continue;
        z.push_back(*g);
    }
    std::stable_sort(z.begin(), z.end(), [](const TGezogen& a, const TGezogen& b) { return a.datum < b.datum; });
    bericht.ziehungen = int(z.size());
    if (z.empty())
        return bericht;

    bericht.pruefungen.append(zahlen(z));
    // Each era of the star range apart: the pool changed on 10 May 2011 and 27 September 2016.
    for (auto anfang = z.begin(); anfang != z.end();) {
        const int sternMax = anfang->sternMax;
        const auto ende =
            std::find_if(anfang, z.end(), [sternMax](const TGezogen& g) { return g.sternMax != sternMax; });
        bericht.pruefungen.append(sterne(std::span<const TGezogen>(&*anfang, size_t(ende - anfang)), sternMax));
        anfang = ende;
    }
    bericht.pruefungen.append(paare(z));
    bericht.pruefungen.append(wiederholungen(z));
    bericht.pruefungen.append(abstaende(z, optionen));
    benjaminiHochberg(bericht.pruefungen);
    bericht.faelligkeit = faelligkeit(z);
    return bericht;
}

QString TZufallsPruefung::pText(double p)
{
    return p < 0.001 ? u"< 0.001"_s : zahl(p, 3);
}

QString TZufallsPruefung::name(const TPruefung& t, const TMeldungen& m)
{
    switch (t.art) {
    case TPruefArt::Zahlen:
        return m(ZufallZahlen);
    case TPruefArt::Sterne:
        return m(ZufallSterne).arg(t.sternMax).arg(datum(t.von), datum(t.bis));
    case TPruefArt::Paare:
        return m(ZufallPaare);
    case TPruefArt::Wiederholungen:
        return m(ZufallWiederholungen);
    case TPruefArt::Abstaende:
        return m(ZufallAbstaende);
    }
    return {};
}

QString TZufallsPruefung::urteil(const TPruefung& t, int anzahl, const TMeldungen& m)
{
    if (!t.durchgefuehrt)
        return m(ZufallZuWenige);
    if (t.q <= Niveau)
        return m(ZufallAuffaellig).arg(anzahl);
    if (t.p <= Niveau)
        return m(ZufallNurEinzeln).arg(anzahl);
    return m(ZufallVereinbar);
}

QStringList TZufallsPruefung::text(const TZufallsBericht& b, const TMeldungen& m)
{
    if (b.ziehungen == 0)
        return {m(ZufallKeineZiehung)};
    const int anzahl = b.durchgefuehrt();
    QDate erste, letzte;
    for (const TPruefung& t : b.pruefungen) {
        if (!erste.isValid() || t.von < erste)
            erste = t.von;
        if (t.bis > letzte)
            letzte = t.bis;
    }
    QStringList zeilen{m(ZufallKopf).arg(datum(erste), datum(letzte)).arg(b.ziehungen).arg(anzahl)};
    for (const TPruefung& t : b.pruefungen) {
        zeilen.append(QString());
        zeilen.append(name(t, m));
        if (t.durchgefuehrt) {
            QString werte;
            if (t.art == TPruefArt::Paare)
                werte = m(ZufallWertePaare)
                            .arg(QString::number(t.ziehungen), zahl(t.statistik, 1), zahl(t.gewichte[0], 3),
                                 zahl(t.freiheiten[0], 0), zahl(t.gewichte[1], 3), zahl(t.freiheiten[1], 0), pText(t.p),
                                 pText(t.q));
            else
                werte = m(ZufallWerte)
                            .arg(QString::number(t.ziehungen), zahl(t.statistik, 1), zahl(t.freiheitsgrade, 0),
                                 pText(t.p), pText(t.q));
            if (t.simulationen > 0)
                werte += m(ZufallSimuliert).arg(t.simulationen);
            zeilen.append(werte);
        }
        zeilen.append(urteil(t, anzahl, m));
    }
    if (!b.faelligkeit.isEmpty()) {
        zeilen.append(QString());
        zeilen.append(m(ZufallFaelligKopf));
        for (const TFaelligkeit& f : b.faelligkeit) {
            if (f.gelegenheiten == 0)
                continue;
            const QString spanne = f.abwesendBis == 0 ? QString::number(f.abwesendAb) + u'+'
                                   : f.abwesendAb == f.abwesendBis
                                       ? QString::number(f.abwesendAb)
                                       : QString::number(f.abwesendAb) + u'-' + QString::number(f.abwesendBis);
            zeilen.append(m(ZufallFaelligZeile)
                              .arg(spanne, QString::number(f.treffer), QString::number(f.gelegenheiten),
                                   zahl(100.0 * double(f.treffer) / double(f.gelegenheiten), 1)));
        }
    }
    return zeilen;
}
