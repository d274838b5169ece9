#include "TFuzzKern.h"

#include "base/TTextZeilen.h"
#include "base/TZahlText.h"
#include "evaluation/TScheinpruefung.h"
#include "sheet/TTippDateien.h"

// A tip file (*.zlt) of arbitrary bytes loaded into the sheet: every cell the sheet then
// holds is empty or valid, the sheet check runs on it, and the sheet saved and loaded
// again is the same sheet.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    TKern& k = fuzzKern().kern();
    TTippSchein& schein = k.schein();
    for (int r = 1; r <= 12; ++r)
        schein.setGesperrt(r, false);
    k.tippDateien().einlesen(TTextZeilen::zeilen(fuzzBytes(daten, groesse)));

    const int sternMax = k.regeln().SternMax();
    for (int r = 1; r <= 12; ++r) {
        for (int spalte = 0; spalte < 7; ++spalte) {
            const QString text = schein.zelle(r, spalte);
            if (text.isEmpty())
                continue;
            const std::optional<int> wert = zahlAus(text);
            FUZZ_PRUEFEN(wert && *wert >= 1 && *wert <= (spalte < 5 ? 50 : sternMax));
        }
    }
    k.ausfuehren([&] { k.pruefung().Komplettcheck(); });

    const QByteArray gespeichert = k.tippDateien().inhalt();
    k.tippDateien().einlesen(TTextZeilen::zeilen(gespeichert));
    FUZZ_PRUEFEN(k.tippDateien().inhalt() == gespeichert);
    return 0;
}
