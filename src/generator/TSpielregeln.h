#pragma once

#include <QDate>

// The star range of the game: the highest star and the date from which it holds.
// Everything that knows the star range asks here.
class TSpielregeln
{
public:
    TSpielregeln() = default;
    TSpielregeln(int sternMax, const QDate& sternAb) : m_sternMax(sternMax), m_sternAb(sternAb) {}

    // Today's rules: stars 1-12 since 27 September 2016.
    static TSpielregeln aktuell() { return {}; }
    // The 2011-2016 rules, for behaviour pinned to them.
    static TSpielregeln elfSterne() { return {11, QDate(2011, 5, 1)}; }

    int SternMax() const { return m_sternMax; }
    QDate sternAb() const { return m_sternAb; }

    static constexpr int ZahlMax = 50;
    bool zahlGueltig(int zahl) const { return zahl >= 1 && zahl <= ZahlMax; }
    bool sternGueltig(int stern) const { return stern >= 1 && stern <= m_sternMax; }

    // The rules in force on a past draw date: 1-9 stars before 10 May 2011,
    // 1-11 until 26 September 2016, today's range since.
    static int sternMaxAm(const QDate& datum);
    // Draw days: Fridays before 10 May 2011, Tuesdays and Fridays since.
    static bool ziehungstag(const QDate& datum);

private:
    int m_sternMax = 12;
    QDate m_sternAb{2016, 9, 27};
};
