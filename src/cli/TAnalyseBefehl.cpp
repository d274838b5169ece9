#include "cli/TAnalyseBefehl.h"

#include "cli/TArgumentFehler.h"
#include "cli/TArgumente.h"
#include "cli/TAusgabe.h"
#include "cli/TKonsolenLauf.h"
#include "evaluation/TAnalyse.h"
#include "evaluation/TGewinnanzeige.h"

using namespace Qt::StringLiterals;

namespace {

const QString Parameter = u"params"_s;
const QString Ziehungen = u"draws"_s;

} // namespace

QString TAnalyseBefehl::name() const
{
    return u"analyse"_s;
}

QString TAnalyseBefehl::aufruf() const
{
    return u"analyse params|draws --from DATE [--lucky N] [--threshold N]"_s;
}

QString TAnalyseBefehl::beschreibung() const
{
    return u"Runs one of the two analyses of the database page from --from on and prints its report. \"params\" "_s
           u"computes the tips week by week with the calculation options of the settings file, each week seeded "_s
           u"with the lucky number (--lucky; default: the random generator's state), and counts how they fared; "_s
           u"\"draws\" compares each draw with the earlier ones and with the next, counting hits from the threshold "_s
           u"on (--threshold; default 5). Every \"go on\" question is answered Yes. The report is still written "_s
           u"to Test.rtf in Home, as the window does, but nothing is opened."_s;
}

QList<QCommandLineOption> TAnalyseBefehl::optionen() const
{
    return {{u"from"_s, u"The day the analysis starts from."_s, u"DATE"_s},
            {u"lucky"_s, u"params: the lucky number that seeds every week's calculation."_s, u"N"_s},
            {u"threshold"_s, u"draws: hits from which an earlier draw counts as found."_s, u"N"_s}};
}

TErgebnis TAnalyseBefehl::ausfuehren(TKonsolenLauf& lauf, const TArgumente& a) const
{
    a.positionenPruefen(1, u"analysis (params or draws)"_s);
    const QString art = a.positionen().first();
    if (art != Parameter && art != Ziehungen)
        throw TArgumentFehler(u"unknown analysis '"_s + art + u"' (params or draws)"_s);
    const bool parameter = art == Parameter;
    if (parameter)
        a.nichtMit(u"threshold"_s, u"applies to the analysis of the draws only"_s);
    else
        a.nichtMit(u"lucky"_s, u"applies to the analysis of the parameters only"_s);
    const std::optional<QDate> von = a.datum(u"from"_s);
    if (!von)
        throw TArgumentFehler(u"analyse needs --from DATE"_s);
    // The one number each analysis asks for: the lucky number, or the threshold.
    const std::optional<int> antwort = a.zahl(parameter ? u"lucky"_s : u"threshold"_s);
    lauf.datumSetzen(TDatumsfeld::Enddatum, *von, u"from"_s);

    lauf.historieNoetig();
    TKern& kern = lauf.kern();
    TAnalyse& analyse = kern.analyse();
    // The number the analysis was given: the one named, or the preset it takes without one.
    std::optional<int> zahl;
    if (parameter) {
        zahl = analyse.parameterAnalysieren(antwort);
    } else {
        zahl = antwort.value_or(TAnalyse::SchwelleVorgabe);
        analyse.ziehungenAnalysieren(*zahl);
    }

    // The core opens the report once it is written; the console's shell only notes that.
    const bool geschrieben = lauf.ports().shell.geoeffnet().contains(analyse.berichtPfad());
    QJsonArray bericht;
    if (geschrieben)
        for (const QString& zeile : analyse.RichEdit1())
            bericht.append(zeile);
    QJsonObject daten{{u"analysis"_s, art},
                      {u"from"_s, von->toString(Qt::ISODate)},
                      {u"report"_s, bericht},
                      {u"reportFile"_s, geschrieben ? analyse.berichtPfad() : QString()},
                      {u"status"_s, kern.status().panel(1)}};
    // The figures of the report's money sections.
    if (geschrieben) {
        const qint64 preis = kern.gewinne().preisPence();
        daten.insert(u"winnings"_s, analyse.bilanz().alsJson(preis));
        if (!parameter)
            daten.insert(u"winningsNextDraw"_s, analyse.bilanzNaechste().alsJson(preis));
    }
    if (zahl)
        daten.insert(parameter ? u"lucky"_s : u"threshold"_s, *zahl);
    TErgebnis ergebnis{daten};
    // A failure the core showed as an error has already gone to stderr and fails the run.
    if (!geschrieben) {
        ergebnis.fehlgeschlagen = true;
        if (lauf.dialoge().fehlerTexte().isEmpty())
            ergebnis.fehler = u"the analysis ended without a report"_s;
    }
    return ergebnis;
}

QStringList TAnalyseBefehl::alsText(const QJsonObject& daten) const
{
    QStringList zeilen;
    for (const QJsonValue& zeile : daten.value(u"report"_s).toArray())
        zeilen.append(zeile.toString());
    if (daten.contains(u"lucky"_s))
        zeilen.append(u"lucky number: "_s + QString::number(daten.value(u"lucky"_s).toInt()));
    if (daten.contains(u"threshold"_s))
        zeilen.append(u"threshold: "_s + QString::number(daten.value(u"threshold"_s).toInt()));
    const QString status = daten.value(u"status"_s).toString();
    if (!status.isEmpty())
        zeilen.append(u"status: "_s + status);
    const QString datei = daten.value(u"reportFile"_s).toString();
    if (!datei.isEmpty())
        zeilen.append(u"report written to "_s + datei);
    return zeilen;
}
