#include "history/TSchadensPruefung.h"

#include "base/TDatum.h"
#include "base/TMeldungen.h"
#include "generator/TSpielregeln.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Records named in the text; the rest are only counted.
constexpr int GenannteSaetze = 5;

std::optional<TSchadenEintrag> wertSchaden(const TZiehung& z, double heute)
{
    if (!std::isfinite(z.Datum))
        return TSchadenEintrag{0, TSchadenGrund::DatumKeineZahl, 0};
    if (z.Datum < TDatum::aus(TDatum::Erstziehung))
        return TSchadenEintrag{0, TSchadenGrund::DatumVorErster, 0};
    if (z.Datum > heute)
        return TSchadenEintrag{0, TSchadenGrund::DatumNachHeute, 0};
    for (int i = 1; i <= 5; ++i)
        if (z.Zahlen[i] < 1 || z.Zahlen[i] > TSpielregeln::ZahlMax)
            return TSchadenEintrag{0, TSchadenGrund::ZahlAusserhalb, 0};
    const int sternMax = TSpielregeln::sternMaxAm(TDatum::nach(z.Datum));
    for (int i : {7, 8})
        if (z.Zahlen[i] < 1 || z.Zahlen[i] > sternMax)
            return TSchadenEintrag{0, TSchadenGrund::SternAusserhalb, sternMax};
    return std::nullopt;
}

QString grundText(const TSchadenEintrag& e, const TMeldungen& m)
{
    switch (e.grund) {
    case TSchadenGrund::DatumKeineZahl:
        return m.Meldung(165);
    case TSchadenGrund::DatumVorErster:
        return m.Meldung(166);
    case TSchadenGrund::DatumNachHeute:
        return m.Meldung(167);
    case TSchadenGrund::ZahlAusserhalb:
        return m.Meldung(71);
    case TSchadenGrund::SternAusserhalb:
        return m.Meldung(72).arg(e.sternMax);
    case TSchadenGrund::Reihenfolge:
        return m.Meldung(168);
    }
    return QString();
}

} // namespace

TSchaden TSchadensPruefung::pruefen(const QVector<TZiehung>& saetze, const QDate& heute)
{
    TSchaden schaden;
    schaden.saetze = static_cast<int>(saetze.size());
    schaden.gesund.reserve(saetze.size());
    const double letzterTag = TDatum::aus(heute);
    double bisher = -INFINITY; // the latest date of a sound record so far
    bool geordnet = true;
    for (qsizetype i = 0; i < saetze.size(); ++i) {
        const TZiehung& z = saetze.at(i);
        const int satz = static_cast<int>(i + 1);
        if (auto e = wertSchaden(z, letzterTag)) {
            e->satz = satz;
            schaden.eintraege.append(*e);
            continue;
        }
        if (z.Datum < bisher) {
            schaden.eintraege.append({satz, TSchadenGrund::Reihenfolge, 0});
            geordnet = false;
        }
        bisher = std::max(bisher, z.Datum);
        schaden.gesund.append(z);
    }
    if (!geordnet)
        std::stable_sort(schaden.gesund.begin(), schaden.gesund.end(),
                         [](const TZiehung& a, const TZiehung& b) { return a.Datum < b.Datum; });
    return schaden;
}

QVector<TZiehung> TSchadensPruefung::repariert(const TSchaden& schaden)
{
    QVector<TZiehung> neu;
    neu.reserve(schaden.gesund.size());
    for (const TZiehung& z : schaden.gesund) {
        // In date order, records of one date stand together in the order they were written.
        if (!neu.isEmpty() && neu.constLast().Datum == z.Datum)
            neu.last() = z;
        else
            neu.append(z);
    }
    return neu;
}

QString TSchadensPruefung::text(const TSchaden& schaden, const QString& datei, const TMeldungen& m)
{
    QStringList stellen;
    for (const TSchadenEintrag& e : schaden.eintraege.mid(0, GenannteSaetze))
        stellen.append(m.Meldung(164).arg(e.satz).arg(grundText(e, m)));
    if (schaden.eintraege.size() > GenannteSaetze)
        stellen.append(m.Meldung(169).arg(schaden.eintraege.size() - GenannteSaetze));
    return m.Meldung(163)
        .arg(schaden.eintraege.size())
        .arg(schaden.saetze)
        .arg(QDir::toNativeSeparators(datei), stellen.join(u"; "_s));
}
