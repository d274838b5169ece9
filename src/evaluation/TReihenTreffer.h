#pragma once

#include <array>
#include <optional>

// The hits of one tip row against a draw when every drawn number and star can be matched by
// one tip number only: a row 7 7 7 7 7 that meets a drawn 7 has one number hit, not five.
// The winning class of a row follows from these counts.
struct TReihenTreffer
{
    int zahlen = 0;
    int sterne = 0;
    // All five numbers and both stars are whole numbers: only such a row can be played.
    bool vollstaendig = false;

    // reihe: N1-N5, S1, S2 as converted from the cells (nothing where a cell holds no whole
    // number); ziehung: the five drawn numbers and the two drawn stars.
    static TReihenTreffer zaehlen(const std::array<std::optional<int>, 7>& reihe, const std::array<int, 7>& ziehung);
};
