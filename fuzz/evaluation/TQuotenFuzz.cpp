#include "TFuzzKern.h"

#include "evaluation/TGewinnquoten.h"

// The prize table reader on arbitrary bytes: a refused line is shown escaped, an incomplete
// header reads nothing, every accepted line is counted once, and what it accepted survives
// writing and reading again unchanged and without a refusal.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const TGewinnquoten::TLesung lesung = TGewinnquoten::lesen(fuzzBytes(daten, groesse));
    for (const TQuotenAblehnung& a : lesung.abgelehnt)
        FUZZ_PRUEFEN(nurSichtbar(a.text));
    if (lesung.kopfUnvollstaendig)
        FUZZ_PRUEFEN(lesung.tabelle.anzahl() == 0);
    const QByteArray text = lesung.tabelle.alsCsv();
    const TGewinnquoten::TLesung wieder = TGewinnquoten::lesen(text);
    FUZZ_PRUEFEN(!wieder.kopfUnvollstaendig);
    FUZZ_PRUEFEN(wieder.abgelehnt.isEmpty());
    FUZZ_PRUEFEN(wieder.tabelle.anzahl() == lesung.tabelle.anzahl());
    FUZZ_PRUEFEN(wieder.tabelle.alsCsv() == text);
    return 0;
}
