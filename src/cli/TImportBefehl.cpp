#include "cli/TImportBefehl.h"

#include "cli/TArgumente.h"
#include "cli/TKonsolenLauf.h"
#include "history/TCsvAustausch.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

QString TImportBefehl::name() const
{
    return u"import"_s;
}

QString TImportBefehl::aufruf() const
{
    return u"import FILE.csv"_s;
}

QString TImportBefehl::beschreibung() const
{
    return u"Merges the draws of a CSV file (date,n1,n2,n3,n4,n5,s1,s2) into the history of Home, creating it when "_s
           u"there is none. A stored date is replaced only when its numbers differ; a line that breaks the game "_s
           u"rules of its date is refused with its reason, the others are taken."_s;
}

TErgebnis TImportBefehl::ausfuehren(TKonsolenLauf& lauf, const TArgumente& a) const
{
    a.positionenPruefen(1, u"CSV file"_s);
    TKern& kern = lauf.kern();
    const QString pfad = a.positionen().first();
    const TImportBericht bericht = TCsvAustausch::importieren(pfad, kern.historie().datei());
    kern.historie().verwerfen();

    QJsonArray abgelehnt;
    bool kopfUnvollstaendig = false;
    for (const TCsvAblehnung& ablehnung : bericht.abgelehnt) {
        kopfUnvollstaendig = kopfUnvollstaendig || ablehnung.grund == TCsvGrund::KopfUnvollstaendig;
        abgelehnt.append(QJsonObject{{u"line"_s, ablehnung.zeile},
                                     {u"reason"_s, TCsvAustausch::grundText(ablehnung, kern.meldungen())},
                                     {u"text"_s, ablehnung.text}});
    }
    TErgebnis ergebnis{QJsonObject{{u"file"_s, pfad},
                                   {u"added"_s, bericht.hinzugefuegt},
                                   {u"replaced"_s, bericht.ersetzt},
                                   {u"unchanged"_s, bericht.unveraendert},
                                   {u"refused"_s, abgelehnt},
                                   {u"report"_s, TCsvAustausch::berichtText(bericht, kern.meldungen())}}};
    // A header without the needed columns leaves the whole file unread: nothing was imported.
    if (kopfUnvollstaendig) {
        ergebnis.fehlgeschlagen = true;
        ergebnis.fehler = pfad + u": "_s + kern.Meldung(79);
    }
    return ergebnis;
}

QStringList TImportBefehl::alsText(const QJsonObject& daten) const
{
    // The window's own report: the counts, then one line per refused line with its reason.
    return daten.value(u"report"_s).toString().split(u'\n');
}
