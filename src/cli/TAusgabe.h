#pragma once

#include "base/TFarbe.h"
#include "base/TFeld.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class TTippSchein;
struct TGewinnBilanz;
struct TReihenGewinn;
struct TZiehung;

// The pieces several commands print, each as JSON and as the text made from it.
namespace TAusgabe {

// ISO date of a day count; empty for day 0 and before (no draw).
QString datum(double tage);
// "#rrggbb"
QString farbe(TFarbe farbe);

// A draw: {"date", "numbers": [5], "stars": [2]}.
QJsonObject ziehung(double datum, const TFeld<int, 1, 8>& zahl);
QJsonObject ziehung(const TZiehung& z);
// "2026-09-11   1  7 15 39 50 + 1 11"
QString ziehungText(const QJsonObject& ziehung);

// The twelve rows as the sheet shows them: cells (empty ones empty), lock, hit label and
// whether it is red (a winning row), cross sum.
QJsonArray schein(const TTippSchein& schein);
// "row  1:  1  5 10 11 12   1  7": the number and cells of one row of schein().
QString reiheText(const QJsonObject& reihe);
QStringList scheinText(const QJsonArray& reihen);

// The prize class of a row at a draw: {"rank", "class", "odds": "a/b", "oneIn", "amount"
// (GBP, null when not known), "jackpot"}; an empty object when the row wins nothing.
QJsonObject gewinn(const TReihenGewinn& gewinn);
// "tier 9 (3 + 1) £8.00"; empty for an empty object.
QString gewinnText(const QJsonObject& gewinn);
// Hits of every class, the total won, the stake and the balance.
QStringList bilanzText(const QJsonObject& bilanz);

} // namespace TAusgabe
