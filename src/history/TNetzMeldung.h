#pragma once

#include "platform/IHttp.h"

#include <QString>

class TMeldungen;

// The player's text of a failed request: what happened (a time-out, too many redirects, a
// redirect that is not followed, a refused certificate, a reply too large) where the status
// line alone would hide it; otherwise the status line or the system's text.
class TNetzMeldung
{
public:
    static QString text(const THttpAntwort& antwort, const TMeldungen& meldungen);
};
