#include "cli/TReparaturBefehl.h"

#include "cli/TArgumente.h"
#include "cli/TKonsolenLauf.h"
#include "history/TReparatur.h"

#include <QDir>

using namespace Qt::StringLiterals;

QString TReparaturBefehl::name() const
{
    return u"repair"_s;
}

QString TReparaturBefehl::aufruf() const
{
    return u"repair"_s;
}

QString TReparaturBefehl::beschreibung() const
{
    return u"Writes the history anew without its damaged records (a date that is no number, before the first draw "_s
           u"or after today, a number outside 1-50, a star outside the range of its date), in date order and with "_s
           u"one record per date. The old file is kept first as ZahlenEU.dat.beschaedigt (.beschaedigt.2 and so "_s
           u"on when an older copy is there). A sound history is left as it is."_s;
}

TErgebnis TReparaturBefehl::ausfuehren(TKonsolenLauf& lauf, const TArgumente& a) const
{
    a.positionenPruefen(0, QString());
    lauf.historieNoetig();
    TKern& kern = lauf.kern();
    const auto bericht = TReparatur::reparieren(kern.historie());
    if (!bericht)
        return {QJsonObject{{u"repaired"_s, false}, {u"report"_s, kern.Meldung(173)}}};
    const QString sicherung = QDir::toNativeSeparators(bericht->sicherung);
    return {QJsonObject{{u"repaired"_s, true},
                        {u"kept"_s, bericht->behalten},
                        {u"removed"_s, bericht->entfernt},
                        {u"copy"_s, sicherung},
                        {u"report"_s, kern.Meldung(171).arg(bericht->behalten).arg(bericht->entfernt).arg(sicherung)}}};
}

QStringList TReparaturBefehl::alsText(const QJsonObject& daten) const
{
    return {daten.value(u"report"_s).toString()};
}
