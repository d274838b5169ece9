#pragma once

class TScriptWahl;

// The modal choice of the click script and its four parameters; the values live in the
// core's TScriptWahl, which the dialog edits. True when it was closed with OK.
class IScriptDialog
{
public:
    virtual ~IScriptDialog() = default;
    virtual bool zeigen(TScriptWahl& wahl) = 0;
};
