#pragma once

// Names of the catalogue's messages (TMeldungen), for the call sites that fetch them. A new
// message is added at the end of the catalogue and of every language's messages file, and
// gets its name here; its value is its line in those files, counted from 0.
enum TMeldungsName : int {
    ZufallKopf = 182,
    ZufallZahlen = 183,
    ZufallSterne = 184,
    ZufallPaare = 185,
    ZufallWiederholungen = 186,
    ZufallAbstaende = 187,
    ZufallWerte = 188,
    ZufallWertePaare = 189,
    ZufallSimuliert = 190,
    ZufallVereinbar = 191,
    ZufallNurEinzeln = 192,
    ZufallAuffaellig = 193,
    ZufallZuWenige = 194,
    ZufallFaelligKopf = 195,
    ZufallFaelligZeile = 196,
    ZufallKeineZiehung = 197,
    ZufallDiagramm = 198,
    WertZusammenfassung = 199,
    WertJackpot = 200,
    WertUntere = 201,
    WertKlasse = 202,
    WertHinweis = 203,
    WertGeschaetzt = 204,
    WertQuelleUK = 205,
    WertQuelleEuro = 206,
    WertQuelleFonds = 207,
    WertJackpotFalsch = 208,
    WertReihenFalsch = 209,
};
