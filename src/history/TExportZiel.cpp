#include "history/TExportZiel.h"

#include "base/TFehler.h"
#include "base/TMeldungen.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The path a write to `pfad` would reach: links resolved, "." and ".." gone. For a file that
// does not exist yet, its folder's real path and its name.
QString wirklicherPfad(const QString& pfad)
{
    const QFileInfo info(pfad);
    if (info.exists())
        return info.canonicalFilePath();
    const QString ordner = QFileInfo(info.absolutePath()).canonicalFilePath();
    return (ordner.isEmpty() ? info.absolutePath() : ordner) + u'/' + info.fileName();
}

QString ordnerVon(const QString& pfad)
{
    const QString ordner = QFileInfo(pfad).canonicalFilePath();
    return ordner.isEmpty() ? QDir::cleanPath(QFileInfo(pfad).absoluteFilePath()) : ordner;
}

// Files of the program directly in Home besides those named after the history (the lock,
// the kept damaged copy, the temporary files of a rewrite).
const QStringList EigeneDateien = {u"Zahlen.dat"_s, u"Tipp.txt"_s, u"Test.rtf"_s, u"yippee.wav"_s,
                                   u"Gewinnquoten.csv"_s};
// Folders in Home whose files the program keeps or ships.
const QStringList EigeneOrdner = {u"land"_s, u"data"_s, u"Script"_s, u"Tipps"_s};

} // namespace

void TExportZiel::pruefen(const QString& ziel, const QString& historie, const QString& home,
                          const TMeldungen& meldungen)
{
    const QString gezeigt = QDir::toNativeSeparators(ziel);
    const QFileInfo info(ziel);
    // exists() follows links: a link to nothing would create a file wherever it points.
    if ((info.exists() && !info.isFile()) || (!info.exists() && info.isSymLink()))
        throw TFehler(meldungen.Meldung(160).arg(gezeigt));

    const QString wirklich = wirklicherPfad(ziel);
    const QString heim = ordnerVon(home);
    const QString name = QFileInfo(wirklich).fileName();
    const QString ordner = QFileInfo(wirklich).path();
    const QString historienName = QFileInfo(historie).fileName();
    const bool eigen = wirklich == wirklicherPfad(historie) ||
                       (ordner == heim && (EigeneDateien.contains(name) || name == historienName ||
                                           name.startsWith(historienName + u'.'))) ||
                       std::any_of(EigeneOrdner.cbegin(), EigeneOrdner.cend(),
                                   [&](const QString& o) { return wirklich.startsWith(heim + u'/' + o + u'/'); });
    if (eigen)
        throw TFehler(meldungen.Meldung(161).arg(gezeigt));
}
