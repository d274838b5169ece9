#include "cli/TWertBefehl.h"

#include "cli/TArgumentFehler.h"
#include "cli/TArgumente.h"
#include "cli/TKonsolenLauf.h"
#include "pruefung/TZeilenwert.h"

#include <QJsonArray>

#include <cmath>

using namespace Qt::StringLiterals;

QString TWertBefehl::name() const
{
    return u"value"_s;
}

QString TWertBefehl::aufruf() const
{
    return u"value --jackpot AMOUNT [--rows-sold N] [--area uk|euro]"_s;
}

QString TWertBefehl::beschreibung() const
{
    return u"What one row returns on average for a jackpot of AMOUNT (\"15000000\", \"15m\", \"1.5bn\"): the odds "_s
           u"and share of every prize class of today's game, the jackpot part J(1-e^-L)/n with L = n/139,838,160, "_s
           u"and the sum as money and as a share of the price. N rows sold (default: estimated from the jackpot). "_s
           u"--area uk (default; £2.50 a row) or euro (€2.50 a row); the jackpot is in that currency."_s;
}

QList<QCommandLineOption> TWertBefehl::optionen() const
{
    return {{u"jackpot"_s, u"The jackpot, in the area's currency."_s, u"AMOUNT"_s},
            {u"rows-sold"_s, u"Rows sold for the draw (default: estimated from the jackpot)."_s, u"N"_s},
            {u"area"_s, u"uk or euro (default: uk)."_s, u"AREA"_s}};
}

TErgebnis TWertBefehl::ausfuehren(TKonsolenLauf& lauf, const TArgumente& a) const
{
    a.positionenPruefen(0, QString());
    if (!a.gesetzt(u"jackpot"_s))
        throw TArgumentFehler(u"value needs --jackpot AMOUNT"_s);
    const std::optional<double> jackpot = TZeilenwert::betragAus(a.wert(u"jackpot"_s));
    if (!jackpot || *jackpot <= 0)
        throw TArgumentFehler(u"--jackpot: '"_s + a.wert(u"jackpot"_s) + u"' is no amount above 0"_s);
    std::optional<double> reihen;
    if (a.gesetzt(u"rows-sold"_s)) {
        reihen = TZeilenwert::betragAus(a.wert(u"rows-sold"_s));
        if (!reihen || *reihen < 1)
            throw TArgumentFehler(u"--rows-sold: '"_s + a.wert(u"rows-sold"_s) + u"' is no number of rows above 0"_s);
    }
    TGebiet gebiet = TGebiet::UK;
    if (a.gesetzt(u"area"_s)) {
        const QString name = a.wert(u"area"_s).trimmed().toLower();
        if (name == u"euro")
            gebiet = TGebiet::Euroraum;
        else if (name != u"uk")
            throw TArgumentFehler(u"--area: '"_s + a.wert(u"area"_s) + u"' is neither uk nor euro"_s);
    }
    const std::optional<TZeilenwert> w = TZeilenwert::berechnen(*jackpot, reihen, gebiet);
    if (!w)
        throw TArgumentFehler(u"--jackpot or --rows-sold out of range"_s);

    QJsonArray klassen;
    for (const TKlassenWert& k : w->klassen)
        klassen.append(
            QJsonObject{{u"class"_s, QString(QString::number(k.zahlen) + u" + "_s + QString::number(k.sterne))},
                        {u"oneIn"_s, 1.0 / k.chance},
                        {u"shareOfFund"_s, k.anteil},
                        {u"perWinner"_s, k.jeGewinner},
                        {u"perRow"_s, k.jeReihe}});
    return TErgebnis{QJsonObject{
        {u"area"_s, gebiet == TGebiet::UK ? u"uk"_s : u"euro"_s},
        {u"currency"_s, TZeilenwert::waehrung(gebiet)},
        {u"price"_s, w->preis},
        {u"stake"_s, w->einsatz},
        {u"prizeFund"_s, w->fonds},
        {u"jackpot"_s, w->jackpot},
        {u"rowsSold"_s, w->reihen},
        {u"rowsSoldEstimated"_s, w->reihenGeschaetzt},
        {u"lambda"_s, w->lambda},
        {u"jackpotPart"_s, w->jackpotTeil},
        {u"lowerClassesPart"_s, w->untereTeil},
        {u"perRow"_s, w->summe},
        {u"shareOfPrice"_s, w->anteilAmPreis},
        {u"classes"_s, klassen},
        {u"text"_s, QJsonArray::fromStringList(w->text(lauf.kern().meldungen()))},
    }};
}

QStringList TWertBefehl::alsText(const QJsonObject& daten) const
{
    QStringList zeilen;
    for (const QJsonValue& z : daten.value(u"text"_s).toArray())
        zeilen.append(z.toString());
    return zeilen;
}
