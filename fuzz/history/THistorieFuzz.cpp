#include "TFuzzKern.h"

#include "base/TDatum.h"
#include "evaluation/TScheinpruefung.h"
#include "generator/TBerechnung.h"
#include "generator/TSpielregeln.h"
#include "history/TCsvAustausch.h"
#include "history/TReparatur.h"
#include "history/TSchadensPruefung.h"
#include "history/TZiehungsDatei.h"
#include "history/TZiehungsNavigation.h"
#include "stats/TStatistiken.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// A damaged history file, current or legacy layout, read by everything that reads the
// history: statistics, browsing, the sheet check, a short calculation and the CSV export.
// Nothing may crash, hang or read out of range, whatever the records hold. The check of the
// records finds every damaged one: what the readers get is sound and in date order, and a
// repair leaves a history without damage and with one record per date.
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
    const QVector<TZiehung> roh = TZiehungsDatei(pfad).lesen();
    FUZZ_PRUEFEN(roh.size() == QFile(pfad).size() / TZiehung::Groesse);

    const QDate heute = k.historie().heute();
    const TSchaden schaden = TSchadensPruefung::pruefen(roh, heute);
    FUZZ_PRUEFEN(schaden.saetze == roh.size());
    const auto wertSchaeden =
        std::count_if(schaden.eintraege.cbegin(), schaden.eintraege.cend(),
                      [](const TSchadenEintrag& e) { return e.grund != TSchadenGrund::Reihenfolge; });
    FUZZ_PRUEFEN(schaden.gesund.size() + wertSchaeden == roh.size());
    int vorher = 0;
    for (const TSchadenEintrag& e : schaden.eintraege) {
        FUZZ_PRUEFEN(e.satz > vorher && e.satz <= roh.size());
        vorher = e.satz;
    }
    FUZZ_PRUEFEN(std::is_sorted(schaden.gesund.cbegin(), schaden.gesund.cend(),
                                [](const TZiehung& a, const TZiehung& b) { return a.Datum < b.Datum; }));
    for (const TZiehung& z : schaden.gesund) {
        FUZZ_PRUEFEN(std::isfinite(z.Datum) && z.Datum >= TDatum::aus(TDatum::Erstziehung) &&
                     z.Datum <= TDatum::aus(heute));
        FUZZ_PRUEFEN(z.werteGueltig(TSpielregeln::sternMaxAm(TDatum::nach(z.Datum))));
    }
    FUZZ_PRUEFEN(k.historie().ziehungen() == schaden.gesund);
    TSchadensPruefung::text(schaden, pfad, k.meldungen());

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

    // The repair, last: it writes the file the readers above were given.
    k.ausfuehren([&] { TReparatur::reparieren(k.historie()); });
    const QVector<TZiehung> repariert = TZiehungsDatei(pfad).lesen();
    FUZZ_PRUEFEN(!TSchadensPruefung::pruefen(repariert, heute).beschaedigt());
    FUZZ_PRUEFEN(std::adjacent_find(repariert.cbegin(), repariert.cend(), [](const TZiehung& a, const TZiehung& b) {
                     return a.Datum == b.Datum;
                 }) == repariert.cend());
    FUZZ_PRUEFEN(repariert == TSchadensPruefung::repariert(schaden));
    for (const QString& kopie : QDir(tk.home()).entryList({u"ZahlenEU.dat.beschaedigt*"_s}))
        QFile::remove(tk.home() + kopie);
    return 0;
}
