#include "cli/TAktualisierungsBefehl.h"

#include "cli/TArgumente.h"
#include "cli/TAusgabe.h"
#include "cli/TKonsolenLauf.h"
#include "history/TAktualisierung.h"
#include "history/TNetzMeldung.h"

using namespace Qt::StringLiterals;

QString TAktualisierungsBefehl::name() const
{
    return u"update"_s;
}

QString TAktualisierungsBefehl::aufruf() const
{
    return u"update"_s;
}

QString TAktualisierungsBefehl::beschreibung() const
{
    return u"Brings the history up to date from the draw service named in the settings (internet options), as the "_s
           u"update button does, and prints one line per stored draw and a summary. Fails when no host is set, "_s
           u"when the service could not be reached, or when a reply could not be read."_s;
}

TErgebnis TAktualisierungsBefehl::ausfuehren(TKonsolenLauf& lauf, const TArgumente& a) const
{
    a.positionenPruefen(0, QString());
    TKern& kern = lauf.kern();
    const qsizetype vorher = kern.historie().datei().existiert() ? kern.historie().ziehungen().size() : 0;
    const qsizetype meldungenVorher = lauf.dialoge().meldungen().size();
    kern.aktualisierung().TippWerkClick();
    // Without a host the core only notes it in the status bar and asks nothing; a scheduled
    // job must fail instead.
    const TKonsolenHttp& http = lauf.ports().http;
    if (http.anfragen() == 0 && kern.status().panel(1) == kern.Meldung(85))
        throw TFehler(kern.Meldung(85));
    // The update only appends: what lies beyond the old end is what it stored.
    const QVector<TZiehung>& alle = kern.historie().ziehungen();

    QJsonArray gespeichert;
    for (qsizetype i = vorher; i < alle.size(); ++i)
        gespeichert.append(TAusgabe::ziehung(alle.at(i)));
    QJsonObject daten{{u"stored"_s, gespeichert},
                      {u"draws"_s, static_cast<int>(alle.size())},
                      {u"lastDraw"_s, alle.isEmpty() ? QString() : TAusgabe::datum(alle.constLast().Datum)},
                      {u"requests"_s, http.anfragen()},
                      {u"failedRequests"_s, http.fehlschlaege()}};
    TErgebnis ergebnis{daten};
    if (lauf.dialoge().meldungen().size() > meldungenVorher) {
        // An unreadable reply: the core said so (on stderr) and stored nothing of it.
        ergebnis.fehlgeschlagen = true;
    } else if (http.anfragen() > 0 && http.fehlschlaege() == http.anfragen()) {
        ergebnis.fehlgeschlagen = true;
        ergebnis.fehler = u"the draw service could not be reached: "_s +
                          TNetzMeldung::text(http.letzterFehlschlag(), kern.meldungen());
    } else {
        // Failures that a working fallback or later requests hid are told all the same: a
        // refused certificate or a time-out the player would want to know of.
        for (const TKonsolenHttp::TFehlschlag& f : http.fehlschlagArten())
            TKonsolenLauf::warnen(u"%1 of %2 requests failed: %3"_s.arg(f.anzahl)
                                      .arg(http.anfragen())
                                      .arg(TNetzMeldung::text(f.antwort, kern.meldungen())));
    }
    return ergebnis;
}

QStringList TAktualisierungsBefehl::alsText(const QJsonObject& daten) const
{
    QStringList zeilen;
    for (const QJsonValue& z : daten.value(u"stored"_s).toArray())
        zeilen.append(TAusgabe::ziehungText(z.toObject()));
    const auto anzahl = [](qsizetype n, const QString& was) -> QString {
        return QString::number(n) + u' ' + was + (n == 1 ? QString() : u"s"_s);
    };
    QString summe = anzahl(daten.value(u"stored"_s).toArray().size(), u"new draw"_s) + u"; the history holds "_s +
                    anzahl(daten.value(u"draws"_s).toInt(), u"draw"_s);
    const QString letzte = daten.value(u"lastDraw"_s).toString();
    if (!letzte.isEmpty())
        summe += u" up to "_s + letzte;
    summe += u"; "_s + anzahl(daten.value(u"requests"_s).toInt(), u"request"_s) + u", "_s +
             QString::number(daten.value(u"failedRequests"_s).toInt()) + u" failed"_s;
    zeilen.append(summe);
    return zeilen;
}
