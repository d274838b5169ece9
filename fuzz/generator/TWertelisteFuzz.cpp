#include "TFuzzKern.h"

#include "base/TTextZeilen.h"
#include "generator/TBerechnung.h"
#include "generator/TZahlenwahl.h"

#include <QDate>

// A value list (*.zlw) of arbitrary bytes loaded in the number selection dialog while a
// calculation waits on it, then "&Rechnen": the weights become the number pool. Weights
// that are no whole numbers, huge or negative must end the calculation with a message,
// never crash it or exhaust memory.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    TTestKern& tk = fuzzKern();
    TKern& k = tk.kern();
    static const bool eingerichtet = [&] {
        QVector<TZiehung> historie;
        QDate tag(2016, 9, 27);
        for (int i = 0; i < 120; ++i, tag = tag.addDays(i % 2 ? 3 : 4))
            historie.append(ziehung(tag, {1 + i % 46, 2 + i % 46, 3 + i % 46, 4 + i % 46, 5 + i % 46}, 1 + i % 12,
                                    1 + (i + 5) % 12));
        tk.historieSchreiben(historie);
        return true;
    }();
    (void)eingerichtet;

    const QStringList zeilen = TTextZeilen::zeilen(fuzzBytes(daten, groesse));
    int gezeigt = 0;
    tk.fakes().zahlenwahl.beimZeigen = [&] {
        if (++gezeigt > 1)
            return TDialogErgebnis::Ok;
        k.zahlenwahl().wertelisteSetzen(zeilen);
        return TDialogErgebnis::Rechnen;
    };
    TOptionen& o = k.optionen();
    o.setCheckBox(20, true);
    o.setUpDown(7, 1);
    k.UpDown7Changing();
    o.setUpDown(8, 3);
    k.ausfuehren([&] { k.berechnung().Label28Click(); });
    FUZZ_PRUEFEN(!k.felder().Berechnunglaeuft);
    return 0;
}
