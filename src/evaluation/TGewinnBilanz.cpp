#include "evaluation/TGewinnBilanz.h"

#include "base/TDatum.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

TReihenGewinn TReihenGewinn::bewerten(const QDate& datum, const TReihenTreffer& treffer, const TGewinnquoten* quoten)
{
    TReihenGewinn g;
    if (!treffer.vollstaendig)
        return g;
    g.klasse = TGewinnklassen::klasse(datum, treffer.zahlen, treffer.sterne);
    if (g.klasse && quoten)
        g.betrag = quoten->betrag(datum, *g.klasse);
    else if (g.klasse && g.klasse->rang == 1)
        g.betrag.art = TGewinnBetrag::TArt::Jackpot;
    return g;
}

void TGewinnBilanz::zaehlen(const TReihenGewinn& gewinn)
{
    if (!gewinn.klasse)
        return;
    ++treffer[size_t(gewinn.klasse->zahlen * 3 + gewinn.klasse->sterne)];
    switch (gewinn.betrag.art) {
    case TGewinnBetrag::TArt::Betrag:
        gewonnen += gewinn.betrag.pence;
        break;
    case TGewinnBetrag::TArt::Jackpot:
        ++jackpots;
        break;
    case TGewinnBetrag::TArt::Unbekannt:
        ++ohneBetrag;
        break;
    }
}

TGewinnBilanz& TGewinnBilanz::operator+=(const TGewinnBilanz& andere)
{
    for (size_t i = 0; i < treffer.size(); ++i)
        treffer[i] += andere.treffer[i];
    gewonnen += andere.gewonnen;
    jackpots += andere.jackpots;
    ohneBetrag += andere.ohneBetrag;
    reihen += andere.reihen;
    return *this;
}

std::array<int, 7> ziehungsWerte(const TZiehung& z)
{
    return {z.Zahlen[1], z.Zahlen[2], z.Zahlen[3], z.Zahlen[4], z.Zahlen[5], z.Zahlen[7], z.Zahlen[8]};
}

TGewinnBilanz TGewinnBilanz::ueber(const QVector<TZiehung>& ziehungen, const QVector<TReihe>& reihen, double von,
                                   double bis, const TGewinnquoten* quoten)
{
    TGewinnBilanz bilanz;
    for (const TZiehung& z : ziehungen) {
        if (z.Datum < von || z.Datum > bis)
            continue;
        const QDate datum = TDatum::nach(z.Datum);
        const std::array<int, 7> werte = ziehungsWerte(z);
        for (const TReihe& reihe : reihen) {
            const TReihenTreffer treffer = TReihenTreffer::zaehlen(reihe, werte);
            if (!treffer.vollstaendig)
                continue;
            bilanz.reiheGespielt();
            bilanz.zaehlen(TReihenGewinn::bewerten(datum, treffer, quoten));
        }
    }
    return bilanz;
}

QJsonObject TGewinnBilanz::alsJson(qint64 preisPence) const
{
    QJsonArray klassen;
    for (const TGewinnklasse& k : TGewinnklassen::tabelle(QDate(2016, 9, 27)))
        klassen.append(QJsonObject{{u"class"_s, k.name()}, {u"hits"_s, anzahl(k.zahlen, k.sterne)}});
    return {{u"classes"_s, klassen},
            {u"rowsPlayed"_s, double(reihen)},
            {u"pricePerRow"_s, double(preisPence) / 100.0},
            {u"stake"_s, double(einsatz(preisPence)) / 100.0},
            {u"won"_s, double(gewonnen) / 100.0},
            {u"balance"_s, double(gewonnen - einsatz(preisPence)) / 100.0},
            {u"jackpotsWithoutAmount"_s, jackpots},
            {u"winsWithoutAmount"_s, ohneBetrag},
            {u"currency"_s, u"GBP"_s}};
}

QString betragText(qint64 pence)
{
    const bool negativ = pence < 0;
    const qint64 betrag = negativ ? -pence : pence;
    QString pfund = QString::number(betrag / 100);
    for (qsizetype i = pfund.size() - 3; i > 0; i -= 3)
        pfund.insert(i, u',');
    return (negativ ? u"-£"_s : u"£"_s) + pfund + u'.' + QString::number(betrag % 100).rightJustified(2, u'0');
}
