#include "TFuzzKern.h"

#include "history/TCsvAustausch.h"
#include "shell/TDatum.h"

#include <algorithm>

// The CSV import on arbitrary bytes: every draw it accepts is valid under the rules of its
// date and dated from the first draw to today, a merge keeps the history in date order
// without duplicates, and what it accepted survives an export and a second import unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QDate heute(2026, 12, 13);
    const TCsvLesung lesung = TCsvAustausch::lesen(fuzzBytes(daten, groesse), heute);
    if (lesung.kopfUnvollstaendig)
        FUZZ_PRUEFEN(lesung.ziehungen.isEmpty());
    for (const TZiehung& z : lesung.ziehungen) {
        FUZZ_PRUEFEN(z.werteGueltig(12));
        FUZZ_PRUEFEN(z.Datum >= TDatum::aus(TDatum::Erstziehung) && z.Datum <= TDatum::aus(heute));
    }

    QVector<TZiehung> historie;
    const TImportBericht bericht = TCsvAustausch::zusammenfuehren(historie, lesung);
    FUZZ_PRUEFEN(bericht.hinzugefuegt == historie.size());
    FUZZ_PRUEFEN(std::is_sorted(historie.cbegin(), historie.cend(),
                                [](const TZiehung& a, const TZiehung& b) { return a.Datum < b.Datum; }));
    FUZZ_PRUEFEN(std::adjacent_find(historie.cbegin(), historie.cend(), [](const TZiehung& a, const TZiehung& b) {
                     return a.Datum == b.Datum;
                 }) == historie.cend());

    const TCsvLesung wieder = TCsvAustausch::lesen(TCsvAustausch::exportText(historie), heute);
    FUZZ_PRUEFEN(wieder.abgelehnt.isEmpty());
    QVector<TZiehung> zweite = historie;
    const TImportBericht nochmal = TCsvAustausch::zusammenfuehren(zweite, wieder);
    FUZZ_PRUEFEN(nochmal.hinzugefuegt == 0 && nochmal.ersetzt == 0);
    FUZZ_PRUEFEN(zweite == historie);
    return 0;
}
