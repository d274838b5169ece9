#pragma once

#include "platform/IHttp.h"
#include "platform/TQtHttp.h"

// The real HTTP client, counting the requests and failures so that a scheduled update can
// tell "nothing new" from "the service could not be reached".
class TKonsolenHttp : public IHttp
{
public:
    int anfragen() const { return m_anfragen; }
    int fehlschlaege() const { return m_fehlschlaege; }
    const QString& letzterFehler() const { return m_letzterFehler; }

    THttpAntwort holen(const THttpAnfrage& anfrage) override
    {
        THttpAntwort antwort = m_http.holen(anfrage);
        ++m_anfragen;
        if (antwort.fehler) {
            ++m_fehlschlaege;
            m_letzterFehler = antwort.statusZeile;
        }
        return antwort;
    }

private:
    TQtHttp m_http;
    int m_anfragen = 0;
    int m_fehlschlaege = 0;
    QString m_letzterFehler;
};
