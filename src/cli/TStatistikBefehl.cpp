#include "cli/TStatistikBefehl.h"

#include "cli/TArgumentFehler.h"
#include "cli/TArgumente.h"
#include "cli/TAusgabe.h"
#include "cli/TKonsolenLauf.h"
#include "sheet/TTippDateien.h"
#include "stats/TStatistiken.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

struct TStatistik
{
    QString name;
    void (TStatistiken::*knopf)();
};

// Each name drives the button of the chart page that draws the statistic.
const std::array<TStatistik, 9>& statistiken()
{
    static const std::array<TStatistik, 9> alle{{
        {u"numbers"_s, &TStatistiken::SpeedButton2Click},
        {u"cross-sums"_s, &TStatistiken::SpeedButton9Click},
        {u"pairs"_s, &TStatistiken::Button2Click},
        {u"triples"_s, &TStatistiken::Button3Click},
        {u"quads"_s, &TStatistiken::Button4Click},
        {u"overdue-numbers"_s, &TStatistiken::Button5Click},
        {u"stars"_s, &TStatistiken::SpeedButton3Click},
        {u"overdue-stars"_s, &TStatistiken::Button8Click},
        {TStatistikBefehl::TippVerteilung, &TStatistiken::Button6Click},
    }};
    return alle;
}

} // namespace

const QString TStatistikBefehl::TippVerteilung = u"tips-distribution"_s;

QStringList TStatistikBefehl::namen()
{
    QStringList namen;
    for (const TStatistik& s : statistiken())
        namen.append(s.name);
    return namen;
}

QString TStatistikBefehl::name() const
{
    return u"stats"_s;
}

QString TStatistikBefehl::aufruf() const
{
    return u"stats NAME [--from DATE] [--to DATE]  |  stats tips-distribution --tips FILE.zlt"_s;
}

QString TStatistikBefehl::beschreibung() const
{
    return u"Draws one statistic of the history between --from (default: the window's start date) and --to "_s
           u"(default: today) and prints the chart: caption, value-axis range (or \"auto\") and one line per "_s
           u"bar \"x y colour\". NAME is one of: "_s +
           namen().join(u", "_s) + u". tips-distribution counts the numbers of a tip file."_s;
}

QList<QCommandLineOption> TStatistikBefehl::optionen() const
{
    return {{u"from"_s, u"First date of the window (the start date picker)."_s, u"DATE"_s},
            {u"to"_s, u"Last date of the window (the end date picker)."_s, u"DATE"_s},
            {u"tips"_s, u"Tip file for tips-distribution."_s, u"FILE.zlt"_s}};
}

TErgebnis TStatistikBefehl::ausfuehren(TKonsolenLauf& lauf, const TArgumente& a) const
{
    a.positionenPruefen(1, u"statistic name (one of: "_s + namen().join(u", "_s) + u')');
    const QString name = a.positionen().first();
    const auto it =
        std::find_if(statistiken().begin(), statistiken().end(), [&](const TStatistik& s) { return s.name == name; });
    if (it == statistiken().end())
        throw TArgumentFehler(u"unknown statistic '"_s + name + u"' (one of: "_s + namen().join(u", "_s) + u')');

    TKern& kern = lauf.kern();
    const bool tipps = name == TippVerteilung;
    if (tipps) {
        a.nichtMit(u"from"_s, u"does not apply to "_s + TippVerteilung);
        a.nichtMit(u"to"_s, u"does not apply to "_s + TippVerteilung);
        if (!a.gesetzt(u"tips"_s))
            throw TArgumentFehler(TippVerteilung + u" needs --tips FILE.zlt"_s);
    } else {
        a.nichtMit(u"tips"_s, u"applies to "_s + TippVerteilung + u" only"_s);
        if (const auto von = a.datum(u"from"_s))
            lauf.datumSetzen(TDatumsfeld::Statistikbeginn, *von, u"from"_s);
        if (const auto bis = a.datum(u"to"_s))
            lauf.datumSetzen(TDatumsfeld::Enddatum, *bis, u"to"_s);
    }

    lauf.historieNoetig();
    if (tipps) {
        // Loaded as the tip page's open button does; it checks the sheet against the history.
        kern.tippDateien().laden(a.wert(u"tips"_s));
    }
    (kern.statistik().*(it->knopf))();

    const TDiagramm& d = kern.diagramm();
    QJsonArray punkte;
    for (const TPunkt& p : d.Series2())
        punkte.append(QJsonObject{{u"x"_s, p.x}, {u"y"_s, p.y}, {u"colour"_s, TAusgabe::farbe(p.farbe)}});
    const TAchse& achse = d.links();
    const QJsonValue bereich =
        achse.automatisch ? QJsonValue(u"auto"_s) : QJsonObject{{u"min"_s, achse.minimum}, {u"max"_s, achse.maximum}};
    TErgebnis ergebnis{
        QJsonObject{{u"statistic"_s, name}, {u"caption"_s, d.titel()}, {u"axis"_s, bereich}, {u"points"_s, punkte}}};
    // Nothing counted: no draw lies in the window of dates.
    ergebnis.nichtsGetan =
        !tipps && std::all_of(d.Series2().cbegin(), d.Series2().cend(), [](const TPunkt& p) { return p.y == 0; });
    return ergebnis;
}

QStringList TStatistikBefehl::alsText(const QJsonObject& daten) const
{
    QStringList zeilen{daten.value(u"caption"_s).toString()};
    const QJsonValue achse = daten.value(u"axis"_s);
    if (achse.isObject())
        zeilen.append(u"axis "_s + QString::number(achse[u"min"_s].toDouble()) + u" .. "_s +
                      QString::number(achse[u"max"_s].toDouble()));
    else
        zeilen.append(u"axis auto"_s);
    for (const QJsonValue& wert : daten.value(u"points"_s).toArray()) {
        const QJsonObject p = wert.toObject();
        zeilen.append(QString::number(p.value(u"x"_s).toDouble()) + u' ' + QString::number(p.value(u"y"_s).toDouble()) +
                      u' ' + p.value(u"colour"_s).toString());
    }
    return zeilen;
}
