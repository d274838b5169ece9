#include "evaluation/TQuotenImport.h"

#include "evaluation/TGewinnanzeige.h"
#include "evaluation/TGewinnquoten.h"
#include "evaluation/TScheinpruefung.h"
#include "kern/TKern.h"

using namespace Qt::StringLiterals;

void TQuotenImport::ImportQuoten1Click(TKern& kern)
{
    const TDateiDialog dialog{kern.Meldung(156), kern.felder().Home, QString(), kern.Meldung(67), u"csv"_s};
    const auto pfad = kern.dialoge().dateiOeffnen(dialog);
    if (!pfad)
        return;
    const TQuotenBericht bericht = TGewinnquoten::dateiImportieren(*pfad, kern.orte());
    kern.gewinne().vergessen();
    kern.dialoge().meldung(TGewinnquoten::berichtText(bericht, kern.meldungen()), kern.Meldung(156));
    // The sheet shows the amounts of the new table at once.
    kern.pruefung().Komplettcheck();
}
