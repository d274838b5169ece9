#include "pruefung/TZeilenwert.h"

#include "base/TMeldungen.h"
#include "base/TMeldungsNamen.h"
#include "generator/TSpielregeln.h"
#include "pruefung/TVerteilungen.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct TKlasse
{
    int zahlen;
    int sterne;
    double anteil; // of the prize fund
};

// The classes of today's game in rank order with their share of the prize fund, as the
// EuroMillions rules set them from 24 September 2016: jackpot 50 %, classes 2-13 together
// 40 %, the booster fund the remaining 10 %.
constexpr std::array<TKlasse, 13> Klassen{{
    {5, 2, 0.50},
    {5, 1, 0.0261},
    {5, 0, 0.0061},
    {4, 2, 0.0019},
    {4, 1, 0.0035},
    {3, 2, 0.0037},
    {4, 0, 0.0026},
    {2, 2, 0.0130},
    {3, 1, 0.0145},
    {3, 0, 0.0270},
    {1, 2, 0.0327},
    {2, 1, 0.1030},
    {2, 0, 0.1659},
}};

// Half of the EuroMillions stake forms the prize fund.
constexpr double FondsAnteil = 0.5;

// Rows sold, estimated from the jackpot. A jackpot not won grows by its share of the next
// draw's sales: 50 % of the prize fund, a quarter of the stake of every row sold. In the
// shipped UK prize table, draws from 4 February 2020 to 17 February 2026 whose jackpot rolled
// over without a superdraw (growth below £30 million, 494 draws), a least-squares line gives a
// growth of £9.67 million + 0.0185 × jackpot; divided by a quarter of the UK stake that is
// 23.4 million rows + 0.074 rows per unit of jackpot per unit of stake.
constexpr double GrundReihen = 23.4e6;
constexpr double ReihenJeJackpot = 0.074;

double chance(int zahlen, int sterne)
{
    return TVerteilungen::hypergeometrisch(zahlen, TSpielregeln::ZahlMax, 5, 5) *
           TVerteilungen::hypergeometrisch(sterne, int(TZeilenwert::SternMax), 2, 2);
}

bool positiv(double wert)
{
    return std::isfinite(wert) && wert > 0;
}

} // namespace

double TZeilenwert::preisVon(TGebiet)
{
    // £2.50 in the UK, €2.50 in the euro area.
    return 2.50;
}

double TZeilenwert::einsatzVon(TGebiet gebiet)
{
    // UK: 85p of the £2.50 fund the UK Millionaire Maker. Euro area: €0.30 of the €2.50 fund
    // the country's own raffle (My Million, El Millón, M1lhão).
    return gebiet == TGebiet::UK ? 1.65 : 2.20;
}

QString TZeilenwert::waehrung(TGebiet gebiet)
{
    return gebiet == TGebiet::UK ? u"£"_s : u"€"_s;
}

QString TZeilenwert::betrag(double wert, TGebiet gebiet, int stellen)
{
    return waehrung(gebiet) + QLocale(QLocale::English).toString(wert, 'f', stellen);
}

std::optional<double> TZeilenwert::betragAus(const QString& text)
{
    // Groups of three digits after a separator are thousands; a point before any other number
    // of digits is the decimal point.
    static const QRegularExpression muster(
        u"^\\s*[£€]?\\s*([0-9]{1,3}(?:[,._ ][0-9]{3})+|[0-9]+)(?:\\.([0-9]+))?\\s*(m|mn|million|bn|billion)?\\s*$"_s,
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch treffer = muster.match(text);
    if (!treffer.hasMatch())
        return std::nullopt;
    QString ziffern = treffer.captured(1);
    ziffern.remove(QRegularExpression(u"[,._ ]"_s));
    if (treffer.hasCaptured(2))
        ziffern += u'.' + treffer.captured(2);
    bool ok = false;
    double wert = ziffern.toDouble(&ok);
    const QString einheit = treffer.captured(3).toLower();
    if (einheit.startsWith(u'm'))
        wert *= 1e6;
    else if (einheit.startsWith(u'b'))
        wert *= 1e9;
    if (!ok || !std::isfinite(wert))
        return std::nullopt;
    return wert;
}

double TZeilenwert::reihenSchaetzung(double jackpot, TGebiet gebiet)
{
    return GrundReihen + ReihenJeJackpot * std::max(0.0, jackpot) / einsatzVon(gebiet);
}

std::optional<TZeilenwert> TZeilenwert::berechnen(double jackpot, std::optional<double> reihen, TGebiet gebiet)
{
    if (!positiv(jackpot) || (reihen && !positiv(*reihen)))
        return std::nullopt;
    TZeilenwert w;
    w.gebiet = gebiet;
    w.preis = preisVon(gebiet);
    w.einsatz = einsatzVon(gebiet);
    w.fonds = w.einsatz * FondsAnteil;
    w.jackpot = jackpot;
    w.reihenGeschaetzt = !reihen;
    w.reihen = reihen ? *reihen : reihenSchaetzung(jackpot, gebiet);

    for (const TKlasse& k : Klassen) {
        TKlassenWert kw;
        kw.zahlen = k.zahlen;
        kw.sterne = k.sterne;
        kw.chance = chance(k.zahlen, k.sterne);
        kw.anteil = k.anteil;
        w.gewinnChance += kw.chance;
        if (k.zahlen == 5 && k.sterne == 2) {
            // Each of the other rows sold wins too with its small chance: the expected share
            // of one winning row is (1 − e^−λ)/λ, so a row is worth J·(1 − e^−λ)/n.
            w.lambda = w.reihen * kw.chance;
            w.jackpotChance = -std::expm1(-w.lambda);
            kw.jeReihe = jackpot * w.jackpotChance / w.reihen;
            kw.jeGewinner = kw.jeReihe / kw.chance;
            w.jackpotTeil = kw.jeReihe;
        } else {
            // A lower class's pool is its share of the fund of every row sold; what a class
            // without a winner leaves goes to other players by the rules, so a row's share of
            // it is its share of the fund.
            kw.jeReihe = k.anteil * w.fonds;
            kw.jeGewinner = kw.jeReihe / kw.chance;
            w.untereTeil += kw.jeReihe;
        }
        w.klassen.append(kw);
    }
    w.summe = w.jackpotTeil + w.untereTeil;
    w.anteilAmPreis = w.summe / w.preis;
    return w;
}

QStringList TZeilenwert::text(const TMeldungen& m) const
{
    const QLocale englisch(QLocale::English);
    auto prozent = [&](double anteil, int stellen) { return englisch.toString(100.0 * anteil, 'f', stellen); };
    QStringList zeilen;
    zeilen.append(m(WertZusammenfassung).arg(betrag(preis, gebiet), betrag(summe, gebiet), prozent(anteilAmPreis, 0)));
    zeilen.append(m(WertJackpot)
                      .arg(betrag(jackpot, gebiet, 0), betrag(jackpotTeil, gebiet), englisch.toString(reihen, 'f', 0),
                           prozent(jackpotChance, 1)));
    zeilen.append(m(WertUntere).arg(betrag(untereTeil, gebiet)));
    zeilen.append(QString());
    for (const TKlassenWert& k : klassen)
        zeilen.append(m(WertKlasse)
                          .arg(QString::number(k.zahlen) + u" + "_s + QString::number(k.sterne),
                               englisch.toString(1.0 / k.chance, 'f', 0), prozent(k.anteil, 2),
                               betrag(k.jeGewinner, gebiet), betrag(k.jeReihe, gebiet, 4)));
    zeilen.append(QString());
    zeilen.append(m(WertHinweis).arg(englisch.toString(1.0 / gewinnChance, 'f', 1)));
    if (reihenGeschaetzt)
        zeilen.append(m(WertGeschaetzt)
                          .arg(englisch.toString(1000.0 * ReihenJeJackpot / einsatz, 'f', 0), betrag(1000, gebiet, 0)));
    zeilen.append(m(gebiet == TGebiet::UK ? WertQuelleUK : WertQuelleEuro));
    zeilen.append(m(WertQuelleFonds));
    return zeilen;
}
