/*
 * Seeds the shared random source from a number the user enters in a dialog that proposes a random
 * one. A text that gives no number seeds from the clock counter instead. Only an accepted number
 * is reported in status panel 1.
 */
#include "generator/TGlueckszahl.h"

#include "base/TMeldungen.h"
#include "base/TStatusLeiste.h"
#include "base/TZahlText.h"
#include "generator/TZufall.h"
#include "platform/IDialoge.h"
#include "platform/IUhr.h"
#include "platform/TPorts.h"

using namespace Qt::StringLiterals;

void TGlueckszahl::SpeedButton13Click()
{
    const QString vorschlag = QString::number(m_zufall.Random(99999));
    // Cancelling keeps the preset, so it seeds with the proposal.
    const QString antwort = gesetzt(m_ports.dialoge)
                                .eingabe(m_meldungen.Meldung(35), m_meldungen.Meldung(36), vorschlag)
                                .value_or(vorschlag);
    // A text that yields no number seeds from the clock counter and leaves status panel 1
    // unchanged.
    const std::optional<int> zahl = zahlAus(antwort);
    if (!zahl) {
        m_zufall.vonZaehler(gesetzt(m_ports.uhr).zaehler());
        return;
    }
    setzen(*zahl);
}

void TGlueckszahl::setzen(int glueckszahl)
{
    m_zufall.setzen(glueckszahl);
    m_status.setPanel(1,
                      m_meldungen.Meldung(37) + u' ' + QString::number(glueckszahl) + u' ' + m_meldungen.Meldung(38));
}
