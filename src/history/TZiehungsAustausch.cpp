#include "history/TZiehungsAustausch.h"

#include "evaluation/TScheinpruefung.h"
#include "history/TAktualisierung.h"
#include "history/TCsvAustausch.h"
#include "kern/TKern.h"
#include "platform/TSanduhr.h"

using namespace Qt::StringLiterals;

void TZiehungsAustausch::BitBtn20Click()
{
    const TDateiDialog dialog{m_kern.Meldung(65), m_kern.felder().Home, QString(), m_kern.Meldung(67), u"csv"_s};
    const auto pfad = m_kern.dialoge().dateiOeffnen(dialog);
    if (!pfad)
        return;
    berichten(TCsvAustausch::importieren(*pfad, m_kern.historie()));
}

void TZiehungsAustausch::ImportAdresse1Click()
{
    TFormFelder& f = m_kern.felder();
    const auto eingabe = m_kern.dialoge().eingabe(m_kern.Meldung(65), m_kern.Meldung(135), f.ImportAdresse);
    if (!eingabe || eingabe->trimmed().isEmpty())
        return;
    // Kept even when the fetch fails: a mistyped address is corrected, not typed again.
    f.ImportAdresse = eingabe->trimmed();
    THttpAnfrage anfrage = TAktualisierung::anfrageUeberProxy(m_kern.optionen(), m_kern.meldungen());
    anfrage.adresse = f.ImportAdresse;
    m_kern.historie().datei(); // refused while the update holds it, before anything is fetched
    TImportBericht bericht;
    {
        TSanduhr sanduhr(m_kern.ereignisse());
        bericht = TCsvAustausch::adresseImportieren(m_kern.http(), anfrage, m_kern.historie(), m_kern.meldungen());
    }
    berichten(bericht);
}

void TZiehungsAustausch::berichten(const TImportBericht& bericht)
{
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
    const int anzahl = TCsvAustausch::exportieren(m_kern.historie(), *pfad, m_kern.felder().Home);
    m_kern.status().setPanel(1, m_kern.Meldung(78).arg(anzahl));
}
