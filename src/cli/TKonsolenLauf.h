#pragma once

#include "cli/TKonsolenPorts.h"
#include "cli/TNurLeseSpeicher.h"
#include "kern/TKern.h"

#include <QDate>

// One run of the companion: the core over Home with the console's ports, its options
// restored from the settings file by the window's own start-up, which also creates the
// history from the shipped draws on the very first start. The store is never saved.
class TKonsolenLauf
{
public:
    // `einstellungenGenannt`: the file was named on the command line, so it must exist.
    TKonsolenLauf(const TOrte& orte, const QString& einstellungen, bool einstellungenGenannt);

    TKern& kern() { return m_kern; }
    TKonsolenPorts& ports() { return m_ports; }
    TKonsolenDialoge& dialoge() { return m_ports.dialoge; }

    // Throws TFehler when Home holds no history file (the first start could not take the
    // shipped draws). The core would create an empty one and carry on; a command that reads
    // draws has nothing to work on then.
    void historieNoetig();
    // Sets a date picker as the window's user would; a date it refuses is a bad argument.
    void datumSetzen(TDatumsfeld picker, const QDate& datum, const QString& option);

    // A note on stderr that does not change the outcome.
    static void warnen(const QString& text);

private:
    TKonsolenPorts m_ports;
    TNurLeseSpeicher m_speicher;
    TKern m_kern;
};
