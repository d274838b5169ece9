#include "history/TReparatur.h"

#include "base/TDateiSchreiber.h"
#include "base/TFehler.h"
#include "history/TProzessSperre.h"
#include "history/TSchadensPruefung.h"
#include "history/TZiehungsDatei.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QString TReparatur::sicherungsPfad(const QString& historie)
{
    const QString basis = historie + u".beschaedigt"_s;
    QString pfad = basis;
    for (int n = 2; QFileInfo::exists(pfad); ++n)
        pfad = basis + u'.' + QString::number(n);
    return pfad;
}

std::optional<TReparaturBericht> TReparatur::reparieren(THistorie& historie)
{
    const TZiehungsDatei& datei = historie.datei(); // refused while the update holds it
    TProzessSperre sperre(historie);
    historie.verwerfen(); // read again under the lock
    const TSchaden schaden = historie.schaden();
    if (!schaden.beschaedigt())
        return std::nullopt;

    // The old file as it is, to the byte, fragment and all.
    QFile alt(datei.pfad());
    if (!alt.open(QIODevice::ReadOnly))
        throw TFehler(TZiehungsDatei::fehlerText(datei.pfad(), alt.errorString()));
    const QByteArray bytes = alt.readAll();
    if (alt.error() != QFileDevice::NoError)
        throw TFehler(TZiehungsDatei::fehlerText(datei.pfad(), alt.errorString()));
    TReparaturBericht bericht;
    bericht.sicherung = sicherungsPfad(datei.pfad());
    TDateiSchreiber::ersetzen(bericht.sicherung, bytes);

    const QVector<TZiehung> neu = TSchadensPruefung::repariert(schaden);
    datei.neuSchreiben(neu);
    historie.verwerfen();
    bericht.behalten = static_cast<int>(neu.size());
    bericht.entfernt = schaden.saetze - bericht.behalten;
    return bericht;
}
