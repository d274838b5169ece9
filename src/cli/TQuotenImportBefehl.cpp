#include "cli/TQuotenImportBefehl.h"

#include "cli/TArgumente.h"
#include "cli/TKonsolenLauf.h"
#include "evaluation/TGewinnquoten.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

QString TQuotenImportBefehl::name() const
{
    return u"import-prizes"_s;
}

QString TQuotenImportBefehl::aufruf() const
{
    return u"import-prizes FILE.csv"_s;
}

QString TQuotenImportBefehl::beschreibung() const
{
    return u"Merges a prize table (date, then the per-winner prizes in GBP of the tiers 5+2, 5+1, 5, 4+2, 4+1, 4, "_s
           u"3+2, 3+1, 2+2, 3, 1+2, 2+1, 2) by date into the player's own table in Home, which the check, the "_s
           u"search and the analyses then use instead of the shipped one. A line with a bad date, a day without "_s
           u"a draw or an unreadable amount is refused with its reason, the others are taken; the table is "_s
           u"written once, whole."_s;
}

TErgebnis TQuotenImportBefehl::ausfuehren(TKonsolenLauf& lauf, const TArgumente& a) const
{
    a.positionenPruefen(1, u"CSV file"_s);
    TKern& kern = lauf.kern();
    const QString quelle = a.positionen().first();
    const TQuotenBericht bericht = TGewinnquoten::dateiImportieren(quelle, kern.orte());

    QJsonArray abgelehnt;
    for (const TQuotenAblehnung& ablehnung : bericht.abgelehnt)
        abgelehnt.append(QJsonObject{{u"line"_s, ablehnung.zeile},
                                     {u"reason"_s, TGewinnquoten::grundText(ablehnung.grund, kern.meldungen())},
                                     {u"text"_s, ablehnung.text}});
    TErgebnis ergebnis{QJsonObject{{u"file"_s, quelle},
                                   {u"added"_s, bericht.hinzugefuegt},
                                   {u"replaced"_s, bericht.ersetzt},
                                   {u"unchanged"_s, bericht.unveraendert},
                                   {u"refused"_s, abgelehnt},
                                   {u"table"_s, TGewinnquoten::eigenerPfad(kern.orte())},
                                   {u"report"_s, TGewinnquoten::berichtText(bericht, kern.meldungen())}}};
    // A header without the needed columns leaves the whole file unread: nothing was imported.
    if (bericht.kopfUnvollstaendig) {
        ergebnis.fehlgeschlagen = true;
        ergebnis.fehler = quelle + u": "_s + kern.Meldung(159);
    }
    return ergebnis;
}

QStringList TQuotenImportBefehl::alsText(const QJsonObject& daten) const
{
    return daten.value(u"report"_s).toString().split(u'\n');
}
