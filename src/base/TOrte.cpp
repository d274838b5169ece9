#include "base/TOrte.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace {

QString mitTrenner(QString ordner)
{
    ordner = QDir::fromNativeSeparators(ordner);
    if (!ordner.endsWith(u'/'))
        ordner += u'/';
    return ordner;
}

bool beschreibbar(const QString& ordner)
{
    // A real write test: permissions alone miss read-only mounts and ACLs.
    QTemporaryFile probe(ordner + u".eurovek-probe-XXXXXX"_s);
    return probe.open();
}

} // namespace

TOrte TOrte::bestimmen(const QString& programmOrdner)
{
    TOrte orte;
    orte.programmOrdner = mitTrenner(programmOrdner);
    // cmake --install puts the program in <prefix>/bin and its shipped files in <prefix>/share/eurovek.
    const QString installiert = mitTrenner(QDir::cleanPath(orte.programmOrdner + u"../share/eurovek"_s));
    const bool installiertDa = QFileInfo(installiert).isDir();
    // The portable layout carries its language files beside the program; without them next to
    // an installed data folder, the program was installed. Its bin folder may well be writable
    // (~/.local/bin, a staging prefix), yet it is no place for the player's files.
    const bool installierteAnlage = installiertDa && !QFileInfo(orte.programmOrdner + u"land"_s).isDir();
    orte.installiert = installierteAnlage;
    if (installierteAnlage) {
        orte.datenOrdner = {installiert, orte.programmOrdner};
    } else {
        orte.datenOrdner = {orte.programmOrdner};
        if (installiertDa)
            orte.datenOrdner.append(installiert);
    }

    if (!installierteAnlage && beschreibbar(orte.programmOrdner)) {
        orte.Home = orte.programmOrdner;
    } else {
        const QString benutzer = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(benutzer);
        orte.Home = mitTrenner(benutzer);
        orte.altesHome = orte.programmOrdner;
        for (const QString& ordner : QStandardPaths::standardLocations(QStandardPaths::AppDataLocation))
            if (mitTrenner(ordner) != orte.Home && !orte.datenOrdner.contains(mitTrenner(ordner)))
                orte.datenOrdner.append(mitTrenner(ordner));
    }
    return orte;
}

QString TOrte::mitgeliefert(const QString& relativ) const
{
    for (const QString& ordner : datenOrdner)
        if (QFileInfo::exists(ordner + relativ))
            return ordner + relativ;
    return (datenOrdner.isEmpty() ? programmOrdner : datenOrdner.first()) + relativ;
}
