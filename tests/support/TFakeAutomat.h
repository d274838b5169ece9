#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A stand-in for the web automat: a shell script in the given folder, named like the
// automat's executable, that records every argument it gets and copies the filled click
// script and the tip file named in its "DATEI" line into the folder "aufruf" beside it.
class TFakeAutomat
{
public:
    explicit TFakeAutomat(const QString& ordner);

    const QString& programm() const { return m_programm; }
    // Waits (running the event loop) until the automat has run; false on time-out.
    bool warten(int ms) const;
    QStringList argumente() const;
    QByteArray skript() const;
    QByteArray tipps() const;

private:
    QByteArray datei(const QString& name) const;

    QString m_programm;
    QString m_aufruf;
};
