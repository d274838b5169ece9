#include "cli/TPruefBefehl.h"

#include "base/TDatum.h"
#include "cli/TArgumentFehler.h"
#include "cli/TArgumente.h"
#include "cli/TAusgabe.h"
#include "cli/TKonsolenLauf.h"
#include "evaluation/TGewinnanzeige.h"
#include "evaluation/TScheinpruefung.h"
#include "sheet/TTippDateien.h"

using namespace Qt::StringLiterals;

QString TPruefBefehl::name() const
{
    return u"check"_s;
}

QString TPruefBefehl::aufruf() const
{
    return u"check --tips FILE.zlt [--date DATE]"_s;
}

QString TPruefBefehl::beschreibung() const
{
    return u"Checks the rows of a tip file against the first draw on or after --date (default: today; the last "_s
           u"draw when none is that late) and prints each row with its hits, its prize tier with the amount the "_s
           u"UK prize table lists for that draw, and the table of hit classes."_s;
}

QList<QCommandLineOption> TPruefBefehl::optionen() const
{
    return {{u"tips"_s, u"The tip file to check."_s, u"FILE.zlt"_s},
            {u"date"_s, u"Selects the draw: the first on or after this date."_s, u"DATE"_s}};
}

TErgebnis TPruefBefehl::ausfuehren(TKonsolenLauf& lauf, const TArgumente& a) const
{
    a.positionenPruefen(0, QString());
    if (!a.gesetzt(u"tips"_s))
        throw TArgumentFehler(u"check needs --tips FILE.zlt"_s);
    if (const auto datum = a.datum(u"date"_s))
        lauf.datumSetzen(TDatumsfeld::Enddatum, *datum, u"date"_s);

    lauf.historieNoetig();
    TKern& kern = lauf.kern();
    if (kern.historie().ziehungen().isEmpty())
        throw TFehler(TZiehungsDatei::fehlerText(kern.zahlenPfad(), u"the history holds no draw to check against"_s));
    kern.tippDateien().laden(a.wert(u"tips"_s));

    const TFormFelder& f = kern.felder();
    QJsonArray klassen;
    for (int h = 0; h <= 7; ++h)
        klassen.append(QJsonArray{f.Statistik[h][0], f.Statistik[h][1], f.Statistik[h][2]});
    // Each row's prize class at the draw, with what the class paid there.
    const QDate datum = TDatum::nach(f.Datum1);
    const std::array<int, 7> ziehung{f.Zahl[1], f.Zahl[2], f.Zahl[3], f.Zahl[4], f.Zahl[5], f.Zahl[7], f.Zahl[8]};
    const TGewinnquoten* quoten = kern.gewinne().quoten();
    QJsonArray reihen;
    for (const QJsonValue& wert : TAusgabe::schein(kern.schein())) {
        QJsonObject reihe = wert.toObject();
        const TTipp& tipp = kern.schein().reihe(reihe.value(u"row"_s).toInt());
        const TReihenTreffer treffer = TReihenTreffer::zaehlen(TScheinpruefung::zahlenAus(tipp.zellen), ziehung);
        const QJsonObject gewinn = TAusgabe::gewinn(TReihenGewinn::bewerten(datum, treffer, quoten));
        if (!gewinn.isEmpty())
            reihe.insert(u"prize"_s, gewinn);
        reihen.append(reihe);
    }
    return {
        QJsonObject{{u"draw"_s, TAusgabe::ziehung(f.Datum1, f.Zahl)}, {u"rows"_s, reihen}, {u"hitClasses"_s, klassen}}};
}

QStringList TPruefBefehl::alsText(const QJsonObject& daten) const
{
    QStringList zeilen{u"draw "_s + TAusgabe::ziehungText(daten.value(u"draw"_s).toObject())};
    zeilen += TAusgabe::scheinText(daten.value(u"rows"_s).toArray());
    // Rows by number hits (lines) and star hits (columns), as the window's table counts them.
    QString kopf = u"hits"_s;
    for (const QString& spalte : {u"0 stars"_s, u"1 star"_s, u"2 stars"_s})
        kopf += spalte.rightJustified(8);
    zeilen.append(kopf);
    const QJsonArray klassen = daten.value(u"hitClasses"_s).toArray();
    for (qsizetype h = 0; h < klassen.size(); ++h) {
        QString zeile = QString::number(h).leftJustified(4);
        for (const QJsonValue& anzahl : klassen.at(h).toArray())
            zeile += QString::number(anzahl.toInt()).rightJustified(8);
        zeilen.append(zeile);
    }
    return zeilen;
}
