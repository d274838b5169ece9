#pragma once

#include "cli/TKonsolenDialoge.h"
#include "cli/TKonsolenHttp.h"
#include "cli/TKonsolenShell.h"
#include "cli/TOhneFenster.h"
#include "platform/TPorts.h"
#include "platform/TSystemUhr.h"

// Every port of the core for a run on the command line: answering dialogs, a shell that
// opens nothing, the real clock and the real HTTP client, and silence for the rest.
class TKonsolenPorts
{
public:
    TKonsolenDialoge dialoge;
    TKonsolenShell shell;
    TOhneFenster ohneFenster;
    TSystemUhr uhr;
    TKonsolenHttp http;

    TPorts ports()
    {
        TPorts p;
        p.dialoge = &dialoge;
        p.shell = &shell;
        p.klang = &ohneFenster;
        p.ereignisse = &ohneFenster;
        p.uhr = &uhr;
        p.http = &http;
        p.zahlenwahl = &ohneFenster;
        p.ziehungsEingabe = &ohneFenster;
        p.hauptfenster = &ohneFenster;
        p.geheimnisse = &ohneFenster;
        p.scriptDialog = &ohneFenster;
        return p;
    }
};
