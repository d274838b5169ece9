#include "evaluation/TQuotenImport.h"

#include "base/TMeldungen.h"
#include "evaluation/TGewinnanzeige.h"
#include "evaluation/TGewinnquoten.h"
#include "evaluation/TScheinpruefung.h"
#include "platform/IDialoge.h"

using namespace Qt::StringLiterals;

void TQuotenImport::ImportQuoten1Click(IDialoge& dialoge, const TOrte& orte, const QString& home,
                                       const TMeldungen& meldungen, TGewinnanzeige& gewinne, TScheinpruefung& pruefung)
{
    const TDateiDialog dialog{meldungen.Meldung(156), home, QString(), meldungen.Meldung(67), u"csv"_s};
    const auto pfad = dialoge.dateiOeffnen(dialog);
    if (!pfad)
        return;
    const TQuotenBericht bericht = TGewinnquoten::dateiImportieren(*pfad, orte);
    gewinne.vergessen();
    dialoge.meldung(TGewinnquoten::berichtText(bericht, meldungen), meldungen.Meldung(156));
    // The sheet shows the amounts of the new table at once.
    pruefung.Komplettcheck();
}
