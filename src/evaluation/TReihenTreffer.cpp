#include "evaluation/TReihenTreffer.h"

#include <algorithm>

TReihenTreffer TReihenTreffer::zaehlen(const std::array<std::optional<int>, 7>& reihe,
                                       const std::array<int, 7>& ziehung)
{
    TReihenTreffer t;
    t.vollstaendig = std::all_of(reihe.begin(), reihe.end(), [](const std::optional<int>& z) { return z.has_value(); });

    // For each drawn number in turn, the first tip number that equals it and is not yet taken:
    // a drawn number is matched by one tip number at most and a tip number by one drawn number.
    std::array<bool, 5> vergeben{};
    for (size_t i = 0; i < 5; ++i) {
        bool getroffen = false;
        for (size_t k = 0; k < 5; ++k) {
            if (!reihe[k])
                return t;
            if (!getroffen && !vergeben[k] && *reihe[k] == ziehung[i]) {
                t.treffer[k] = true;
                ++t.zahlen;
                getroffen = vergeben[k] = true;
            }
        }
    }
    // The same for the stars: S1 and S2 are each matched once, and each drawn star by one of them.
    for (size_t j = 5; j < 7; ++j) {
        bool getroffen = false;
        if (!reihe[5])
            return t;
        if (!t.zusatz && *reihe[5] == ziehung[j]) {
            t.zusatz = true;
            ++t.sterne;
            getroffen = true;
        }
        if (!reihe[6])
            return t;
        if (!getroffen && !t.super && *reihe[6] == ziehung[j]) {
            t.super = true;
            ++t.sterne;
        }
    }
    return t;
}
