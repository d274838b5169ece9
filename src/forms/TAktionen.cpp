#include "forms/TAktionen.h"

#include "evaluation/TAnalyse.h"
#include "evaluation/TQuotenImport.h"
#include "evaluation/TScheinpruefung.h"
#include "evaluation/TSuche.h"
#include "forms/TBerechnungSeite.h"
#include "forms/TBinder.h"
#include "forms/TTippSeite.h"
#include "generator/TBerechnung.h"
#include "generator/TGlueckszahl.h"
#include "history/TAktualisierung.h"
#include "history/TZiehungsAustausch.h"
#include "history/TZiehungsNavigation.h"
#include "kern/TKern.h"
#include "output/TAutomat.h"
#include "output/TTippListe.h"
#include "output/TWarenkorb.h"
#include "output/TWeblinks.h"
#include "sheet/TReihenEdit.h"
#include "sheet/TTippDateien.h"
#include "shell/TSprachen.h"
#include "stats/TStatistiken.h"

#include <QLabel>
#include <QStringList>
#include <QWidget>

using namespace Qt::StringLiterals;

QStringList TAktionen::verbinden(QWidget* form1, TKern& kern)
{
    QStringList fehlend;
    // Every action runs inside ausfuehren, so a failure is shown and ends only that action.
    auto an = [&](const QString& name, auto operation) {
        if (!beiKlick(form1, name, [&kern, operation] { kern.ausfuehren([&kern, operation] { operation(kern); }); }))
            fehlend.append(name);
    };

    // The current draw and the history.
    for (const QString& name : {u"BitBtn1"_s, u"SpeedButton10"_s, u"Aktualisieren1"_s})
        an(name, [](TKern& k) { k.aktualisierung().TippWerkClick(); });
    an(u"SpeedButton8"_s, [](TKern& k) { k.aktualisierung().SpeedButton8Click(); });
    an(u"SpeedButton5"_s, [](TKern& k) { k.pruefung().SpeedButton5Click(); });
    an(u"SpeedButton6"_s, [](TKern& k) { k.navigation().SpeedButton6Click(); });
    an(u"SpeedButton7"_s, [](TKern& k) { k.navigation().SpeedButton7Click(); });
    an(u"BitBtn8"_s, [](TKern& k) { k.navigation().BitBtn8Click(); });
    an(u"BitBtn6"_s, [](TKern& k) { k.navigation().BitBtn4Click(); });
    // The import button opens its menu; its items do the work.
    an(u"ImportDatei1"_s, [](TKern& k) { k.austausch().BitBtn20Click(); });
    an(u"ImportAdresse1"_s, [](TKern& k) { k.austausch().ImportAdresse1Click(); });
    an(u"ImportQuoten1"_s, [](TKern& k) {
        TQuotenImport::ImportQuoten1Click(k.dialoge(), k.orte(), k.felder().Home, k.meldungen(), k.gewinne(),
                                          k.pruefung());
    });
    an(u"BitBtn21"_s, [](TKern& k) { k.austausch().BitBtn21Click(); });

    // The tip sheet.
    for (int r = 1; r <= TTippSchein::Reihen; ++r)
        an(TTippSchein::editKnopfName(r), [r](TKern& k) { k.reihenEdit().TippEditClick(r); });
    an(u"SpeedButton15"_s, [](TKern& k) { k.tippDateien().SpeedButton15Click(); });
    an(u"SpeedButton16"_s, [](TKern& k) { k.tippDateien().SpeedButton16Click(); });
    an(u"SpeedButton13"_s, [](TKern& k) { k.glueckszahl().SpeedButton13Click(); });
    an(u"BitBtn7"_s, [](TKern& k) { k.tippListe().BitBtn7Click(); });

    // The search of the history and the analyses with their stop button.
    an(u"SpeedButton4"_s, [](TKern& k) { k.suche().SpeedButton4Click(); });
    an(u"BitBtn9"_s, [](TKern& k) { k.analyse().BitBtn9Click(); });
    an(u"BitBtn19"_s, [](TKern& k) { k.analyse().BitBtn19Click(); });
    an(u"SpeedButton27"_s, [](TKern& k) { k.analyse().SpeedButton27Click(); });

    // The calculation.
    for (const QString& name : {u"BitBtn4"_s, u"Berechnen1"_s})
        an(name, [](TKern& k) { k.berechnung().Label28Click(); });

    // The hand-overs and the web links.
    for (const QString& name : {u"Warenkorb"_s, u"Abgeben1"_s})
        an(name, [](TKern& k) { k.warenkorb().WarenkorbClick(); });
    an(u"OnlineTipp"_s, [](TKern& k) { k.automat().OnlineTippClick(); });
    for (const TWeblink& link : TWeblinks::links()) {
        auto* label = form1->findChild<QLabel*>(link.name);
        an(link.name, [label](TKern& k) { k.weblinks().Label52Click(label ? label->text() : QString()); });
    }
    for (const QString& name : {u"Label43"_s, u"Label44"_s})
        an(name, [](TKern& k) { k.weblinks().Label43Click(); });

    // The statistics, from the chart tool bar, the database page and the option pages.
    an(u"SpeedButton2"_s, [](TKern& k) { k.statistik().SpeedButton2Click(); });
    an(u"SpeedButton9"_s, [](TKern& k) { k.statistik().SpeedButton9Click(); });
    an(u"SpeedButton1"_s, [](TKern& k) { k.statistik().Button2Click(); });
    an(u"SpeedButton3"_s, [](TKern& k) { k.statistik().Button3Click(); });
    an(u"SpeedButton12"_s, [](TKern& k) { k.statistik().Button4Click(); });
    an(u"SpeedButton19"_s, [](TKern& k) { k.statistik().Button5Click(); });
    an(u"SpeedButton20"_s, [](TKern& k) { k.statistik().SuperseltenClick(); });
    an(u"SpeedButton21"_s, [](TKern& k) { k.statistik().Button8Click(); });
    an(u"Button2"_s, [](TKern& k) { k.statistik().Button2Click(); });
    an(u"Button3"_s, [](TKern& k) { k.statistik().Button3Click(); });
    an(u"Button4"_s, [](TKern& k) { k.statistik().Button4Click(); });
    an(u"Button5"_s, [](TKern& k) { k.statistik().Button5Click(); });
    an(u"Button8"_s, [](TKern& k) { k.statistik().Button8Click(); });
    an(u"Button6"_s, [](TKern& k) { k.statistik().Button6Click(); });
    an(u"SpeedButton26"_s, [](TKern& k) { k.statistik().SpeedButton26Click(); });
    an(u"SpeedButton22"_s, [](TKern& k) { k.statistik().Button5Click(); });
    an(u"SpeedButton23"_s, [](TKern& k) { k.statistik().Label89Click(); });
    an(u"SpeedButton24"_s, [](TKern& k) { k.statistik().Label91Click(); });
    an(u"SpeedButton25"_s, [](TKern& k) { k.statistik().Label90Click(); });
    an(u"Label88"_s, [](TKern& k) { k.statistik().Label88Click(); });
    an(u"Label89"_s, [](TKern& k) { k.statistik().Label89Click(); });
    an(u"Label90"_s, [](TKern& k) { k.statistik().Label90Click(); });
    an(u"Label91"_s, [](TKern& k) { k.statistik().Label91Click(); });
    an(u"Superselten"_s, [](TKern& k) { k.statistik().SuperseltenClick(); });
    an(u"SpeedButton18"_s, [](TKern& k) { k.statistik().SuperseltenClick(); });
    an(u"SuperAus"_s, [](TKern& k) { k.statistik().SuperAusClick(); });
    an(u"SpeedButton17"_s, [](TKern& k) { k.statistik().SuperAusClick(); });

    // The language menu: each item runs its language's handler.
    for (const TSprachen::TSprache& s : TSprachen::tabelle())
        an(s.menuePunkt, [handler = s.handler](TKern& k) { (k.sprachen().*handler)(); });

    // Leaving a cell checks the sheet; a new run budget takes effect at once.
    if (auto* seite = form1->findChild<TTippSeite*>())
        QObject::connect(seite, &TTippSeite::Edit1Exit, form1,
                         [&kern](const QString&, int r, int spalte, int offeneReihe, const QString& vorher) {
                             kern.ausfuehren([&kern, r, spalte, offeneReihe, vorher] {
                                 kern.pruefung().zelleVerlassen(r, spalte, vorher);
                                 kern.pruefung().Edit1Exit(offeneReihe);
                             });
                         });
    else
        fehlend.append(u"TabSheet1"_s);
    if (auto* seite = form1->findChild<TBerechnungSeite*>())
        QObject::connect(seite, &TBerechnungSeite::UpDown7Changing, form1, [&kern] { kern.UpDown7Changing(); });
    else
        fehlend.append(u"TabSheet3"_s);
    return fehlend;
}
