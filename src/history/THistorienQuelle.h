#pragma once

#include "base/TFormFelder.h"
#include "history/TZiehungsDatei.h"

// The history file that the fields name (Home + ZahlenFile), held in memory between reads.
// Home or the file name may change at any time (a moved data folder, a test's own file), so
// the path is compared at every use instead of being fixed once.
class THistorienQuelle
{
public:
    THistorienQuelle(THistorie& historie, const TFormFelder& felder) : m_historie(historie), m_felder(felder) {}

    THistorie& historie()
    {
        // Asked for by every statistic and every calculation: the path is built once per use.
        const QString aktuell = pfad();
        if (m_historie.pfad() != aktuell)
            m_historie.setPfad(aktuell);
        return m_historie;
    }
    QString pfad() const { return m_felder.Home + m_felder.ZahlenFile; }

private:
    THistorie& m_historie;
    const TFormFelder& m_felder;
};
