#include "history/TAktualisierung.h"

#include <cstdint>
#include <cstdlib>

// The draw service's reply on arbitrary bytes: it never fails, and a reply it accepts
// holds only numbers 1-50 and stars 1-12 under the requested date, one draw per line.
// Only what the client lets through reaches the reader: a reply past the limit is cut off.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    if (groesse > static_cast<size_t>(TAktualisierung::MaxAntwort))
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const QStringList zeilen = TAktualisierung::antwortZeilen(text);
    const double datum = 42472;
    const auto gelesen = TAktualisierung::antwortLesen(zeilen, datum, 12);
    if (!gelesen)
        return 0;
    if (gelesen->size() != zeilen.size())
        std::abort();
    for (const TZiehung& z : *gelesen) {
        if (z.Datum != datum || !z.werteGueltig(12))
            std::abort();
    }
    return 0;
}
