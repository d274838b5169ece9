#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class IKomponente;
struct TFormFelder;
class TMeldungen;
class TOberflaeche;
class TOptionen;
struct TOrte;
struct TPorts;

// The localisation: the 22 languages of the language menu and their handlers, and the
// application of a language's files from the folder "land" to every window, the star
// option groups and the message catalogue.
class TSprachen
{
public:
    using THandler = void (TSprachen::*)();

    struct TSprache
    {
        int nummer; // as "Sprache" keeps it
        QString menuePunkt;
        QString caption;
        QString code;
        QString handlerName;
        THandler handler;
    };

    static constexpr int Anzahl = 22;
    static constexpr int Arabisch = 22;
    static constexpr int RadioAnzahl = 3; // items of each star option group

    // `textePassen`: writes anew what was written at run time from the catalogue (the draw
    // line, the chart's caption), so it follows a new language at once.
    TSprachen(TFormFelder& felder, const TOrte& orte, TOptionen& optionen, TMeldungen& meldungen,
              TOberflaeche& oberflaeche, const TPorts& ports, std::function<void()> textePassen)
        : m_felder(felder), m_orte(orte), m_optionen(optionen), m_meldungen(meldungen), m_oberflaeche(oberflaeche),
          m_ports(ports), m_textePassen(std::move(textePassen))
    {}

    // The languages by number, 1 first.
    static const QList<TSprache>& tabelle();
    // The numbers in the order the language menu shows them.
    static const QList<int>& menueFolge();
    // The language of number 1-22; nothing for any other number.
    static std::optional<TSprache> sprache(int nummer);

    // The locale whose day names and Qt's own texts go with a language code ("de", "en", …,
    // "ara"); German for any other code.
    static QLocale gebietsschema(const QString& code);
    // The locale of the language applied last (German until one is applied).
    const QLocale& gebietsschema() const { return m_gebietsschema; }

    // Name of the base file inside the folder "land".
    static const QString Basisdatei;

    void Deutsch1Click();
    void Englich1Click();
    void Franz1Click();
    void Spanisch1Click();
    void Italenisch1Click();
    void Russisch1Click();
    void rkisch1Click();
    void Niederlndisch1Click();
    void Polnisch1Click();
    void schechisch1Click();
    void Ungarisch1Click();
    void Grischisch1Click();
    void Schwedisch1Click();
    void Norwegisch1Click();
    void Dnisch1Click();
    void Slowakisch1Click();
    void Finnisch1Click();
    void Portugisisch1Click();
    void Chinese1Click();
    void EuskalClick();
    void CatalanClick();
    void ArabicClick();

    // Applies a language: the base file at `basisPfad` with the language file
    // basisPfad + "." + code, then the star option items and the messages of that code
    // from the same folder. Throws TFehler when a file exists but cannot be read.
    void DateiLaden1Click(const QString& basisPfad, const QString& code);

    // The stored language at start-up: 1-22 run that language's handler, any other number
    // leaves the built-in texts.
    void spracheAnwenden(int nummer);

    // The visit of the components against the blocks of a base file (five lines each) and,
    // when given, a language file (two lines each). `fehlt` is told "name=>cursor" for a
    // component without a block near the cursor ("Warenkorb" excepted); `captionGesetzt`
    // hears of every caption set. Any lines are accepted.
    static void bloeckeAnwenden(const QStringList& basis, const std::optional<QStringList>& sprache,
                                const std::vector<std::unique_ptr<IKomponente>>& komponenten,
                                const std::function<void(const QString&)>& fehlt,
                                const std::function<void(const IKomponente&, const QString&)>& captionGesetzt = {});

private:
    void waehlen(int nummer);
    // The lines of a text file; a file that exists but cannot be read throws TFehler.
    static QStringList zeilenLesen(const QString& pfad);

    TFormFelder& m_felder;
    const TOrte& m_orte;
    TOptionen& m_optionen;
    TMeldungen& m_meldungen;
    TOberflaeche& m_oberflaeche;
    const TPorts& m_ports;
    std::function<void()> m_textePassen;
    QLocale m_gebietsschema{QLocale::German};
};
