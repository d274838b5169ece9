#include "evaluation/TReihenTreffer.h"

#include <algorithm>

TReihenTreffer TReihenTreffer::zaehlen(const std::array<std::optional<int>, 7>& reihe,
                                       const std::array<int, 7>& ziehung)
{
    TReihenTreffer t;
    t.vollstaendig = std::all_of(reihe.begin(), reihe.end(), [](const std::optional<int>& z) { return z.has_value(); });
    auto getippt = [&reihe](size_t von, size_t bis, int wert) {
        for (size_t k = von; k < bis; ++k) {
            if (reihe[k] && *reihe[k] == wert)
                return true;
        }
        return false;
    };
    // Counted from the draw's side, so each drawn value is matched at most once.
    for (size_t i = 0; i < 5; ++i) {
        // A draw that repeats a value (a damaged record) still gives it one hit only.
        if (std::find(ziehung.begin(), ziehung.begin() + static_cast<long>(i), ziehung[i]) !=
            ziehung.begin() + static_cast<long>(i))
            continue;
        if (getippt(0, 5, ziehung[i]))
            ++t.zahlen;
    }
    for (size_t j = 5; j < 7; ++j) {
        if (j == 6 && ziehung[6] == ziehung[5])
            continue;
        if (getippt(5, 7, ziehung[j]))
            ++t.sterne;
    }
    return t;
}
