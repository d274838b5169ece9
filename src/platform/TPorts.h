#pragma once

#include <QtGlobal>

class IDialoge;
class IShell;
class IKlang;
class IEreignisse;
class IUhr;
class IHttp;
class IZahlenwahlDialog;
class IZiehungsEingabe;
class IHauptfenster;
class IGeheimnisse;
class IScriptDialog;
class IKomponenten;

// Everything outside the core, as one set: the windows fill it with Qt implementations,
// tests with scripted fakes. Every port must be set before an operation runs.
struct TPorts
{
    IDialoge* dialoge = nullptr;
    IShell* shell = nullptr;
    IKlang* klang = nullptr;
    IEreignisse* ereignisse = nullptr;
    IUhr* uhr = nullptr;
    IHttp* http = nullptr;
    IZahlenwahlDialog* zahlenwahl = nullptr;
    IZiehungsEingabe* ziehungsEingabe = nullptr;
    IHauptfenster* hauptfenster = nullptr;
    IGeheimnisse* geheimnisse = nullptr;
    IScriptDialog* scriptDialog = nullptr;
    IKomponenten* komponenten = nullptr;
};

// A port (or the settings store) an operation uses; each is set before an operation runs.
template <typename T>
T& gesetzt(T* zeiger)
{
    Q_ASSERT_X(zeiger, "gesetzt", "port not set");
    return *zeiger;
}
