#include "TFuzzKern.h"

#include "generator/TOptionen.h"
#include "shell/TSprachen.h"
#include "stats/TStatistiken.h"
#include "support/TFakeKomponenten.h"

#include <QDate>

using namespace Qt::StringLiterals;

// A whole language of arbitrary bytes: the base file, the language file, the star options
// and the messages, applied as the language menu applies them, then used by operations
// that build their texts from the messages. Nothing may crash or read out of range.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    TTestKern& tk = fuzzKern();
    TKern& k = tk.kern();
    static TFakeKomponenten fenster;
    static const bool eingerichtet = [&] {
        fenster.dazu(u"Form1"_s, u"Form1"_s, TKomponentenArt::Form);
        fenster.dazu(u"Form1"_s, u"Label1"_s, TKomponentenArt::Label);
        fenster.dazu(u"Form1"_s, u"Label2"_s, TKomponentenArt::Label, 8);
        fenster.dazu(u"Form1"_s, u"BitBtn4"_s, TKomponentenArt::Button);
        fenster.dazu(u"Form1"_s, u"Warenkorb"_s, TKomponentenArt::Button);
        fenster.dazu(u"Form6"_s, u"Edit1"_s, TKomponentenArt::Edit);
        TPorts ports = tk.fakes().ports();
        ports.komponenten = &fenster;
        k.setPorts(ports);
        tk.historieSchreiben(
            {ziehung(QDate(2016, 4, 8), {3, 5, 7, 20, 44}, 2, 9), ziehung(QDate(2016, 4, 12), {1, 2, 3, 4, 5}, 1, 12)});
        return true;
    }();
    (void)eingerichtet;
    if (groesse < 3)
        return 0;

    // The first three bytes cut the rest into the four files.
    const QByteArray alles = fuzzBytes(daten + 3, groesse - 3);
    qsizetype schnitte[5] = {0, 0, 0, 0, alles.size()};
    for (int i = 0; i < 3; ++i)
        schnitte[i + 1] = std::max(schnitte[i], qsizetype(daten[i]) * alles.size() / 255);
    const QString basis = tk.home() + u"EuroVek.txt"_s;
    const QString namen[4] = {basis, basis + u".xx"_s, tk.home() + u"Radio.txt.xx"_s,
                              tk.home() + u"meldungen.txt.xx"_s};
    for (int i = 0; i < 4; ++i)
        fuzzDatei(namen[i], alles.sliced(schnitte[i], schnitte[i + 1] - schnitte[i]));

    k.ausfuehren([&] { k.sprachen().DateiLaden1Click(basis, u"xx"_s); });
    FUZZ_PRUEFEN(k.optionen().radioItems().size() <= 3);
    for (int n = -1; n <= k.meldungen().zeilen().size() + 1; ++n)
        (void)k.Meldung(n).arg(n);
    k.ausfuehren([&] { k.statistik().SpeedButton2Click(); });
    k.ausfuehren([&] { k.statistik().Button5Click(); });

    // Back to the built-in texts for the next input.
    k.meldungen().ersetzen(TMeldungen::deutsch());
    return 0;
}
