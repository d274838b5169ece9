#pragma once

#include "platform/IShell.h"

// Opens and starts nothing: a run on the command line (perhaps a scheduled job) must not
// bring up a viewer or a browser. What the core asked to open is kept instead.
class TKonsolenShell : public IShell
{
public:
    const QStringList& geoeffnet() const { return m_geoeffnet; }

    bool oeffnen(const QString& dokumentOderAdresse) override
    {
        m_geoeffnet.append(dokumentOderAdresse);
        return true;
    }
    bool starten(const QString&, const QStringList&) override { return false; }

private:
    QStringList m_geoeffnet;
};
