#include "base/TTextZeilen.h"
#include "platform/IKomponenten.h"
#include "shell/TSprachen.h"

#include <cstdint>
#include <cstdlib>

namespace {

// A control that only counts what it is given.
class TZaehler : public IKomponente
{
public:
    TZaehler(QString fenster, QString name, TKomponentenArt art)
        : m_fenster(std::move(fenster)), m_name(std::move(name)), m_art(art)
    {}
    QString fenster() const override { return m_fenster; }
    QString name() const override { return m_name; }
    TKomponentenArt art() const override { return m_art; }
    int tag() const override { return 0; }
    QString caption() const override { return {}; }
    QString hint() const override { return {}; }
    void setCaption(const QString&) override { ++gesetzt; }
    void setHint(const QString&) override { ++gesetzt; }
    void setZeichensatz(int) override { ++gesetzt; }
    int gesetzt = 0;

private:
    QString m_fenster;
    QString m_name;
    TKomponentenArt m_art;
};

} // namespace

// The base and language file reader on arbitrary bytes: the first byte splits the input into
// a base file and a language file; the visit never fails and reports every control at most once.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    if (groesse == 0)
        return 0;
    const QByteArray alles(reinterpret_cast<const char*>(daten) + 1, qsizetype(groesse - 1));
    const qsizetype teilung = qsizetype(daten[0]) * alles.size() / 255;
    const QStringList basis = TTextZeilen::zeilen(alles.first(teilung));
    const QStringList sprache = TTextZeilen::zeilen(alles.sliced(teilung));

    std::vector<std::unique_ptr<IKomponente>> komponenten;
    const QString namen[] = {QStringLiteral("Form1"), QStringLiteral("Label1"), QString(), QStringLiteral("Warenkorb")};
    for (const QString& fenster : namen)
        for (const QString& name : namen)
            komponenten.push_back(std::make_unique<TZaehler>(fenster, name, TKomponentenArt::Label));
    int meldungen = 0;
    for (const bool mitSprache : {false, true})
        TSprachen::bloeckeAnwenden(basis, mitSprache ? std::optional(sprache) : std::nullopt, komponenten,
                                   [&meldungen](const QString&) { ++meldungen; });
    if (meldungen > 2 * int(komponenten.size()))
        std::abort();
    return 0;
}
