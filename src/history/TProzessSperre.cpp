#include "history/TProzessSperre.h"

#include "base/TFehler.h"
#include "base/TMeldungen.h"
#include "history/TZiehungsDatei.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The locks this process holds, by lock file, with how deep each is held.
struct TGehalten
{
    std::unique_ptr<QLockFile> datei;
    int tiefe = 0;
};

QMutex& registerSchutz()
{
    static QMutex schutz;
    return schutz;
}

std::map<QString, TGehalten>& gehalteneSperren()
{
    static std::map<QString, TGehalten> tabelle;
    return tabelle;
}

QString halter(const QLockFile& datei)
{
    qint64 pid = 0;
    QString rechner;
    QString programm;
    if (!datei.getLockInfo(&pid, &rechner, &programm))
        return u"?"_s;
    return (programm.isEmpty() ? u"?"_s : programm) + u", PID "_s + QString::number(pid);
}

// Older than any lock file that is still being written: Qt writes the holder into the file
// right after making it.
constexpr qint64 UnlesbarNach = 1000;

bool unlesbarUndAlt(const QLockFile& datei, const QString& pfad)
{
    qint64 pid = 0;
    QString rechner;
    QString programm;
    if (datei.getLockInfo(&pid, &rechner, &programm))
        return false;
    const QFileInfo info(pfad);
    return info.exists() && info.lastModified().msecsTo(QDateTime::currentDateTime()) > UnlesbarNach;
}

} // namespace

QString TProzessSperre::sperrPfad(const QString& historienPfad)
{
    return historienPfad + u".lock"_s;
}

TProzessSperre::TProzessSperre(const THistorie& historie)
    : TProzessSperre(historie.pfad(), historie.meldungen(), historie.wartezeit())
{}

TProzessSperre::TProzessSperre(const QString& historienPfad, const TMeldungen& meldungen, int wartezeit)
    : m_pfad(sperrPfad(historienPfad))
{
    QMutexLocker schutz(&registerSchutz());
    TGehalten& eintrag = gehalteneSperren()[m_pfad];
    if (eintrag.tiefe > 0) {
        ++eintrag.tiefe;
        m_gehalten = true;
        return;
    }
    auto datei = std::make_unique<QLockFile>(m_pfad);
    // Only a holder that is gone makes a lock stale, never its age: a holder on a slow disk
    // or a stopped process still holds it.
    datei->setStaleLockTime(0);
    // A lock file without a holder in it (its maker killed between making and writing it)
    // would block for ever, as Qt only takes over locks whose holder it can name and finds
    // gone. Qt removes it only when no living process holds the file's own lock.
    const auto ohneHalterUebernehmen = [&] {
        if (datei->error() != QLockFile::LockFailedError || !unlesbarUndAlt(*datei, m_pfad))
            return false;
        datei->removeStaleLockFile();
        return datei->tryLock(0);
    };
    bool frei = datei->tryLock(0) || ohneHalterUebernehmen() || datei->tryLock(wartezeit) || ohneHalterUebernehmen();
    if (frei) {
        eintrag.datei = std::move(datei);
        eintrag.tiefe = 1;
        m_gehalten = true;
        return;
    }
    const QLockFile::LockError fehler = datei->error();
    gehalteneSperren().erase(m_pfad);
    if (fehler == QLockFile::LockFailedError)
        throw TFehler(meldungen.Meldung(162).arg(halter(*datei)));
    // No lock file can be made here (a read-only folder): nobody writes here through the
    // program, and a write of this operation fails with the system's own text.
}

TProzessSperre::~TProzessSperre()
{
    if (!m_gehalten)
        return;
    QMutexLocker schutz(&registerSchutz());
    auto it = gehalteneSperren().find(m_pfad);
    if (it == gehalteneSperren().end())
        return;
    if (--it->second.tiefe == 0) {
        it->second.datei->unlock();
        gehalteneSperren().erase(it);
    }
}
