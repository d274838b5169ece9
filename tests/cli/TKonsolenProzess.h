#pragma once

#include "base/TZiehung.h"
#include "referenz/TBauOrte.h"

#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <memory>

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
    // Starts with exactly these arguments and returns at once; the caller waits for the end.
    std::unique_ptr<QProcess> imHintergrund(const QStringList& argumente) const;
    // Runs with --home and --settings and kills the process with SIGKILL after `ms`
    // milliseconds; true when it was still running then.
    bool toetenNach(const QStringList& argumente, int ms) const;

    // From now on runs a copy of the companion in a folder of its own, with no shipped draws
    // beside it.
    void ohneMitgelieferte();

private:
    void vorbereiten(QProcess& prozess, const QStringList& argumente) const;

    QTemporaryDir m_ordner;
    QString m_programm = QStringLiteral(EUROVEK_BIN) + QStringLiteral("/eurovek-cli");
};
