/*
 * Switches the program's interface language. A table holds each language's number, menu item,
 * name, file code and click handler; every handler calls waehlen with its number, which marks the
 * menu, stores the choice and loads the texts. Loading reads a base file of five-line blocks, one
 * per component, plus an optional language file of two-line blocks in the same order, and applies
 * captions, hints and character sets to the window's components. Then the star-choice texts, the
 * locale and the messages follow the chosen code, and a callback refreshes texts written at run
 * time.
 */
#include "shell/TSprachen.h"

#include "base/TFehler.h"
#include "base/TFormFelder.h"
#include "base/TMeldungen.h"
#include "base/TOberflaeche.h"
#include "base/TOrte.h"
#include "base/TTextZeilen.h"
#include "base/TZahlText.h"
#include "generator/TOptionen.h"
#include "platform/IDialoge.h"
#include "platform/IKomponenten.h"
#include "platform/TPorts.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

using namespace Qt::StringLiterals;

// Lies under land/ among the supplied files; a language file takes this name with a dot and the
// language code appended.
const QString TSprachen::Basisdatei = u"EuroVek.txt"_s;

namespace {

// Blocks searched from the cursor on: the cursor's own and the next ten.
constexpr qsizetype Suchfenster = 11;
// A base block holds window name, component name, caption, hint and character set, in that order.
constexpr qsizetype BasisBlock = 5;
constexpr qsizetype SprachBlock = 2;

// The main window, whose captions the core's interface model keeps as well.
const QString Hauptfenster = u"Form1"_s;
// The basket button is left out of the base file on purpose, without a message.
const QString Warenkorb = u"Warenkorb"_s;

// A line past the end of a file reads as an empty line.
QString zeile(const QStringList& zeilen, qsizetype i)
{
    // Negative or too large indices give an empty text, so short files and a partial last block
    // need no extra checks.
    return i >= 0 && i < zeilen.size() ? zeilen.at(i) : QString();
}

// Spaces and control characters removed at both ends.
QString getrimmt(const QString& text)
{
    // Every character up to U+0020 counts, tabs and a stray carriage return included: "  Form1\r"
    // becomes "Form1".
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && text.at(anfang).unicode() <= u' ')
        ++anfang;
    while (ende > anfang && text.at(ende - 1).unicode() <= u' ')
        --ende;
    return text.sliced(anfang, ende - anfang);
}

bool mitCaption(const IKomponente& k)
{
    // Edits never get a caption written; labels get one only with tag 0; every other kind does.
    switch (k.art()) {
    case TKomponentenArt::Edit:
        return false;
    case TKomponentenArt::Label:
        // Labels with a tag show texts of the program's own.
        return k.tag() == 0;
    default:
        return true;
    }
}

} // namespace

const QList<TSprachen::TSprache>& TSprachen::tabelle()
{
    // Entry n sits at index n-1, which sprache and waehlen rely on; each entry keeps its member
    // pointer beside it, so spracheAnwenden can dispatch by number.
    static const QList<TSprache> sprachen = {
        {1, u"Deutsch1"_s, u"Deutsch"_s, u"de"_s, u"Deutsch1Click"_s, &TSprachen::Deutsch1Click},
        {2, u"Englich1"_s, u"Englisch"_s, u"en"_s, u"Englich1Click"_s, &TSprachen::Englich1Click},
        {3, u"Franz1"_s, u"Französisch"_s, u"fr"_s, u"Franz1Click"_s, &TSprachen::Franz1Click},
        {4, u"Spanisch1"_s, u"Spanisch"_s, u"es"_s, u"Spanisch1Click"_s, &TSprachen::Spanisch1Click},
        {5, u"Italenisch1"_s, u"Italienisch"_s, u"it"_s, u"Italenisch1Click"_s, &TSprachen::Italenisch1Click},
        {6, u"Russisch1"_s, u"Russisch"_s, u"ru"_s, u"Russisch1Click"_s, &TSprachen::Russisch1Click},
        {7, u"rkisch1"_s, u"Türkisch"_s, u"tr"_s, u"rkisch1Click"_s, &TSprachen::rkisch1Click},
        {8, u"Niederlndisch1"_s, u"Niederländisch"_s, u"nl"_s, u"Niederlndisch1Click"_s,
         &TSprachen::Niederlndisch1Click},
        {9, u"Polnisch1"_s, u"Polnisch"_s, u"pl"_s, u"Polnisch1Click"_s, &TSprachen::Polnisch1Click},
        {10, u"schechisch1"_s, u"Tschechisch"_s, u"cz"_s, u"schechisch1Click"_s, &TSprachen::schechisch1Click},
        {11, u"Ungarisch1"_s, u"Ungarisch"_s, u"hu"_s, u"Ungarisch1Click"_s, &TSprachen::Ungarisch1Click},
        {12, u"Grischisch1"_s, u"Griechisch"_s, u"gr"_s, u"Grischisch1Click"_s, &TSprachen::Grischisch1Click},
        {13, u"Schwedisch1"_s, u"Schwedisch"_s, u"se"_s, u"Schwedisch1Click"_s, &TSprachen::Schwedisch1Click},
        {14, u"Norwegisch1"_s, u"Norwegisch"_s, u"nor"_s, u"Norwegisch1Click"_s, &TSprachen::Norwegisch1Click},
        {15, u"Dnisch1"_s, u"Dänisch"_s, u"dae"_s, u"Dnisch1Click"_s, &TSprachen::Dnisch1Click},
        {16, u"Slowakisch1"_s, u"Slowakisch"_s, u"sk"_s, u"Slowakisch1Click"_s, &TSprachen::Slowakisch1Click},
        {17, u"Finnisch1"_s, u"Finnisch"_s, u"fi"_s, u"Finnisch1Click"_s, &TSprachen::Finnisch1Click},
        {18, u"Portugisisch1"_s, u"Portugiesisch"_s, u"pt"_s, u"Portugisisch1Click"_s, &TSprachen::Portugisisch1Click},
        {19, u"Chinese1"_s, u"Chinese"_s, u"cn"_s, u"Chinese1Click"_s, &TSprachen::Chinese1Click},
        {20, u"Euskal"_s, u"Euskal"_s, u"eu"_s, u"EuskalClick"_s, &TSprachen::EuskalClick},
        {21, u"Catalan"_s, u"Catalan"_s, u"cat"_s, u"CatalanClick"_s, &TSprachen::CatalanClick},
        {22, u"Arabic"_s, u"Arabic / العربية"_s, u"ara"_s, u"ArabicClick"_s, &TSprachen::ArabicClick},
    };
    return sprachen;
}

QLocale TSprachen::gebietsschema(const QString& code)
{
    // An unknown code falls back to German.
    static const QHash<QString, QLocale::Language> sprachen = {
        {u"de"_s, QLocale::German},    {u"en"_s, QLocale::English},
        {u"fr"_s, QLocale::French},    {u"es"_s, QLocale::Spanish},
        {u"it"_s, QLocale::Italian},   {u"ru"_s, QLocale::Russian},
        {u"tr"_s, QLocale::Turkish},   {u"nl"_s, QLocale::Dutch},
        {u"pl"_s, QLocale::Polish},    {u"cz"_s, QLocale::Czech},
        {u"hu"_s, QLocale::Hungarian}, {u"gr"_s, QLocale::Greek},
        {u"se"_s, QLocale::Swedish},   {u"nor"_s, QLocale::NorwegianBokmal},
        {u"dae"_s, QLocale::Danish},   {u"sk"_s, QLocale::Slovak},
        {u"fi"_s, QLocale::Finnish},   {u"pt"_s, QLocale::Portuguese},
        {u"cn"_s, QLocale::Chinese},   {u"eu"_s, QLocale::Basque},
        {u"cat"_s, QLocale::Catalan},  {u"ara"_s, QLocale::Arabic},
    };
    // Each takes Qt's default country: Portuguese is Brazil's, whose Qt texts Portugal reads too.
    return QLocale(sprachen.value(code, QLocale::German));
}

const QList<int>& TSprachen::menueFolge()
{
    // The order of the language menu, by language number; each number from 1 to 22 appears once.
    static const QList<int> folge = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 11, 12, 13, 14, 17, 15, 18, 20, 21, 19, 22};
    return folge;
}

std::optional<TSprachen::TSprache> TSprachen::sprache(int nummer)
{
    // Numbers outside 1 to Anzahl give nothing instead of failing.
    if (nummer < 1 || nummer > Anzahl)
        return std::nullopt;
    return tabelle().at(nummer - 1);
}

void TSprachen::Deutsch1Click()
{
    // Each handler only passes its own table number on to waehlen.
    waehlen(1);
}
void TSprachen::Englich1Click()
{
    waehlen(2);
}
void TSprachen::Franz1Click()
{
    waehlen(3);
}
void TSprachen::Spanisch1Click()
{
    waehlen(4);
}
void TSprachen::Italenisch1Click()
{
    waehlen(5);
}
void TSprachen::Russisch1Click()
{
    waehlen(6);
}
void TSprachen::rkisch1Click()
{
    waehlen(7);
}
void TSprachen::Niederlndisch1Click()
{
    waehlen(8);
}
void TSprachen::Polnisch1Click()
{
    waehlen(9);
}
void TSprachen::schechisch1Click()
{
    waehlen(10);
}
void TSprachen::Ungarisch1Click()
{
    waehlen(11);
}
void TSprachen::Grischisch1Click()
{
    waehlen(12);
}
void TSprachen::Schwedisch1Click()
{
    waehlen(13);
}
void TSprachen::Norwegisch1Click()
{
    waehlen(14);
}
void TSprachen::Dnisch1Click()
{
    waehlen(15);
}
void TSprachen::Slowakisch1Click()
{
    waehlen(16);
}
void TSprachen::Finnisch1Click()
{
    waehlen(17);
}
void TSprachen::Portugisisch1Click()
{
    waehlen(18);
}
void TSprachen::Chinese1Click()
{
    waehlen(19);
}
void TSprachen::EuskalClick()
{
    waehlen(20);
}
void TSprachen::CatalanClick()
{
    waehlen(21);
}
void TSprachen::ArabicClick()
{
    waehlen(22);
}

void TSprachen::waehlen(int nummer)
{
    // Needs a number that is in the table: the handlers pass fixed ones, and spracheAnwenden
    // checks first.
    const TSprache& eigene = tabelle().at(nummer - 1);
    IKomponenten& komponenten = gesetzt(m_ports.komponenten);
    // Exactly one menu item, the chosen one, ends up marked.
    for (const TSprache& s : tabelle())
        komponenten.sprachPunktMarkieren(s.menuePunkt, s.nummer == nummer);
    // Set before the files are read, so a failing file still leaves the choice stored.
    m_felder.sprache = nummer;
    DateiLaden1Click(m_orte.mitgeliefert(u"land/"_s + Basisdatei), eigene.code);
}

void TSprachen::spracheAnwenden(int nummer)
{
    // Calls through the table's member pointer, so a stored number acts like the matching menu
    // click; unknown numbers do nothing.
    if (const std::optional<TSprache> s = sprache(nummer))
        (this->*(s->handler))();
}

QStringList TSprachen::zeilenLesen(const QString& pfad)
{
    QFile datei(pfad);
    // Open errors and read errors both throw TFehler with the path and the system's text.
    if (!datei.open(QIODevice::ReadOnly))
        throw TFehler(pfad + u": "_s + datei.errorString());
    const QByteArray bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        throw TFehler(pfad + u": "_s + datei.errorString());
    return TTextZeilen::zeilen(bytes);
}

void TSprachen::DateiLaden1Click(const QString& basisPfad, const QString& code)
{
    // Without a base file nothing changes, not even the locale or the messages, and no message is
    // shown.
    if (!QFileInfo(basisPfad).isFile())
        return;
    const QStringList basis = zeilenLesen(basisPfad);
    std::optional<QStringList> sprache;
    const QString sprachPfad = basisPfad + u'.' + code;
    // With no language file, the base file's own captions and hints are used.
    if (QFileInfo(sprachPfad).isFile())
        sprache = zeilenLesen(sprachPfad);

    IKomponenten& fenster = gesetzt(m_ports.komponenten);
    TOberflaeche& oberflaeche = m_oberflaeche;
    IDialoge& dialoge = gesetzt(m_ports.dialoge);
    // Components without a block are reported through a message dialog, and captions set on the
    // main window are mirrored into the interface model.
    bloeckeAnwenden(
        basis, sprache, fenster.komponenten(), [&dialoge](const QString& text) { dialoge.meldung(text); },
        [&oberflaeche](const IKomponente& k, const QString& caption) {
            // The core reads captions of the main window from its model (the start button's
            // caption while a calculation runs): the model follows the language.
            if (k.fenster() == Hauptfenster && oberflaeche.hatText(k.name()))
                oberflaeche.setText(k.name(), caption);
        });
    // Right to left only for the Arabic entry's code; every other language switches it off again.
    fenster.setRechtsNachLinks(code == tabelle().at(Arabisch - 1).code);

    const QString ordner = QFileInfo(basisPfad).path() + u'/';
    const QString radioPfad = ordner + u"Radio.txt."_s + code;
    if (QFileInfo(radioPfad).isFile()) {
        // The star choice has exactly three meanings: a longer file cannot add a fourth
        // (or a million radio buttons), a shorter one keeps the texts it does not replace.
        const QStringList zeilen = zeilenLesen(radioPfad);
        QStringList items = m_optionen.radioItems();
        // resize pads with empty texts or cuts down to RadioAnzahl, so the list always has exactly
        // that length.
        items.resize(RadioAnzahl);
        for (qsizetype i = 0; i < RadioAnzahl && i < zeilen.size(); ++i)
            items[i] = zeilen.at(i);
        m_optionen.setRadioItems(items);
    }
    const QString meldungenPfad = ordner + u"meldungen.txt."_s + code;
    // The locale changes even when no message file exists; the previous messages then stay.
    m_gebietsschema = gebietsschema(code);
    if (QFileInfo(meldungenPfad).isFile())
        m_meldungen.ersetzen(zeilenLesen(meldungenPfad));
    // The texts written at run time from the catalogue follow the new language at once.
    if (m_textePassen)
        m_textePassen();
}

void TSprachen::bloeckeAnwenden(const QStringList& basis, const std::optional<QStringList>& sprache,
                                const std::vector<std::unique_ptr<IKomponente>>& komponenten,
                                const std::function<void(const QString&)>& fehlt,
                                const std::function<void(const IKomponente&, const QString&)>& captionGesetzt)
{
    // Rounded up: 12 lines give (12+4)/5 = 3 blocks, the last with only window and name, so its
    // caption, hint and character set read empty.
    const qsizetype bloecke = (basis.size() + BasisBlock - 1) / BasisBlock;
    // Lines 1 and 2 of every block, trimmed once.
    QStringList fenster;
    QStringList namen;
    fenster.reserve(bloecke);
    namen.reserve(bloecke);
    for (qsizetype b = 0; b < bloecke; ++b) {
        fenster.append(getrimmt(zeile(basis, b * BasisBlock)));
        namen.append(getrimmt(zeile(basis, b * BasisBlock + 1)));
    }

    // Components are expected in block order: the cursor only ever moves forward, to a match.
    qsizetype cursor = 0;
    for (const std::unique_ptr<IKomponente>& komponente : komponenten) {
        IKomponente& k = *komponente;
        const QString fensterName = k.fenster();
        const QString name = k.name();
        qsizetype treffer = -1;
        // Trimmed base lines are compared with the component's names as given; a block more than
        // ten past the cursor is not reached.
        for (qsizetype b = cursor; b < bloecke && b < cursor + Suchfenster; ++b) {
            if (fenster.at(b) == fensterName && namen.at(b) == name) {
                treffer = b;
                break;
            }
        }
        if (treffer < 0) {
            if (name != Warenkorb && fehlt)
                fehlt(name + u"=>"_s + QString::number(cursor));
            continue;
        }
        // The cursor stays on the match rather than past it, so the next component may match the
        // same block.
        cursor = treffer;

        const QString caption = sprache ? zeile(*sprache, cursor * SprachBlock) : zeile(basis, cursor * BasisBlock + 2);
        const QString hint =
            sprache ? zeile(*sprache, cursor * SprachBlock + 1) : zeile(basis, cursor * BasisBlock + 3);
        if (mitCaption(k)) {
            k.setCaption(caption);
            if (captionGesetzt)
                captionGesetzt(k, caption);
        }
        // The hint is set for every matched component, also those whose caption is skipped.
        k.setHint(hint);
        // The character sets are only read from the base file when no language file is used.
        if (!sprache && k.art() != TKomponentenArt::Menuepunkt) {
            // A line that zahlAus does not turn into a number leaves the character set as it was.
            if (const std::optional<int> zeichensatz = zahlAus(zeile(basis, cursor * BasisBlock + 4)))
                k.setZeichensatz(*zeichensatz);
        }
    }
}
