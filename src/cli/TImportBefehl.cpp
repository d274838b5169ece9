#include "cli/TImportBefehl.h"

#include "cli/TArgumentFehler.h"
#include "cli/TArgumente.h"
#include "cli/TKonsolenLauf.h"
#include "history/TAktualisierung.h"
#include "history/TCsvAustausch.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

QString TImportBefehl::name() const
{
    return u"import"_s;
}

QString TImportBefehl::aufruf() const
{
    return u"import FILE.csv|URL"_s;
}

QString TImportBefehl::beschreibung() const
{
    return u"Merges the draws of a CSV file (date,n1,n2,n3,n4,n5,s1,s2) into the history of Home, creating it when "_s
           u"there is none. A stored date is replaced only when its numbers differ; a line that breaks the game "_s
           u"rules of its date is refused with its reason, the others are taken.\n"_s
           u"Instead of a file, an http:// or https:// address of such a file is fetched (at most "_s +
           QString::number(TCsvAustausch::MaxGroesse / (1024 * 1024)) +
           u" MB, the server's certificate verified, through the proxy of the settings file); when the fetch "_s
           u"fails, nothing is written."_s;
}

TErgebnis TImportBefehl::ausfuehren(TKonsolenLauf& lauf, const TArgumente& a) const
{
    a.positionenPruefen(1, u"CSV file or address"_s);
    TKern& kern = lauf.kern();
    const QString quelle = a.positionen().first();
    const bool adresse = TCsvAustausch::istAdresse(quelle);
    if (adresse) {
        const QString schema = quelle.trimmed().section(u"://"_s, 0, 0).toLower();
        if (schema != u"http"_s && schema != u"https"_s)
            throw TArgumentFehler(quelle + u": only http:// and https:// addresses are fetched"_s);
    }
    TImportBericht bericht;
    if (adresse) {
        THttpAnfrage anfrage = TAktualisierung::anfrageUeberProxy(kern.optionen(), kern.meldungen());
        anfrage.adresse = quelle;
        bericht = TCsvAustausch::adresseImportieren(kern.http(), anfrage, kern.historie(), kern.meldungen());
    } else {
        bericht = TCsvAustausch::importieren(quelle, kern.historie());
    }

    QJsonArray abgelehnt;
    bool kopfUnvollstaendig = false;
    for (const TCsvAblehnung& ablehnung : bericht.abgelehnt) {
        kopfUnvollstaendig = kopfUnvollstaendig || ablehnung.grund == TCsvGrund::KopfUnvollstaendig;
        abgelehnt.append(QJsonObject{{u"line"_s, ablehnung.zeile},
                                     {u"reason"_s, TCsvAustausch::grundText(ablehnung, kern.meldungen())},
                                     {u"text"_s, ablehnung.text}});
    }
    TErgebnis ergebnis{QJsonObject{{adresse ? u"address"_s : u"file"_s, quelle},
                                   {u"added"_s, bericht.hinzugefuegt},
                                   {u"replaced"_s, bericht.ersetzt},
                                   {u"unchanged"_s, bericht.unveraendert},
                                   {u"refused"_s, abgelehnt},
                                   {u"report"_s, TCsvAustausch::berichtText(bericht, kern.meldungen())}}};
    // A header without the needed columns leaves the whole file unread: nothing was imported.
    if (kopfUnvollstaendig) {
        ergebnis.fehlgeschlagen = true;
        ergebnis.fehler = quelle + u": "_s + kern.Meldung(79);
    }
    // Every line refused (or none there): the history is as it was.
    ergebnis.nichtsGetan = bericht.hinzugefuegt + bericht.ersetzt + bericht.unveraendert == 0;
    return ergebnis;
}

QStringList TImportBefehl::alsText(const QJsonObject& daten) const
{
    // The window's own report: the counts, then one line per refused line with its reason.
    return daten.value(u"report"_s).toString().split(u'\n');
}
