#pragma once

#include "referenz/TTestPorts.h"

// The fakes of everything that would open a dialog or reach outside, for tests that run
// the program's own windows (they supply the window ports themselves).
inline TPorts ohneFenster(TTestPorts& f)
{
    TPorts p;
    p.dialoge = &f.dialoge;
    p.shell = &f.shell;
    p.klang = &f.klang;
    p.uhr = &f.uhr;
    p.http = &f.http;
    p.zahlenwahl = &f.zahlenwahl;
    p.ziehungsEingabe = &f.ziehungsEingabe;
    return p;
}
