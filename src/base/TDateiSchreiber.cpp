#include "base/TDateiSchreiber.h"

#include "base/TFehler.h"

#include <QDir>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString& pfad, const QString& systemText)
{
    return QDir::toNativeSeparators(pfad) + u": "_s + systemText;
}

} // namespace

void TDateiSchreiber::ersetzen(const QString& pfad, const QByteArray& inhalt)
{
    QSaveFile datei(pfad);
    // Unbuffered: with Qt's buffer a short write at a full disk (EFBIG, ENOSPC) is lost in
    // the final flush and commit() still reports success over a truncated file (Qt 6.4).
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw TFehler(text(pfad, datei.errorString()));
    if (datei.write(inhalt) != inhalt.size()) {
        QString systemText = datei.errorString();
        if (datei.error() == QFileDevice::NoError)
            systemText = QStringLiteral("the disk is full or the file is too large");
        datei.cancelWriting();
        datei.commit(); // discards the temporary file
        throw TFehler(text(pfad, systemText));
    }
    if (!datei.commit())
        throw TFehler(text(pfad, datei.errorString()));
}
