#pragma once

#include "cli/TBefehl.h"

#include <QStringList>

#include <memory>
#include <vector>

class QCommandLineParser;

// The companion's command table and one run of it: parses the command line, sets up the
// core over Home with the options of the settings file, runs the command and prints its
// result as text or JSON. Exit status 0 on success, 1 on a data or file error, 2 on bad
// arguments; every failure leaves one line on stderr.
class TBefehle
{
public:
    TBefehle();
    ~TBefehle();

    // `argumente` as QCoreApplication::arguments() gives them, the program first.
    int ausfuehren(const QStringList& argumente);

    const TBefehl* finden(const QString& name) const;

private:
    int lauf(const QStringList& argumente);
    void einrichten(QCommandLineParser& parser, const TBefehl* befehl) const;
    QString uebersicht() const;

    std::vector<std::unique_ptr<TBefehl>> m_befehle;
};
