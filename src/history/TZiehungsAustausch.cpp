#include "history/TZiehungsAustausch.h"

#include "base/TFehler.h"
#include "base/TFormFelder.h"
#include "base/TMeldungen.h"
#include "base/TStatusLeiste.h"
#include "evaluation/TScheinpruefung.h"
#include "generator/TOptionen.h"
#include "history/TAktualisierung.h"
#include "history/TCsvAustausch.h"
#include "history/THistorienQuelle.h"
#include "platform/IDialoge.h"
#include "platform/IHttp.h"
#include "platform/TPorts.h"
#include "platform/TSanduhr.h"

using namespace Qt::StringLiterals;

void TZiehungsAustausch::BitBtn20Click()
{
    const TDateiDialog dialog{m_meldungen.Meldung(65), m_felder.Home, QString(), m_meldungen.Meldung(67), u"csv"_s};
    const auto pfad = gesetzt(m_ports.dialoge).dateiOeffnen(dialog);
    if (!pfad)
        return;
    berichten(TCsvAustausch::importieren(*pfad, m_quelle.historie()));
}

void TZiehungsAustausch::ImportAdresse1Click()
{
    TFormFelder& f = m_felder;
    const auto eingabe =
        gesetzt(m_ports.dialoge).eingabe(m_meldungen.Meldung(65), m_meldungen.Meldung(135), f.ImportAdresse);
    if (!eingabe || eingabe->trimmed().isEmpty())
        return;
    // Kept even when the fetch fails: a mistyped address is corrected, not typed again.
    f.ImportAdresse = eingabe->trimmed();
    THttpAnfrage anfrage = TAktualisierung::anfrageUeberProxy(m_optionen, m_meldungen);
    anfrage.adresse = f.ImportAdresse;
    m_quelle.historie().datei(); // refused while the update holds it, before anything is fetched
    TImportBericht bericht;
    {
        TSanduhr sanduhr(gesetzt(m_ports.ereignisse));
        bericht = TCsvAustausch::adresseImportieren(gesetzt(m_ports.http), anfrage, m_quelle.historie(), m_meldungen);
    }
    berichten(bericht);
}

void TZiehungsAustausch::berichten(const TImportBericht& bericht)
{
    m_quelle.historie().verwerfen();
    gesetzt(m_ports.dialoge).meldung(TCsvAustausch::berichtText(bericht, m_meldungen), m_meldungen.Meldung(65));
    m_pruefung.SpeedButton5Click();
}

void TZiehungsAustausch::BitBtn21Click()
{
    const TDateiDialog dialog{m_meldungen.Meldung(66), m_felder.Home, u"ziehungen.csv"_s, m_meldungen.Meldung(67),
                              u"csv"_s};
    const auto pfad = gesetzt(m_ports.dialoge).dateiSpeichern(dialog);
    if (!pfad)
        return;
    const int anzahl = TCsvAustausch::exportieren(m_quelle.historie(), *pfad, m_felder.Home);
    m_status.setPanel(1, m_meldungen.Meldung(78).arg(anzahl));
}
