#include "generator/TGlueckszahl.h"

#include "base/TZahlText.h"
#include "kern/TKern.h"

using namespace Qt::StringLiterals;

void TGlueckszahl::SpeedButton13Click()
{
    const QString vorschlag = QString::number(m_kern.zufall().Random(99999));
    // Cancelling keeps the preset, so it seeds with the proposal.
    const QString antwort =
        m_kern.dialoge().eingabe(m_kern.Meldung(35), m_kern.Meldung(36), vorschlag).value_or(vorschlag);
    const std::optional<int> zahl = zahlAus(antwort);
    if (!zahl) {
        m_kern.zufallVonUhr();
        return;
    }
    setzen(*zahl);
}

void TGlueckszahl::setzen(int glueckszahl)
{
    m_kern.zufall().setzen(glueckszahl);
    m_kern.status().setPanel(1, m_kern.Meldung(37) + u' ' + QString::number(glueckszahl) + u' ' + m_kern.Meldung(38));
}
