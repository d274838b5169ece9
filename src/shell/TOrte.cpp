#include "shell/TOrte.h"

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
    orte.datenOrdner.append(orte.programmOrdner);
    if (beschreibbar(orte.programmOrdner)) {
        orte.Home = orte.programmOrdner;
    } else {
        const QString benutzer = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(benutzer);
        orte.Home = mitTrenner(benutzer);
        for (const QString& ordner : QStandardPaths::standardLocations(QStandardPaths::AppDataLocation))
            if (mitTrenner(ordner) != orte.Home)
                orte.datenOrdner.append(mitTrenner(ordner));
    }
    return orte;
}

QString TOrte::mitgeliefert(const QString& relativ) const
{
    for (const QString& ordner : datenOrdner)
        if (QFileInfo::exists(ordner + relativ))
            return ordner + relativ;
    return programmOrdner + relativ;
}
