#include "TFuzzKern.h"

#include "output/TWarenkorb.h"
#include "output/TWebAdresse.h"

#include <QStringList>

namespace {

// The basket service answering with the fuzzer's bytes.
class TFuzzHttp : public IHttp
{
public:
    QByteArray inhalt;
    THttpAntwort holen(const THttpAnfrage&) override
    {
        THttpAntwort a;
        a.fehler = false;
        a.status = 200;
        a.statusZeile = QStringLiteral("HTTP/1.1 200 OK");
        a.inhalt = inhalt;
        return a;
    }
};

} // namespace

// The basket service's reply is the base of the address the browser opens: whatever it
// holds, only well-formed http(s) addresses of at most 2048 characters reach the browser.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    TTestKern& tk = fuzzKern();
    TKern& k = tk.kern();
    static TFuzzHttp http;
    static const bool eingerichtet = [&] {
        TPorts ports = tk.fakes().ports();
        ports.http = &http;
        k.setPorts(ports);
        k.optionen().setText(QStringLiteral("WarenkorbHostEdit"), QStringLiteral("korb.example"));
        const int reihe[7] = {3, 8, 21, 34, 47, 2, 11};
        for (int r : {1, 2, 7})
            for (int spalte = 0; spalte < 7; ++spalte)
                k.schein().setZelle(r, spalte, QString::number(reihe[spalte]));
        return true;
    }();
    (void)eingerichtet;

    http.inhalt = fuzzBytes(daten, groesse);
    QStringList& geoeffnet = tk.fakes().shell.geoeffnet;
    geoeffnet.clear();
    k.ausfuehren([&] { k.warenkorb().WarenkorbClick(); });
    for (const QString& adresse : geoeffnet)
        FUZZ_PRUEFEN(TWebAdresse::oeffenbar(adresse) && adresse.size() <= TWarenkorb::MaxLaenge);
    return 0;
}
