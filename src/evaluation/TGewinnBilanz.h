#pragma once

#include "evaluation/TGewinnklassen.h"
#include "evaluation/TGewinnquoten.h"
#include "evaluation/TReihenTreffer.h"

#include "base/TZiehung.h"

#include <QDate>
#include <QJsonObject>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>

// The verdict on one row at one draw: its class (nothing when it wins nothing) and what the
// class paid there.
struct TReihenGewinn
{
    std::optional<TGewinnklasse> klasse;
    TGewinnBetrag betrag;

    // Only a complete row has a class; the hits count each drawn value once.
    static TReihenGewinn bewerten(const QDate& datum, const TReihenTreffer& treffer, const TGewinnquoten* quoten);
};

// What a set of rows would have won over many draws: how often each class was hit, the sum
// of the known amounts, and the stake of the rows played.
struct TGewinnBilanz
{
    // Hits by class, indexed zahlen * 3 + sterne.
    std::array<int, 18> treffer{};
    qint64 gewonnen = 0; // pence, known amounts only
    int jackpots = 0;    // jackpots hit, without an amount
    int ohneBetrag = 0;  // other wins whose amount the table does not know
    qint64 reihen = 0;   // complete rows played

    void zaehlen(const TReihenGewinn& gewinn);
    void reiheGespielt() { ++reihen; }
    int anzahl(int zahlen, int sterne) const { return treffer[size_t(zahlen * 3 + sterne)]; }
    qint64 einsatz(qint64 preisPence) const { return reihen * preisPence; }
    TGewinnBilanz& operator+=(const TGewinnBilanz& andere);

    // The rows played at every draw dated von <= d <= bis.
    using TReihe = std::array<std::optional<int>, 7>;
    static TGewinnBilanz ueber(const QVector<TZiehung>& ziehungen, const QVector<TReihe>& reihen, double von,
                               double bis, const TGewinnquoten* quoten);

    // The classes of today's order with their hit counts, the total won and the stake; for
    // the reports and the companion's output.
    QJsonObject alsJson(qint64 preisPence) const;
};

// The five numbers and two stars of a draw record.
std::array<int, 7> ziehungsWerte(const TZiehung& z);

// Amounts as the player reads them: "£1,234.50".
QString betragText(qint64 pence);
