#include "TFuzzKern.h"

#include "evaluation/TScheinpruefung.h"
#include "generator/TBerechnung.h"
#include "history/TCsvAustausch.h"
#include "history/TZiehungsDatei.h"
#include "history/TZiehungsNavigation.h"
#include "stats/TStatistiken.h"

#include <QFile>

using namespace Qt::StringLiterals;

// A damaged history file, current or legacy layout, read by everything that reads the
// history: statistics, browsing, the sheet check, a short calculation and the CSV export.
// Nothing may crash, hang or read out of range, whatever the records hold.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    TTestKern& tk = fuzzKern();
    TKern& k = tk.kern();
    if (groesse == 0)
        return 0;
    const bool alt = daten[0] & 1;
    const QByteArray inhalt = fuzzBytes(daten + 1, groesse - 1);

    const QString pfad = k.zahlenPfad();
    QFile::remove(pfad);
    if (alt) {
        const QString altPfad = tk.home() + u"Zahlen.dat"_s;
        fuzzDatei(altPfad, inhalt);
        FUZZ_PRUEFEN(TZiehungsDatei::altKonvertieren(pfad, altPfad));
        FUZZ_PRUEFEN(QFile(pfad).size() == inhalt.size() / TZiehung::AltGroesse * TZiehung::Groesse);
        QFile::remove(altPfad);
    } else {
        fuzzDatei(pfad, inhalt);
    }
    k.historie().verwerfen();
    FUZZ_PRUEFEN(TZiehungsDatei(pfad).lesen().size() == QFile(pfad).size() / TZiehung::Groesse);

    TStatistiken& s = k.statistik();
    for (auto statistik : {&TStatistiken::SpeedButton2Click, &TStatistiken::SpeedButton9Click,
                           &TStatistiken::Button2Click, &TStatistiken::Button3Click, &TStatistiken::Button4Click,
                           &TStatistiken::Button5Click, &TStatistiken::SpeedButton3Click, &TStatistiken::Button8Click})
        k.ausfuehren([&] { (s.*statistik)(); });

    k.ausfuehren([&] { k.pruefung().SpeedButton5Click(); });
    k.ausfuehren([&] { k.navigation().SpeedButton6Click(); });
    k.ausfuehren([&] { k.navigation().SpeedButton7Click(); });

    TTippSchein& schein = k.schein();
    const int reihe[7] = {3, 8, 21, 34, 47, 2, 11};
    for (int spalte = 0; spalte < 7; ++spalte)
        schein.setZelle(1, spalte, QString::number(reihe[spalte]));
    k.ausfuehren([&] { k.pruefung().Komplettcheck(); });

    // A budget of a few hundred attempts keeps a run short and still passes every test of a row.
    TOptionen& o = k.optionen();
    o.setUpDown(7, 1);
    k.UpDown7Changing();
    o.setUpDown(8, 2);
    k.ausfuehren([&] { k.berechnung().Label28Click(); });

    k.ausfuehren([&] { TCsvAustausch::exportText(TZiehungsDatei(pfad).lesen()); });
    return 0;
}
