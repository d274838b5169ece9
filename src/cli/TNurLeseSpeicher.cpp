#include "cli/TNurLeseSpeicher.h"

#include "base/TFehler.h"
#include "history/TZiehungsDatei.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// Checked before the store reads it: the store itself starts empty on a read failure.
QString lesbar(const QString& pfad, bool mussExistieren)
{
    QFile datei(pfad);
    if (!mussExistieren && !datei.exists())
        return pfad;
    if (!datei.open(QIODevice::ReadOnly))
        throw TFehler(TZiehungsDatei::fehlerText(pfad, datei.errorString()));
    return pfad;
}

} // namespace

TNurLeseSpeicher::TNurLeseSpeicher(const QString& pfad, bool mussExistieren)
    : TRegDateiSpeicher(lesbar(pfad, mussExistieren))
{}

void TNurLeseSpeicher::speichern()
{
    throw TFehler(u"The settings file is read only for eurovek-cli: "_s + pfad());
}
