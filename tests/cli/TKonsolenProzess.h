#pragma once

#include "history/TZiehung.h"

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

// What one run of the companion left.
struct TProzessErgebnis
{
    int status = -1;
    QByteArray aus;    // stdout
    QByteArray fehler; // stderr

    QString text() const { return QString::fromUtf8(aus); }
    QString fehlerText() const { return QString::fromUtf8(fehler); }
    QStringList zeilen() const;
    // stdout as one JSON object; a failure is recorded when it is none.
    QJsonObject json() const;
};

// The built companion, run as a process over a temporary Home and settings file. The
// user's folders point into the temporary folder too, so no run reads or writes the real ones.
class TKonsolenProzess
{
public:
    TKonsolenProzess();

    QString home() const { return m_ordner.path() + QStringLiteral("/home/"); }
    QString pfad(const QString& name) const { return m_ordner.path() + u'/' + name; }
    QString einstellungen() const { return pfad(QStringLiteral("EuroVek.reg")); }
    QString historienPfad() const { return home() + QStringLiteral("ZahlenEU.dat"); }

    // Writes the settings file: the program's key with these value lines ("\"UpDown8\"=dword:00000002").
    void einstellungenSchreiben(const QStringList& werte);
    void historieSchreiben(const QVector<TZiehung>& ziehungen);
    // Writes a text file beside Home and returns its path.
    QString dateiSchreiben(const QString& name, const QByteArray& inhalt);

    // Runs with --home and --settings of this folder added.
    TProzessErgebnis starten(const QStringList& argumente) const;
    // Runs with exactly these arguments.
    TProzessErgebnis startenOhneOrte(const QStringList& argumente) const;

private:
    QTemporaryDir m_ordner;
};
