#include "cli/TAusgabe.h"

#include "base/TDatum.h"
#include "base/TZiehung.h"
#include "evaluation/TGewinnBilanz.h"
#include "sheet/TTippSchein.h"

using namespace Qt::StringLiterals;

namespace TAusgabe {

QString datum(double tage)
{
    if (tage <= 0)
        return QString();
    return TDatum::nach(tage).toString(Qt::ISODate);
}

QString farbe(TFarbe farbe)
{
    return u'#' + QString::number(farbe & 0xFFFFFFu, 16).rightJustified(6, u'0');
}

QJsonObject ziehung(double tage, const TFeld<int, 1, 8>& zahl)
{
    QJsonArray zahlen;
    for (int i = 1; i <= 5; ++i)
        zahlen.append(zahl[i]);
    return {{u"date"_s, datum(tage)}, {u"numbers"_s, zahlen}, {u"stars"_s, QJsonArray{zahl[7], zahl[8]}}};
}

QJsonObject ziehung(const TZiehung& z)
{
    TFeld<int, 1, 8> zahl;
    for (int i = 1; i <= 8; ++i)
        zahl[i] = z.Zahlen[i];
    return ziehung(z.Datum, zahl);
}

QString ziehungText(const QJsonObject& ziehung)
{
    QString text = ziehung.value(u"date"_s).toString() + u"  "_s;
    for (const QJsonValue& zahl : ziehung.value(u"numbers"_s).toArray())
        text += u' ' + QString::number(zahl.toInt()).rightJustified(2);
    text += u" +"_s;
    for (const QJsonValue& stern : ziehung.value(u"stars"_s).toArray())
        text += u' ' + QString::number(stern.toInt()).rightJustified(2);
    return text;
}

QJsonArray schein(const TTippSchein& schein)
{
    QJsonArray reihen;
    for (int r = 1; r <= TTippSchein::Reihen; ++r) {
        const TTipp& tipp = schein.reihe(r);
        QJsonArray zellen;
        for (const QString& zelle : tipp.zellen)
            zellen.append(zelle);
        reihen.append(QJsonObject{{u"row"_s, r},
                                  {u"cells"_s, zellen},
                                  {u"locked"_s, tipp.Gesperrt},
                                  {u"hits"_s, tipp.trefferText},
                                  {u"winning"_s, tipp.trefferRot && !tipp.trefferText.isEmpty()},
                                  {u"crossSum"_s, tipp.quersumme}});
    }
    return reihen;
}

QString reiheText(const QJsonObject& reihe)
{
    QString zeile = u"row "_s + QString::number(reihe.value(u"row"_s).toInt()).rightJustified(2) + u':';
    const QJsonArray zellen = reihe.value(u"cells"_s).toArray();
    for (qsizetype s = 0; s < zellen.size(); ++s)
        zeile += (s == TTippSchein::S1 ? u"  "_s : u" "_s) + zellen.at(s).toString().rightJustified(2);
    return zeile;
}

QStringList scheinText(const QJsonArray& reihen)
{
    QStringList zeilen;
    for (const QJsonValue& wert : reihen) {
        const QJsonObject reihe = wert.toObject();
        QString zeile = reiheText(reihe);
        if (reihe.value(u"locked"_s).toBool())
            zeile += u"  locked"_s;
        const QString summe = reihe.value(u"crossSum"_s).toString();
        if (!summe.isEmpty())
            zeile += u"  sum "_s + summe.rightJustified(3);
        const QString treffer = reihe.value(u"hits"_s).toString();
        if (!treffer.isEmpty())
            zeile += u"  hits "_s + treffer + (reihe.value(u"winning"_s).toBool() ? u" (win)"_s : QString());
        const QString preis = gewinnText(reihe.value(u"prize"_s).toObject());
        if (!preis.isEmpty())
            zeile += u"  "_s + preis;
        zeilen.append(zeile);
    }
    return zeilen;
}

QJsonObject gewinn(const TReihenGewinn& gewinn)
{
    if (!gewinn.klasse)
        return {};
    const TGewinnklasse& k = *gewinn.klasse;
    const bool bekannt = gewinn.betrag.art == TGewinnBetrag::TArt::Betrag;
    return {{u"rank"_s, k.rang},
            {u"class"_s, k.name()},
            {u"odds"_s, QString(QString::number(k.chance.zaehler) + u'/' + QString::number(k.chance.nenner))},
            {u"oneIn"_s, k.chance.einsZu()},
            {u"amount"_s, bekannt ? QJsonValue(double(gewinn.betrag.pence) / 100.0) : QJsonValue()},
            {u"jackpot"_s, gewinn.betrag.art == TGewinnBetrag::TArt::Jackpot}};
}

QString gewinnText(const QJsonObject& gewinn)
{
    if (gewinn.isEmpty())
        return {};
    QString text = u"tier "_s + QString::number(gewinn.value(u"rank"_s).toInt()) + u" ("_s +
                   gewinn.value(u"class"_s).toString() + u')';
    const QJsonValue betrag = gewinn.value(u"amount"_s);
    if (betrag.isDouble())
        text += u' ' + betragText(qRound64(betrag.toDouble() * 100.0));
    else if (gewinn.value(u"jackpot"_s).toBool())
        text += u" jackpot"_s;
    return text;
}

QStringList bilanzText(const QJsonObject& bilanz)
{
    QStringList zeilen;
    for (const QJsonValue& wert : bilanz.value(u"classes"_s).toArray()) {
        const QJsonObject klasse = wert.toObject();
        zeilen.append(u"class "_s + klasse.value(u"class"_s).toString() + u": "_s +
                      QString::number(klasse.value(u"hits"_s).toInt()));
    }
    auto geld = [&bilanz](const char16_t* name) {
        return betragText(qRound64(bilanz.value(QString::fromUtf16(name)).toDouble() * 100.0));
    };
    zeilen.append(u"won "_s + geld(u"won") + u" with "_s +
                  QString::number(qint64(bilanz.value(u"rowsPlayed"_s).toDouble())) + u" rows at "_s +
                  geld(u"pricePerRow") + u": stake "_s + geld(u"stake") + u", balance "_s + geld(u"balance"));
    const int jackpots = bilanz.value(u"jackpotsWithoutAmount"_s).toInt();
    const int ohne = bilanz.value(u"winsWithoutAmount"_s).toInt();
    if (jackpots > 0 || ohne > 0)
        zeilen.append(u"without an amount in the prize table: "_s + QString::number(jackpots) + u" jackpots, "_s +
                      QString::number(ohne) + u" other wins"_s);
    return zeilen;
}

} // namespace TAusgabe
