#include "cli/TTippsBefehl.h"

#include "cli/TArgumentFehler.h"
#include "cli/TArgumente.h"
#include "cli/TAusgabe.h"
#include "cli/TKonsolenLauf.h"
#include "generator/TBerechnung.h"
#include "generator/TGlueckszahl.h"
#include "sheet/TTippSchein.h"

using namespace Qt::StringLiterals;

QString TTippsBefehl::name() const
{
    return u"tips"_s;
}

QString TTippsBefehl::aufruf() const
{
    return u"tips [--lucky N] [--date DATE] [--count K]"_s;
}

QString TTippsBefehl::beschreibung() const
{
    return u"Computes the tips as the start button does, with the calculation options of the settings file, and "_s
           u"prints the twelve rows of the sheet, the status text and the attempts used. The option to inspect the "_s
           u"number list before the rows is switched off (there is no dialog)."_s;
}

QList<QCommandLineOption> TTippsBefehl::optionen() const
{
    return {
        {u"lucky"_s, u"Seeds the random source with this lucky number, as the lucky-number button does."_s, u"N"_s},
        {u"date"_s, u"Computes as on this day: the draws up to it are the recent draws (default: today)."_s, u"DATE"_s},
        {u"count"_s, u"Number of tips to compute, 1 to 12 (default: from the settings)."_s, u"K"_s}};
}

TErgebnis TTippsBefehl::ausfuehren(TKonsolenLauf& lauf, const TArgumente& a) const
{
    a.positionenPruefen(0, QString());
    TKern& kern = lauf.kern();
    TOptionen& o = kern.optionen();

    const std::optional<int> glueckszahl = a.zahl(u"lucky"_s);
    const std::optional<int> anzahl = a.zahl(u"count"_s);
    if (anzahl) {
        const TAufAb& bereich = o.aufAb(TZaehler::Tippanzahl);
        if (*anzahl < bereich.min || *anzahl > bereich.max)
            throw TArgumentFehler(u"--count "_s + QString::number(*anzahl) + u": from "_s +
                                  QString::number(bereich.min) + u" to "_s + QString::number(bereich.max));
    }
    if (const auto datum = a.datum(u"date"_s))
        lauf.datumSetzen(TDatumsfeld::Enddatum, *datum, u"date"_s);

    lauf.historieNoetig();
    if (o.CheckBox(TSchalter::Kontrollliste)) {
        TKonsolenLauf::warnen(u"the option to inspect the number list is ignored: there is no dialog"_s);
        o.setCheckBox(TSchalter::Kontrollliste, false);
    }
    if (glueckszahl)
        kern.glueckszahl().setzen(*glueckszahl);
    kern.berechnung().berechnen(anzahl.value_or(o.UpDown(TZaehler::Tippanzahl)));

    const TFormFelder& f = kern.felder();
    // The count may step past the budget inside the last attempt; no more were made than it allows.
    QJsonObject daten{{u"rows"_s, TAusgabe::schein(kern.schein())},
                      {u"status"_s, kern.status().panel(1)},
                      {u"attempts"_s, qMin(f.Lauf, f.LaufMax)},
                      {u"budget"_s, f.LaufMax}};
    if (glueckszahl)
        daten.insert(u"lucky"_s, *glueckszahl);
    int berechnet = 0;
    for (int r = 1; r <= TTippSchein::Reihen; ++r)
        berechnet += !kern.schein().Gesperrt(r) && !kern.schein().zelle(r, 0).isEmpty();
    TErgebnis ergebnis{daten};
    ergebnis.nichtsGetan = berechnet == 0;
    return ergebnis;
}

QStringList TTippsBefehl::alsText(const QJsonObject& daten) const
{
    QStringList zeilen = TAusgabe::scheinText(daten.value(u"rows"_s).toArray());
    if (daten.contains(u"lucky"_s))
        zeilen.append(u"lucky number: "_s + QString::number(daten.value(u"lucky"_s).toInt()));
    zeilen.append(u"status: "_s + daten.value(u"status"_s).toString());
    zeilen.append(u"attempts: "_s + QString::number(daten.value(u"attempts"_s).toInt()) + u" of "_s +
                  QString::number(daten.value(u"budget"_s).toInt()));
    return zeilen;
}
