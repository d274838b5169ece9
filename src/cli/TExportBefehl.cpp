#include "cli/TExportBefehl.h"

#include "cli/TArgumente.h"
#include "cli/TKonsolenLauf.h"
#include "history/TCsvAustausch.h"

using namespace Qt::StringLiterals;

QString TExportBefehl::name() const
{
    return u"export"_s;
}

QString TExportBefehl::aufruf() const
{
    return u"export FILE.csv"_s;
}

QString TExportBefehl::beschreibung() const
{
    return u"Writes every draw of the history, oldest first, to a CSV file (date,n1,n2,n3,n4,n5,s1,s2), replacing "_s
           u"the file as a whole. Only a new file or a regular one is written: a device, a pipe, a folder or one of "_s
           u"the program's own files in Home (the history among them) is refused."_s;
}

TErgebnis TExportBefehl::ausfuehren(TKonsolenLauf& lauf, const TArgumente& a) const
{
    a.positionenPruefen(1, u"CSV file"_s);
    lauf.historieNoetig();
    TKern& kern = lauf.kern();
    const QString pfad = a.positionen().first();
    const int anzahl = TCsvAustausch::exportieren(kern.historie(), pfad, kern.felder().Home);
    return {QJsonObject{{u"file"_s, pfad}, {u"draws"_s, anzahl}, {u"report"_s, kern.Meldung(78).arg(anzahl)}}};
}

QStringList TExportBefehl::alsText(const QJsonObject& daten) const
{
    return {daten.value(u"report"_s).toString()};
}
