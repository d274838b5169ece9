#pragma once

#include <QString>

#include <array>

class TKern;

// The check of the tip sheet against the current draw: the shared row comparison
// Zettelcheck, the check of all twelve rows, and the selection of the current draw.
class TScheinpruefung
{
public:
    explicit TScheinpruefung(TKern& kern) : m_kern(kern) {}

    // Compares one row (the texts of N1-N5, S1, S2) with the current draw Zahl and sets
    // Gewinn, Treffer, Zusatz and Super. The first text that is not a whole number ends
    // the comparison; what was counted so far stands.
    void Zettelcheck(const std::array<QString, 7>& reihe);

private:
    TKern& m_kern;
};
