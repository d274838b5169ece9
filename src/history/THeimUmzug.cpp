#include "history/THeimUmzug.h"

#include "history/TZiehungsDatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

const QString THeimUmzug::AltDatei = u"Zahlen.dat"_s;
const QString THeimUmzug::EigeneQuoten = u"Gewinnquoten.csv"_s;

namespace {

// exists() follows links: a dangling link in Home counts as something there, too.
bool belegt(const QString& pfad)
{
    const QFileInfo info(pfad);
    return info.exists() || info.isSymLink();
}

} // namespace

TUmzug THeimUmzug::uebernehmen(const QString& alt, const QString& home, const QString& historienName, bool installiert)
{
    TUmzug umzug;
    if (alt.isEmpty() || QFileInfo(alt).canonicalFilePath() == QFileInfo(home).canonicalFilePath())
        return umzug;
    if (belegt(home + historienName) || belegt(home + AltDatei))
        return umzug;

    const QDir ordner(alt);
    QStringList historien;
    for (const QString& name : {historienName, AltDatei})
        if (QFileInfo(alt + name).isFile() && (!installiert || QFileInfo(alt + name).size() > 0))
            historien.append(name);
    const QStringList tipps = ordner.entryList({u"*.zlt"_s}, QDir::Files, QDir::Name);
    if (historien.isEmpty() && (installiert || tipps.isEmpty()))
        return umzug;

    QStringList dateien = historien + ordner.entryList({u"*.zlt"_s, u"*.zlw"_s}, QDir::Files, QDir::Name);
    if (QFileInfo(alt + EigeneQuoten).isFile())
        dateien.append(EigeneQuoten);
    for (const QString& name : dateien) {
        const QString nach = home + name;
        if (belegt(nach))
            continue;
        // QFile::copy writes a temporary file and renames it without replacing what is there:
        // a crash leaves no half history, and a file that appeared meanwhile stays.
        QFile quelle(alt + name);
        if (!quelle.copy(nach)) {
            // Named by the player's file; Qt's text says whether reading or writing failed.
            umzug.fehler.append(TZiehungsDatei::fehlerText(alt + name, quelle.errorString()));
            umzug.historieFehlt = umzug.historieFehlt || historien.contains(name);
            continue;
        }
        // The copy keeps the mode of a read-only original; in Home the player's files are written.
        QFile::setPermissions(nach, QFile::permissions(nach) | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        umzug.kopiert.append(name);
    }
    return umzug;
}
