#include "cli/TAusgabe.h"

#include "history/TZiehung.h"
#include "sheet/TTippSchein.h"
#include "shell/TDatum.h"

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
        zeilen.append(zeile);
    }
    return zeilen;
}

} // namespace TAusgabe
