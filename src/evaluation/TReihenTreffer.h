#pragma once

#include <array>
#include <optional>

// The hits of one tip row against a draw when every drawn number and star can be matched by
// one tip number only: a row 7 7 7 7 7 that meets a drawn 7 has one number hit, not five.
// Zettelcheck, the hit label and the winning class of a row all follow from these counts.
struct TReihenTreffer
{
    int zahlen = 0;
    int sterne = 0;
    // All five numbers and both stars are whole numbers: only such a row can be played.
    bool vollstaendig = false;
    // Which tip numbers N1-N5 hit, and whether S1 and S2 hit.
    std::array<bool, 5> treffer{};
    bool zusatz = false;
    bool super = false;

    // reihe: N1-N5, S1, S2 as converted from the cells (nothing where a cell holds no whole
    // number); ziehung: the five drawn numbers and the two drawn stars. The cells are compared
    // in the old order, so the first one that is no whole number ends the comparison and what
    // was counted so far stands.
    static TReihenTreffer zaehlen(const std::array<std::optional<int>, 7>& reihe, const std::array<int, 7>& ziehung);
};
