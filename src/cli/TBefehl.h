#pragma once

#include <QCommandLineOption>
#include <QJsonObject>
#include <QList>
#include <QStringList>

class TArgumente;
class TKonsolenLauf;

// What a command found. `fehlgeschlagen` ends the run with exit status 1 after the result
// is printed (an update that stored part of the draws); `fehler` is the line for stderr,
// empty when the core has already said it there.
struct TErgebnis
{
    TErgebnis(QJsonObject d) : daten(std::move(d)) {}

    QJsonObject daten;
    bool fehlgeschlagen = false;
    // Ran without error but did nothing (exit status 3): a script must not take it for a result.
    bool nichtsGetan = false;
    QString fehler;
};

// One subcommand of the companion: its name, how it is called, its own options, and how
// it drives the core. The result is one JSON object; the text output is made from it, so
// both say the same.
class TBefehl
{
public:
    virtual ~TBefehl() = default;

    virtual QString name() const = 0;
    // The call as the help lists it, without the program's name.
    virtual QString aufruf() const = 0;
    virtual QString beschreibung() const = 0;
    virtual QList<QCommandLineOption> optionen() const { return {}; }

    // Reads the arguments, sets the options in the core and runs its operation. Throws
    // TArgumentFehler for bad arguments (before touching any file) and TFehler for a data
    // or file error.
    virtual TErgebnis ausfuehren(TKonsolenLauf& lauf, const TArgumente& argumente) const = 0;
    virtual QStringList alsText(const QJsonObject& daten) const = 0;
};
