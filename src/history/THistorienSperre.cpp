#include "history/THistorienSperre.h"

#include "base/TFehler.h"
#include "history/TZiehungsDatei.h"

THistorienSperre::THistorienSperre(THistorie& historie, const QString& grund) : m_historie(historie)
{
    m_historie.pruefen();
    m_historie.m_gesperrt = true;
    m_historie.m_sperrGrund = grund;
}

THistorienSperre::~THistorienSperre()
{
    m_historie.m_gesperrt = false;
    m_historie.m_sperrGrund.clear();
    m_historie.verwerfen();
}

const TZiehungsDatei& THistorienSperre::datei() const
{
    return m_historie.m_datei;
}
