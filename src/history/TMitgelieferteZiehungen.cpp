#include "history/TMitgelieferteZiehungen.h"

#include "base/TDatum.h"
#include "base/TFehler.h"
#include "base/TMeldungen.h"
#include "history/TCsvAustausch.h"
#include "history/TZiehungsDatei.h"

#include <QFile>
#include <QFileInfo>

std::optional<TErstAnlage> TMitgelieferteZiehungen::anlegen(const QString& historie, const QString& altDatei,
                                                            const QString& csvPfad, const TMeldungen& meldungen)
{
    // exists() and not isFile(): a folder in the history's place is no first start either.
    if (QFileInfo::exists(historie) || QFileInfo::exists(altDatei))
        return std::nullopt;

    TErstAnlage anlage;
    try {
        QFile csv(csvPfad);
        if (!csv.open(QIODevice::ReadOnly))
            throw TFehler(TZiehungsDatei::fehlerText(csvPfad, csv.errorString()));
        const QByteArray inhalt = csv.readAll();
        if (csv.error() != QFileDevice::NoError)
            throw TFehler(TZiehungsDatei::fehlerText(csvPfad, csv.errorString()));
        QVector<TZiehung> ziehungen;
        // The merge puts the draws in date order, whatever the file's order.
        TCsvAustausch::zusammenfuehren(ziehungen, TCsvAustausch::lesen(inhalt));
        if (ziehungen.isEmpty())
            throw TFehler(meldungen.Meldung(132).arg(csvPfad));
        TZiehungsDatei(historie).neuSchreiben(ziehungen);
        anlage.anzahl = static_cast<int>(ziehungen.size());
        anlage.letzte = TDatum::nach(ziehungen.constLast().Datum);
    } catch (const TFehler& fehler) {
        anlage.fehler = fehler.text();
    }
    return anlage;
}
