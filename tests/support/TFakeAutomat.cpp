#include "support/TFakeAutomat.h"

#include "output/TAutomat.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Skript = "#!/bin/sh\n"
                          "aus=\"$(dirname \"$0\")/aufruf\"\n"
                          "mkdir -p \"$aus\"\n"
                          ": > \"$aus/argumente\"\n"
                          "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$aus/argumente\"; done\n"
                          "cp \"$2\" \"$aus/skript.zks\"\n"
                          "tipps=$(sed -n 's/^DATEI //p' \"$2\" | tr -d '\\r')\n"
                          "[ -n \"$tipps\" ] && cp \"$tipps\" \"$aus/tipps.zlt\"\n"
                          "touch \"$aus/fertig\"\n";

} // namespace

TFakeAutomat::TFakeAutomat(const QString& ordner)
    : m_programm(ordner + u'/' + TAutomat::Programm), m_aufruf(ordner + u"/aufruf/"_s)
{
    QDir().mkpath(ordner);
    QFile f(m_programm);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(Skript);
        f.close();
    }
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool TFakeAutomat::warten(int ms) const
{
    QDeadlineTimer frist(ms);
    while (!QFile::exists(m_aufruf + u"fertig"_s) && !frist.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return QFile::exists(m_aufruf + u"fertig"_s);
}

QByteArray TFakeAutomat::datei(const QString& name) const
{
    QFile f(m_aufruf + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList TFakeAutomat::argumente() const
{
    QStringList liste = QString::fromUtf8(datei(u"argumente"_s)).split(u'\n');
    if (!liste.isEmpty() && liste.constLast().isEmpty())
        liste.removeLast();
    return liste;
}

QByteArray TFakeAutomat::skript() const
{
    return datei(u"skript.zks"_s);
}

QByteArray TFakeAutomat::tipps() const
{
    return datei(u"tipps.zlt"_s);
}
