#include "cli/TSuchBefehl.h"

#include "cli/TArgumentFehler.h"
#include "cli/TArgumente.h"
#include "cli/TAusgabe.h"
#include "cli/TKonsolenLauf.h"
#include "evaluation/TGewinnanzeige.h"
#include "evaluation/TSuche.h"
#include "sheet/TTippDateien.h"

#include <QHash>

using namespace Qt::StringLiterals;

QString TSuchBefehl::name() const
{
    return u"search"_s;
}

QString TSuchBefehl::aufruf() const
{
    return u"search --tips FILE.zlt --threshold N"_s;
}

QString TSuchBefehl::beschreibung() const
{
    return u"Searches the history between the window's start date and today for the rows of a tip file, as the "_s
           u"tip page's search button does, and prints each draw at which a row reached the threshold, then how "_s
           u"often each row reached it, with the prize tier and amount of each such row and, for all rows at "_s
           u"every draw, the hits of each tier and the winnings against the stake. The threshold counts the number hits, and the star hits as well when the "_s
           u"settings say so. Every \"go on\" question is answered Yes; nothing is opened."_s;
}

QList<QCommandLineOption> TSuchBefehl::optionen() const
{
    return {{u"tips"_s, u"The tip file whose rows are searched for."_s, u"FILE.zlt"_s},
            {u"threshold"_s, u"Hits a row must reach to count (the search's question)."_s, u"N"_s}};
}

TErgebnis TSuchBefehl::ausfuehren(TKonsolenLauf& lauf, const TArgumente& a) const
{
    a.positionenPruefen(0, QString());
    if (!a.gesetzt(u"tips"_s))
        throw TArgumentFehler(u"search needs --tips FILE.zlt"_s);
    const std::optional<int> schwelle = a.zahl(u"threshold"_s);
    if (!schwelle)
        throw TArgumentFehler(u"search needs --threshold N"_s);

    lauf.historieNoetig();
    TKern& kern = lauf.kern();
    TKonsolenDialoge& dialoge = lauf.dialoge();
    kern.tippDateien().laden(a.wert(u"tips"_s));

    // The search asks at each row that reached the threshold, with that draw on the screen.
    const TFormFelder& f = kern.felder();
    QJsonArray treffer;
    dialoge.beiFrage = [&](const TKonsolenDialoge::TFrage& frage) {
        QJsonObject ziehung = TAusgabe::ziehung(f.Datum1, f.Zahl);
        ziehung.insert(u"question"_s, frage.text);
        // The row asked about is the last one the search noted.
        if (!kern.suche().treffer().isEmpty()) {
            const TSuche::TTreffer& t = kern.suche().treffer().constLast();
            ziehung.insert(u"row"_s, t.reihe);
            const QJsonObject gewinn = TAusgabe::gewinn(t.gewinn);
            if (!gewinn.isEmpty())
                ziehung.insert(u"prize"_s, gewinn);
        }
        treffer.append(ziehung);
    };
    // Forgotten on every way out: the note refers to this function's locals.
    struct TVergessen
    {
        TKonsolenDialoge& dialoge;
        ~TVergessen() { dialoge.beiFrage = nullptr; }
    } vergessen{dialoge};
    kern.suche().suchen(*schwelle);

    // Bar X counts the draws at which row X + 1 reached the threshold.
    QHash<int, int> erreicht;
    for (const TPunkt& p : kern.diagramm().Series2())
        erreicht.insert(int(p.x) + 1, int(p.y));
    QJsonArray reihen;
    for (const QJsonValue& wert : TAusgabe::schein(kern.schein())) {
        const QJsonObject reihe = wert.toObject();
        const int r = reihe.value(u"row"_s).toInt();
        reihen.append(QJsonObject{{u"row"_s, r},
                                  {u"cells"_s, reihe.value(u"cells"_s)},
                                  {u"locked"_s, reihe.value(u"locked"_s)},
                                  {u"reached"_s, erreicht.value(r)}});
    }
    const TOptionen& o = kern.optionen();
    return {QJsonObject{{u"from"_s, TAusgabe::datum(o.DateTimePicker(TDatumsfeld::Statistikbeginn))},
                        {u"to"_s, TAusgabe::datum(o.DateTimePicker(TDatumsfeld::Enddatum))},
                        {u"threshold"_s, *schwelle},
                        {u"starsCounted"_s, o.CheckBox(TSchalter::SterneAlsTreffer)},
                        {u"hits"_s, treffer},
                        {u"rows"_s, reihen},
                        {u"winnings"_s, kern.suche().bilanz().alsJson(kern.gewinne().preisPence())}}};
}

QStringList TSuchBefehl::alsText(const QJsonObject& daten) const
{
    QStringList zeilen{u"draws "_s + daten.value(u"from"_s).toString() + u" to "_s + daten.value(u"to"_s).toString() +
                       u", threshold "_s + QString::number(daten.value(u"threshold"_s).toInt()) +
                       (daten.value(u"starsCounted"_s).toBool() ? u" (numbers and stars)"_s : u" (numbers)"_s)};
    for (const QJsonValue& wert : daten.value(u"hits"_s).toArray()) {
        const QJsonObject treffer = wert.toObject();
        QString zeile = u"hit "_s + TAusgabe::ziehungText(treffer);
        if (treffer.contains(u"row"_s))
            zeile += u"  row "_s + QString::number(treffer.value(u"row"_s).toInt());
        const QString gewinn = TAusgabe::gewinnText(treffer.value(u"prize"_s).toObject());
        if (!gewinn.isEmpty())
            zeile += u"  "_s + gewinn;
        zeilen.append(zeile);
    }
    for (const QJsonValue& wert : daten.value(u"rows"_s).toArray()) {
        const QJsonObject reihe = wert.toObject();
        QString zeile =
            TAusgabe::reiheText(reihe) + u"  reached "_s + QString::number(reihe.value(u"reached"_s).toInt());
        if (reihe.value(u"locked"_s).toBool())
            zeile += u"  locked"_s;
        zeilen.append(zeile);
    }
    zeilen += TAusgabe::bilanzText(daten.value(u"winnings"_s).toObject());
    return zeilen;
}
