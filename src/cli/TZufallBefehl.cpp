#include "cli/TZufallBefehl.h"

#include "cli/TArgumentFehler.h"
#include "cli/TArgumente.h"
#include "cli/TKonsolenLauf.h"
#include "history/TZiehungsDatei.h"
#include "pruefung/TZufallsPruefung.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

QString artName(TPruefArt art)
{
    switch (art) {
    case TPruefArt::Zahlen:
        return u"numbers"_s;
    case TPruefArt::Sterne:
        return u"stars"_s;
    case TPruefArt::Paare:
        return u"pairs"_s;
    case TPruefArt::Wiederholungen:
        return u"repeats"_s;
    case TPruefArt::Abstaende:
        return u"gaps"_s;
    }
    return {};
}

QJsonArray zahlen(const QVector<double>& werte)
{
    QJsonArray a;
    for (double w : werte)
        a.append(w);
    return a;
}

QString iso(const QDate& d)
{
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

} // namespace

QString TZufallBefehl::name() const
{
    return u"randomness"_s;
}

QString TZufallBefehl::aufruf() const
{
    return u"randomness [--from DATE] [--to DATE]"_s;
}

QString TZufallBefehl::beschreibung() const
{
    return u"Tests whether the draws between --from and --to (default: the whole history) differ from pure "_s
           u"chance: frequencies of the main numbers, of the stars in each era of the star range and of the "_s
           u"pairs, numbers repeated from the previous draw, and the gaps between appearances. Prints each "_s
           u"test's statistic, p-value, p-value after the Benjamini-Hochberg correction over all tests, and "_s
           u"verdict; --json adds the observed and expected counts."_s;
}

QList<QCommandLineOption> TZufallBefehl::optionen() const
{
    return {{u"from"_s, u"First date of the window (default: the first draw)."_s, u"DATE"_s},
            {u"to"_s, u"Last date of the window (default: the last draw)."_s, u"DATE"_s}};
}

TErgebnis TZufallBefehl::ausfuehren(TKonsolenLauf& lauf, const TArgumente& a) const
{
    a.positionenPruefen(0, QString());
    const std::optional<QDate> von = a.datum(u"from"_s);
    const std::optional<QDate> bis = a.datum(u"to"_s);
    if (von && bis && *von > *bis)
        throw TArgumentFehler(u"--from "_s + iso(*von) + u" lies after --to "_s + iso(*bis));
    lauf.historieNoetig();

    TKern& kern = lauf.kern();
    const TZufallsBericht b =
        TZufallsPruefung::pruefen(kern.historie().ziehungen(), von.value_or(QDate()), bis.value_or(QDate()));
    const int anzahl = b.durchgefuehrt();
    QJsonArray tests;
    for (const TPruefung& t : b.pruefungen) {
        QJsonObject o{{u"test"_s, artName(t.art)},
                      {u"name"_s, TZufallsPruefung::name(t, kern.meldungen())},
                      {u"from"_s, iso(t.von)},
                      {u"to"_s, iso(t.bis)},
                      {u"draws"_s, t.ziehungen},
                      {u"run"_s, t.durchgefuehrt},
                      {u"verdict"_s, TZufallsPruefung::urteil(t, anzahl, kern.meldungen())},
                      {u"observed"_s, zahlen(t.beobachtet)},
                      {u"expected"_s, zahlen(t.erwartet)}};
        if (t.art == TPruefArt::Sterne)
            o.insert(u"stars"_s, t.sternMax);
        if (t.durchgefuehrt) {
            o.insert(u"statistic"_s, t.statistik);
            o.insert(u"df"_s, t.freiheitsgrade);
            o.insert(u"p"_s, t.p);
            o.insert(u"pCorrected"_s, t.q);
            o.insert(u"flagged"_s, t.q <= TZufallsPruefung::Niveau);
            if (t.art == TPruefArt::Paare)
                o.insert(u"null"_s, QJsonArray{QJsonObject{{u"weight"_s, t.gewichte[0]}, {u"df"_s, t.freiheiten[0]}},
                                               QJsonObject{{u"weight"_s, t.gewichte[1]}, {u"df"_s, t.freiheiten[1]}}});
            if (t.simulationen > 0)
                o.insert(u"simulations"_s, t.simulationen);
        }
        tests.append(o);
    }
    QJsonArray faellig;
    for (const TFaelligkeit& f : b.faelligkeit)
        faellig.append(QJsonObject{{u"absentFrom"_s, f.abwesendAb},
                                   {u"absentTo"_s, f.abwesendBis < 0 ? QJsonValue() : QJsonValue(f.abwesendBis)},
                                   {u"chances"_s, double(f.gelegenheiten)},
                                   {u"hits"_s, double(f.treffer)}});
    TErgebnis ergebnis{
        QJsonObject{{u"from"_s, iso(b.von)},
                    {u"to"_s, iso(b.bis)},
                    {u"draws"_s, b.ziehungen},
                    {u"level"_s, TZufallsPruefung::Niveau},
                    {u"tests"_s, tests},
                    {u"due"_s, faellig},
                    {u"text"_s, QJsonArray::fromStringList(TZufallsPruefung::text(b, kern.meldungen()))}}};
    // No draw in the window: nothing was tested.
    ergebnis.nichtsGetan = b.ziehungen == 0;
    return ergebnis;
}

QStringList TZufallBefehl::alsText(const QJsonObject& daten) const
{
    QStringList zeilen;
    for (const QJsonValue& z : daten.value(u"text"_s).toArray())
        zeilen.append(z.toString());
    return zeilen;
}
