#pragma once

#include <QtGlobal>

// The program's single pseudo-random generator: a 32-bit linear congruential generator.
// Every random choice goes through Random(), so a seed repeats a calculation exactly.
class TZufall
{
public:
    quint32 Zufallsstand = 0;

    // An integer 0 … n-1; advances the state exactly once, whatever n is.
    int Random(int n)
    {
        Zufallsstand = Zufallsstand * 134775813u + 1u;
        return static_cast<int>((static_cast<quint64>(Zufallsstand) * static_cast<quint32>(n)) >> 32);
    }

    // A negative seed is used as its two's-complement bit pattern.
    void setzen(qint32 saat) { Zufallsstand = static_cast<quint32>(saat); }
    // Seeds from a high-resolution counter's low bits.
    void vonZaehler(qint64 zaehler) { Zufallsstand = static_cast<quint32>(zaehler); }
};
