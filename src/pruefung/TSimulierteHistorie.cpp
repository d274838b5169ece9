#include "pruefung/TSimulierteHistorie.h"

#include "base/TDatum.h"
#include "generator/TSpielregeln.h"

int TSimulierteHistorie::zahl(int n)
{
    // The high half of a 32×32-bit product of the generator's top bits: a bias below 2^-26
    // for the small n of the game, far under what a simulation of a few thousand draws can
    // see; std::uniform_int_distribution differs between standard libraries.
    const quint64 oben = m_generator() >> 32;
    return static_cast<int>((oben * static_cast<quint64>(n)) >> 32);
}

QVector<TZiehung> TSimulierteHistorie::wie(const QVector<TZiehung>& vorbild)
{
    QVector<TZiehung> neu;
    neu.reserve(vorbild.size());
    for (const TZiehung& alt : vorbild) {
        TZiehung z;
        z.Datum = alt.Datum;
        const auto zahlen = ziehen<5>(TSpielregeln::ZahlMax);
        for (int i = 0; i < 5; ++i)
            z.Zahlen[i + 1] = zahlen[size_t(i)];
        const auto sterne = ziehen<2>(TSpielregeln::sternMaxAm(TDatum::nach(alt.Datum)));
        z.Zahlen[7] = sterne[0];
        z.Zahlen[8] = sterne[1];
        neu.append(z);
    }
    return neu;
}
