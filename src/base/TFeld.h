#pragma once

#include <QtGlobal>

#include <array>

// A fixed array indexed from Von to Bis, as the draw slots (1..8) and the
// hit-class table are counted; an index outside the bounds is a programming error.
template <typename T, int Von, int Bis>
struct TFeld
{
    static_assert(Bis >= Von);
    std::array<T, Bis - Von + 1> werte{};

    static constexpr int von() { return Von; }
    static constexpr int bis() { return Bis; }
    static constexpr bool gueltig(int i) { return i >= Von && i <= Bis; }

    constexpr T& operator[](int i)
    {
        Q_ASSERT(gueltig(i));
        return werte[static_cast<size_t>(i - Von)];
    }
    constexpr const T& operator[](int i) const
    {
        Q_ASSERT(gueltig(i));
        return werte[static_cast<size_t>(i - Von)];
    }
    void fuellen(const T& wert) { werte.fill(wert); }
    friend bool operator==(const TFeld&, const TFeld&) = default;
};
