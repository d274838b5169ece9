/*
 * Finds, among the draws in history order, the draw that the end date selects and the two before
 * it. Each is copied as its eight slots into a TLetzteZiehungen whose fields start as the shown
 * draw.
 */
#include "generator/TLetzteZiehungen.h"

#include "base/TDatum.h"

#include <algorithm>

namespace {

TFeld<int, 1, 8> slots(const TZiehung& z)
{
    TFeld<int, 1, 8> f;
    for (int i = 1; i <= 8; ++i)
        f[i] = z.Zahlen[i];
    return f;
}

} // namespace

TLetzteZiehungen TLetzteZiehungen::ausHistorie(const QVector<TZiehung>& alle, double ende,
                                               const TFeld<int, 1, 8>& angezeigt)
{
    TLetzteZiehungen l{angezeigt, angezeigt, angezeigt};
    const qsizetype anzahl = alle.size();
    if (anzahl == 0)
        return l;
    const double ziel = TDatum::runden(ende);
    const auto treffer = std::find_if(alle.begin(), alle.end(), [ziel](const TZiehung& z) { return z.Datum >= ziel; });
    const qsizetype gefunden = treffer != alle.end() ? treffer - alle.begin() : -1;
    // amEnde covers two cases: no draw on or after the end date, and a match on the last draw. For
    // example, five draws with the end date past every date give position 4, so the steps back
    // reach draws 3 and 2.
    const bool amEnde = gefunden < 0 || gefunden == anzahl - 1;
    const qsizetype position = amEnde ? anzahl - 1 : gefunden;
    if (amEnde && alle[anzahl - 1].Datum > 0)
        l.LetzteZiehung = slots(alle[anzahl - 1]);
    else if (gefunden >= 0)
        l.LetzteZiehung = slots(alle[gefunden]);
    // Stepping back stops at the first draw.
    const qsizetype vorher = std::max<qsizetype>(position - 1, 0);
    l.VorletzteZiehung = slots(alle[vorher]);
    l.VorvorletzteZiehung = slots(alle[std::max<qsizetype>(vorher - 1, 0)]);
    return l;
}
