#include "base/TFensterMasse.h"

#include <algorithm>

int TFensterMasse::mass(int gespeichert, int minimum, int verfuegbar)
{
    const int hoechstens = verfuegbar > 0 ? verfuegbar : OhneBildschirm;
    return std::clamp(gespeichert, std::min(minimum, hoechstens), hoechstens);
}

int TFensterMasse::innen(int gespeichert, int mass)
{
    return std::clamp(gespeichert, 0, std::max(0, mass - 1));
}
