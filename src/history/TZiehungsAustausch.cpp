#include "history/TZiehungsAustausch.h"

#include "evaluation/TScheinpruefung.h"
#include "history/TCsvAustausch.h"
#include "shell/TKern.h"

using namespace Qt::StringLiterals;

void TZiehungsAustausch::BitBtn20Click()
{
    const TDateiDialog dialog{m_kern.Meldung(65), m_kern.felder().Home, QString(), m_kern.Meldung(67), u"csv"_s};
    const auto pfad = m_kern.dialoge().dateiOeffnen(dialog);
    if (!pfad)
        return;
    const TImportBericht bericht = TCsvAustausch::importieren(*pfad, m_kern.historie().datei());
    m_kern.historie().verwerfen();
    m_kern.dialoge().meldung(TCsvAustausch::berichtText(bericht, m_kern.meldungen()), m_kern.Meldung(65));
    m_kern.pruefung().SpeedButton5Click();
}

void TZiehungsAustausch::BitBtn21Click()
{
    const TDateiDialog dialog{m_kern.Meldung(66), m_kern.felder().Home, u"ziehungen.csv"_s, m_kern.Meldung(67),
                              u"csv"_s};
    const auto pfad = m_kern.dialoge().dateiSpeichern(dialog);
    if (!pfad)
        return;
    const int anzahl = TCsvAustausch::exportieren(m_kern.historie().datei(), *pfad);
    m_kern.status().setPanel(1, m_kern.Meldung(78).arg(anzahl));
}
