#pragma once

#include "platform/IHttp.h"
#include "platform/TQtHttp.h"

#include <QList>

#include <algorithm>

// The real HTTP client, counting the requests and failures so that a scheduled update can
// tell "nothing new" from "the service could not be reached", and keeping one failure of
// each kind, so that a cause hidden by a working fallback (a refused certificate) is told.
class TKonsolenHttp : public IHttp
{
public:
    struct TFehlschlag
    {
        THttpAntwort antwort;
        int anzahl = 0;
    };

    int anfragen() const { return m_anfragen; }
    int fehlschlaege() const { return m_fehlschlaege; }
    const QList<TFehlschlag>& fehlschlagArten() const { return m_arten; }
    const THttpAntwort& letzterFehlschlag() const { return m_letzter; }

    THttpAntwort holen(const THttpAnfrage& anfrage) override
    {
        THttpAntwort antwort = m_http.holen(anfrage);
        ++m_anfragen;
        if (antwort.fehler) {
            ++m_fehlschlaege;
            m_letzter = antwort;
            auto gleich = [&antwort](const TFehlschlag& f) {
                return f.antwort.ursache == antwort.ursache && f.antwort.detail == antwort.detail &&
                       f.antwort.statusZeile == antwort.statusZeile;
            };
            auto it = std::find_if(m_arten.begin(), m_arten.end(), gleich);
            if (it == m_arten.end())
                it = m_arten.insert(m_arten.end(), TFehlschlag{antwort, 0});
            ++it->anzahl;
        }
        return antwort;
    }
    void abbrechen() override { m_http.abbrechen(); }

private:
    TQtHttp m_http;
    int m_anfragen = 0;
    int m_fehlschlaege = 0;
    THttpAntwort m_letzter;
    QList<TFehlschlag> m_arten;
};
