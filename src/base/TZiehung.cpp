#include "base/TZiehung.h"

#include <QtEndian>

#include <cstring>

QByteArray TZiehung::alsBytes() const
{
    QByteArray bytes(Groesse, '\0');
    char* p = bytes.data();
    qToLittleEndian(Datum, p);
    for (int i = 1; i <= 8; ++i)
        p[7 + i] = static_cast<char>(Zahlen[i]);
    for (int i = 1; i <= 7; ++i)
        p[15 + i] = static_cast<char>(Spiel77[i]);
    for (int i = 1; i <= 6; ++i)
        p[22 + i] = static_cast<char>(Super6[i]);
    return bytes;
}

TZiehung TZiehung::ausBytes(const char* daten)
{
    TZiehung z = ausAltBytes(daten);
    const auto* u = reinterpret_cast<const uchar*>(daten);
    for (int i = 1; i <= 7; ++i)
        z.Spiel77[i] = u[15 + i];
    for (int i = 1; i <= 6; ++i)
        z.Super6[i] = u[22 + i];
    return z;
}

TZiehung TZiehung::ausAltBytes(const char* daten)
{
    TZiehung z;
    z.Datum = qFromLittleEndian<double>(daten);
    const auto* u = reinterpret_cast<const uchar*>(daten);
    for (int i = 1; i <= 8; ++i)
        z.Zahlen[i] = u[7 + i];
    return z;
}

bool TZiehung::werteGueltig(int sternMax) const
{
    for (int i = 1; i <= 5; ++i)
        if (Zahlen[i] < 1 || Zahlen[i] > 50)
            return false;
    return Zahlen[7] >= 1 && Zahlen[7] <= sternMax && Zahlen[8] >= 1 && Zahlen[8] <= sternMax;
}

int TZiehung::quersumme() const
{
    int summe = 0;
    for (int i = 1; i <= 6; ++i)
        summe += Zahlen[i];
    return summe;
}
