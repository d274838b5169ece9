#pragma once

#include <QString>
#include <QStringList>

// Opening documents and web addresses with their associated programs, and starting
// other programs with an argument list (never through a shell string).
class IShell
{
public:
    virtual ~IShell() = default;
    virtual bool oeffnen(const QString& dokumentOderAdresse) = 0;
    virtual bool starten(const QString& programm, const QStringList& argumente) = 0;
};
