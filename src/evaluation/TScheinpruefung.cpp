#include "evaluation/TScheinpruefung.h"

#include "shell/TKern.h"
#include "shell/TZahlText.h"

void TScheinpruefung::Zettelcheck(const std::array<QString, 7>& reihe)
{
    TFormFelder& f = m_kern.felder();
    f.Gewinn = 0;
    f.Zusatz = false;
    f.Super = false;
    for (int k = 1; k <= 5; ++k)
        f.Treffer[k] = false;

    // Texts are converted anew for every comparison, as the row may hold anything.
    for (int i = 1; i <= 5; ++i) {
        for (int k = 1; k <= 5; ++k) {
            const auto zahl = zahlAus(reihe[static_cast<size_t>(k - 1)]);
            if (!zahl)
                return;
            if (*zahl == f.Zahl[i]) {
                f.Treffer[k] = true;
                ++f.Gewinn;
            }
        }
    }
    for (int j = 7; j <= 8; ++j) {
        const auto s1 = zahlAus(reihe[5]);
        if (!s1)
            return;
        if (*s1 == f.Zahl[j])
            f.Zusatz = true;
        const auto s2 = zahlAus(reihe[6]);
        if (!s2)
            return;
        if (*s2 == f.Zahl[j])
            f.Super = true;
    }
}
