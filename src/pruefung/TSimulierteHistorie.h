#pragma once

#include "base/TZiehung.h"

#include <QVector>

#include <array>
#include <random>

// Histories drawn by pure chance, for the calibration of the randomness tests and their
// simulated null distributions: the same dates (and so the same eras of the star range) as
// a model history, every draw five of 1-50 and two stars of its era, uniformly. A seed
// repeats a history exactly on every platform.
class TSimulierteHistorie
{
public:
    explicit TSimulierteHistorie(quint64 saat) : m_generator(saat) {}

    // An integer 0 … n-1 (n >= 1).
    int zahl(int n);
    // `anzahl` different values of 1 … bis, in the order drawn.
    template <size_t Anzahl>
    std::array<quint8, Anzahl> ziehen(int bis);

    // The draws of `vorbild` with new numbers and stars.
    QVector<TZiehung> wie(const QVector<TZiehung>& vorbild);

private:
    std::mt19937_64 m_generator;
    std::array<quint8, 50> m_topf{};
    int m_topfGroesse = 0;
};

template <size_t Anzahl>
std::array<quint8, Anzahl> TSimulierteHistorie::ziehen(int bis)
{
    if (m_topfGroesse != bis) {
        for (int i = 0; i < bis; ++i)
            m_topf[size_t(i)] = quint8(i + 1);
        m_topfGroesse = bis;
    }
    // A partial shuffle of whatever order the pot is in draws a uniform subset.
    std::array<quint8, Anzahl> gezogen{};
    for (size_t i = 0; i < Anzahl; ++i) {
        const size_t j = i + size_t(zahl(bis - int(i)));
        std::swap(m_topf[i], m_topf[j]);
        gezogen[i] = m_topf[i];
    }
    return gezogen;
}
