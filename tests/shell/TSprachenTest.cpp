/*
 * Tests the core's language switching: menu handlers that check one language item, store its
 * number and load that language, and the loader that reads a base file, a per-language file, a
 * star-options file and a messages file from a "land" folder. The Sprachen fixture builds a core
 * over a temporary program folder and wires fake ports and fake windows into it. Each test writes
 * its files first, then triggers a load and checks captions, hints, character sets, message
 * dialogs and core texts through the fakes. The base file has five lines per control and a
 * language file two. Tests shorten, pad or fill these files with random bytes to show how the
 * loader matches blocks to controls and how it handles short or broken files.
 */
#include "shell/TSprachen.h"

#include "base/TDatum.h"
#include "base/TMeldungen.h"
#include "evaluation/TScheinpruefung.h"
#include "generator/TOptionen.h"
#include "kern/TKern.h"
#include "referenz/TTestPorts.h"
#include "stats/TDiagramm.h"
#include "support/TFakeKomponenten.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Art = TKomponentenArt;

// The four encodings the loader must accept; Utf8Bom and both UTF-16 variants start with their
// byte order mark.
enum class Kodierung { Utf8, Utf8Bom, Utf16LE, Utf16BE };

QByteArray kodiert(const QStringList& zeilen, Kodierung kodierung)
{
    // Lines end with CR LF, the last one included.
    const QString text = zeilen.join(u"\r\n"_s) + u"\r\n"_s;
    switch (kodierung) {
    case Kodierung::Utf8:
        return text.toUtf8();
    case Kodierung::Utf8Bom:
        // UTF-8 byte order mark ahead of the encoded text.
        return "\xEF\xBB\xBF" + text.toUtf8();
    case Kodierung::Utf16LE: {
        QStringEncoder e(QStringConverter::Utf16LE);
        // The mark is prepended by hand: FF FE for little endian here, FE FF for big endian below.
        return "\xFF\xFE" + QByteArray(e(text));
    }
    case Kodierung::Utf16BE: {
        QStringEncoder e(QStringConverter::Utf16BE);
        return "\xFE\xFF" + QByteArray(e(text));
    }
    }
    return {};
}

// A core over a temporary program folder with no other data folder, fake ports and fake
// windows; the files of "land" are written by each test.
class Sprachen : public ::testing::Test
{
protected:
    Sprachen()
    {
        // A missing temporary folder is reported, but setup carries on.
        EXPECT_TRUE(m_ordner.isValid());
        TOrte orte;
        // Program, home and the only data folder all point into the temporary folder.
        orte.programmOrdner = m_ordner.path() + u'/';
        orte.Home = orte.programmOrdner;
        orte.datenOrdner = {orte.programmOrdner};
        kern = std::make_unique<TKern>(orte);
        TPorts ports = fakes.ports();
        // The fake windows stand in for the ports' component access, so every caption, hint and
        // check the core sets lands in fenster.
        ports.komponenten = &fenster;
        kern->setPorts(ports);
        // The land folder must exist before schreiben can open files in it.
        QDir().mkpath(land());
    }

    QString land() const { return m_ordner.path() + u"/land/"_s; }
    QString basis() const { return land() + TSprachen::Basisdatei; }
    TSprachen& sprachen() { return kern->sprachen(); }

    // Writes or overwrites a file in the land folder, in UTF-8 with BOM unless told otherwise; a
    // failed ASSERT only leaves this helper, not the calling test.
    void schreiben(const QString& name, const QStringList& zeilen, Kodierung kodierung = Kodierung::Utf8Bom)
    {
        QFile datei(land() + name);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(kodiert(zeilen, kodierung));
    }

    // Five lines per control: window, name, "DE name", "Hinweis name", character set.
    static QStringList basisZeilen(const std::deque<TFakeControl>& controls, const QString& zeichensatz = u"1"_s)
    {
        QStringList zeilen;
        for (const TFakeControl& c : controls)
            zeilen << c.fenster << c.name << u"DE "_s + c.name << u"Hinweis "_s + c.name << zeichensatz;
        return zeilen;
    }
    // Two lines per control: "<code> name", "<code> hint name".
    static QStringList sprachZeilen(const std::deque<TFakeControl>& controls, const QString& code)
    {
        QStringList zeilen;
        for (const TFakeControl& c : controls)
            zeilen << code + u' ' + c.name << code + u" hint "_s + c.name;
        return zeilen;
    }

    TTestPorts fakes;
    TFakeKomponenten fenster;
    // Created in the constructor after the folder paths are set.
    std::unique_ptr<TKern> kern;

private:
    // QTemporaryDir removes the folder and its files when the fixture ends.
    QTemporaryDir m_ordner;
};

} // namespace

// Every handler checks its own item only, applies its own code and stores its number.
class SprachHandler : public Sprachen, public testing::WithParamInterface<TSprachen::TSprache>
{};

// The parameter is one row of the language table; the handler is called through its
// member-function pointer on the core's TSprachen.
TEST_P(SprachHandler, ChecksItsItemAppliesItsCodeAndStoresItsNumber)
{
    const TSprachen::TSprache& s = GetParam();
    TFakeControl& knopf = fenster.dazu(u"Form1"_s, u"BitBtn4"_s, Art::Button);
    schreiben(TSprachen::Basisdatei, basisZeilen(fenster.controls));
    for (const TSprachen::TSprache& andere : TSprachen::tabelle())
        schreiben(TSprachen::Basisdatei + u'.' + andere.code, sprachZeilen(fenster.controls, andere.code));
    schreiben(u"meldungen.txt."_s + s.code, {u"m0"_s, u"m1"_s});

    (sprachen().*(s.handler))();

    EXPECT_EQ(fenster.markierte(), QStringList{s.menuePunkt});
    // markiert must hold Anzahl entries while markierte() names one item, so the handler set every
    // language item and checked only its own.
    EXPECT_EQ(fenster.markiert.size(), TSprachen::Anzahl);
    EXPECT_EQ(kern->felder().sprache, s.nummer);
    EXPECT_EQ(knopf.caption, s.code + u" BitBtn4"_s);
    EXPECT_EQ(kern->Meldung(1), u"m1"_s);
    // Only the Arabic number switches the windows to right-to-left.
    EXPECT_EQ(fenster.rechtsNachLinks, s.nummer == TSprachen::Arabisch);
}

INSTANTIATE_TEST_SUITE_P(AlleSprachen, SprachHandler, testing::ValuesIn(TSprachen::tabelle()),
                         [](const testing::TestParamInfo<TSprachen::TSprache>& info) {
                             return info.param.handlerName.toStdString();
                         });

// Checking a second language clears the first; 20 is the number stored for Euskal.
TEST_F(Sprachen, EuskalAfterCatalanLeavesOnlyEuskalChecked)
{
    sprachen().CatalanClick();
    sprachen().EuskalClick();
    EXPECT_EQ(fenster.markierte(), QStringList{u"Euskal"_s});
    EXPECT_EQ(kern->felder().sprache, 20);
}

// Without a base file no control is visited, captions and star options stay as they are, and the
// messages stay German although an English messages file exists.
TEST_F(Sprachen, WithoutABaseFileOnlyTheMenuCheckAndTheNumberChange)
{
    TFakeControl& label = fenster.dazu(u"Form1"_s, u"Label1"_s);
    label.caption = u"eigen"_s;
    schreiben(u"meldungen.txt.en"_s, {u"x"_s});
    const QStringList items = kern->optionen().radioItems();

    sprachen().Englich1Click();

    EXPECT_EQ(fenster.markierte(), QStringList{u"Englich1"_s});
    EXPECT_EQ(kern->felder().sprache, 2);
    EXPECT_EQ(label.caption, u"eigen"_s);
    EXPECT_EQ(fenster.besuche, 0);
    EXPECT_FALSE(fenster.rechtsNachLinks.has_value());
    EXPECT_EQ(kern->Meldung(8), u"Quersumme: "_s);
    EXPECT_EQ(kern->optionen().radioItems(), items);
}

// Numbers outside 1 to 22 stay stored but check no item and visit no control.
TEST_F(Sprachen, AStoredNumberOutside1To22AppliesNothing)
{
    fenster.dazu(u"Form1"_s, u"Label1"_s);
    schreiben(TSprachen::Basisdatei, basisZeilen(fenster.controls));
    for (int nummer : {0, -1, 23, 1000}) {
        kern->felder().sprache = nummer;
        sprachen().spracheAnwenden(nummer);
        EXPECT_EQ(kern->felder().sprache, nummer);
    }
    EXPECT_EQ(fenster.besuche, 0);
    EXPECT_TRUE(fenster.markiert.isEmpty());

    // 12 checks the Greek item; with no Greek language file the base file's texts are applied.
    sprachen().spracheAnwenden(12);
    EXPECT_EQ(fenster.markierte(), QStringList{u"Grischisch1"_s});
    EXPECT_EQ(fenster.controls.front().caption, u"DE Label1"_s) << "no Greek file: the base file's texts";
}

// A language file sets caption and hint but no character set, even though the base file gives 204
// for the control.
TEST_F(Sprachen, ALanguageFileGivesCaptionsAndHintsButNoCharacterSets)
{
    TFakeControl& label = fenster.dazu(u"Form1"_s, u"Label5"_s);
    schreiben(TSprachen::Basisdatei, basisZeilen(fenster.controls, u"204"_s));
    schreiben(u"EuroVek.txt.en"_s, sprachZeilen(fenster.controls, u"en"_s));

    sprachen().DateiLaden1Click(basis(), u"en"_s);

    EXPECT_EQ(label.caption, u"en Label5"_s);
    EXPECT_EQ(label.hint, u"en hint Label5"_s);
    EXPECT_FALSE(label.zeichensatz.has_value());
}

// Loading "de" after "en" applies the base file again, including the character set the "en" load
// left out.
TEST_F(Sprachen, OnlyTheBaseFileReappliesItsTextsAndCharacterSets)
{
    TFakeControl& label = fenster.dazu(u"Form1"_s, u"Label5"_s);
    schreiben(TSprachen::Basisdatei, basisZeilen(fenster.controls, u"204"_s));
    schreiben(u"EuroVek.txt.en"_s, sprachZeilen(fenster.controls, u"en"_s));
    sprachen().DateiLaden1Click(basis(), u"en"_s);

    sprachen().DateiLaden1Click(basis(), u"de"_s);

    EXPECT_EQ(label.caption, u"DE Label5"_s);
    EXPECT_EQ(label.hint, u"Hinweis Label5"_s);
    EXPECT_EQ(label.zeichensatz, 204);
}

// Four controls need eight lines; keeping five keeps two full blocks and the caption of the third.
// Missing lines become empty texts: the fourth caption is set once, to empty, and no dialog
// appears.
TEST_F(Sprachen, AShortLanguageFileLeavesTheLaterControlsEmpty)
{
    for (int i = 1; i <= 4; ++i)
        fenster.dazu(u"Form1"_s, u"CheckBox"_s + QString::number(i), Art::CheckBox);
    schreiben(TSprachen::Basisdatei, basisZeilen(fenster.controls));
    // Two blocks and the caption of the third.
    schreiben(u"EuroVek.txt.fr"_s, sprachZeilen(fenster.controls, u"fr"_s).mid(0, 5));

    sprachen().DateiLaden1Click(basis(), u"fr"_s);

    EXPECT_EQ(fenster.controls[1].caption, u"fr CheckBox2"_s);
    EXPECT_EQ(fenster.controls[1].hint, u"fr hint CheckBox2"_s);
    EXPECT_EQ(fenster.controls[2].caption, u"fr CheckBox3"_s);
    EXPECT_EQ(fenster.controls[2].hint, QString());
    EXPECT_EQ(fenster.controls[3].caption, QString());
    EXPECT_EQ(fenster.controls[3].hint, QString());
    EXPECT_EQ(fenster.controls[3].captionGesetzt, 1);
    EXPECT_TRUE(fakes.dialoge.meldungen.isEmpty());
}

// Ten controls missing from the base file each give one message "name=>0" and never have their
// caption set; Label2 and BitBtn1 after them are still found.
TEST_F(Sprachen, TenControlsLeftOutOfTheBaseFileEachGiveOneMessageAndTheRestIsTranslated)
{
    fenster.dazu(u"Form1"_s, u"Label1"_s);
    for (int i = 1; i <= 10; ++i)
        fenster.dazu(u"Form1"_s, u"Neu"_s + QString::number(i));
    fenster.dazu(u"Form1"_s, u"Label2"_s);
    fenster.dazu(u"Form3"_s, u"BitBtn1"_s, Art::Button);
    // The base file holds only Label1, Label2 and BitBtn1, in that order.
    std::deque<TFakeControl> imBasis = {fenster.controls.front(), fenster.controls[11], fenster.controls[12]};
    schreiben(TSprachen::Basisdatei, basisZeilen(imBasis));

    sprachen().DateiLaden1Click(basis(), u"de"_s);

    QStringList erwartet;
    for (int i = 1; i <= 10; ++i)
        erwartet.append(u"Neu%1=>0"_s.arg(i));
    EXPECT_EQ(fakes.dialoge.meldungen, erwartet);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(fenster.controls[size_t(i)].captionGesetzt, 0) << i;
    EXPECT_EQ(fenster.controls[11].caption, u"DE Label2"_s);
    EXPECT_EQ(fenster.controls[12].caption, u"DE BitBtn1"_s);
}

// Blocks in the base file that no control has (a control taken out of the program) push
// the next control's block away from the cursor; the cursor's block and the next ten are
// searched, so nine such blocks may stand between two controls.
class VeralteteBloecke : public Sprachen, public testing::WithParamInterface<int>
{};

// Label1 is block 0 and Label2 follows veraltet stale blocks. With 9 it is block 10 and still
// found; with 10 it is block 11 and is reported with cursor 0.
TEST_P(VeralteteBloecke, TheNextControlIsFoundOnlyWithinElevenBlocks)
{
    const int veraltet = GetParam();
    fenster.dazu(u"Form1"_s, u"Label1"_s);
    fenster.dazu(u"Form1"_s, u"Label2"_s);
    QStringList zeilen = basisZeilen({fenster.controls.front()});
    for (int i = 0; i < veraltet; ++i)
        zeilen << u"Form1"_s << u"Alt"_s + QString::number(i) << u"alt"_s << u"alt"_s << u"1"_s;
    zeilen += basisZeilen({fenster.controls.back()});
    schreiben(TSprachen::Basisdatei, zeilen);

    sprachen().DateiLaden1Click(basis(), u"de"_s);

    const bool gefunden = veraltet <= 9;
    EXPECT_EQ(fenster.controls.back().caption, gefunden ? u"DE Label2"_s : QString());
    EXPECT_EQ(fakes.dialoge.meldungen, gefunden ? QStringList() : QStringList{u"Label2=>0"_s});
}

INSTANTIATE_TEST_SUITE_P(Anzahl, VeralteteBloecke, testing::Values(0, 9, 10, 11, 30));

// 38 labels fill blocks 0 to 37; BitBtn8 has no block and is reported with cursor 37, the last
// matched block, and Warenkorb gives no message.
TEST_F(Sprachen, TheMessageNamesTheControlAndTheCursor)
{
    for (int i = 0; i < 38; ++i)
        fenster.dazu(u"Form1"_s, u"Label"_s + QString::number(i));
    std::deque<TFakeControl> imBasis = fenster.controls;
    fenster.dazu(u"Form1"_s, u"BitBtn8"_s, Art::Button);
    fenster.dazu(u"Form1"_s, u"Warenkorb"_s, Art::Button);
    schreiben(TSprachen::Basisdatei, basisZeilen(imBasis));

    sprachen().DateiLaden1Click(basis(), u"de"_s);

    EXPECT_EQ(fakes.dialoge.meldungen, QStringList{u"BitBtn8=>37"_s}) << "the basket button is left out silently";
}

// Two controls with the same name on different windows each get the block of their own window.
TEST_F(Sprachen, ControlsAreMatchedByWindowAndName)
{
    TFakeControl& form1 = fenster.dazu(u"Form1"_s, u"BitBtn1"_s, Art::Button);
    TFakeControl& form3 = fenster.dazu(u"Form3"_s, u"BitBtn1"_s, Art::Button);
    // Blanks and control characters around window and name do not count; texts stand as they are.
    schreiben(TSprachen::Basisdatei, {u"  Form1\t"_s, u"BitBtn1 "_s, u" Erster "_s, u"h1"_s, u"1"_s, u"Form3"_s,
                                      u"\x01"
                                      u"BitBtn1"_s,
                                      u"Zweiter"_s, u"h2"_s, u"1"_s});

    sprachen().DateiLaden1Click(basis(), u"de"_s);

    // Trimming applies only to window and name lines, so the caption keeps its spaces.
    EXPECT_EQ(form1.caption, u" Erster "_s);
    EXPECT_EQ(form3.caption, u"Zweiter"_s);
    EXPECT_TRUE(fakes.dialoge.meldungen.isEmpty());
}

// One kind's rule: whether the caption is replaced and whether the base file's character set is
// applied.
struct ArtFall
{
    const char* name;
    TKomponentenArt art;
    int tag;
    bool caption;
    bool zeichensatz;
};

void PrintTo(const ArtFall& f, std::ostream* os)
{
    *os << f.name;
}

class ArtRegeln : public Sprachen, public testing::WithParamInterface<ArtFall>
{};

TEST_P(ArtRegeln, CaptionHintAndCharacterSetByKind)
{
    const ArtFall& f = GetParam();
    // The tag is passed through to the control, since the caption rule can depend on it.
    TFakeControl& c = fenster.dazu(u"Form1"_s, u"X1"_s, f.art, f.tag);
    c.caption = u"eigen"_s;
    schreiben(TSprachen::Basisdatei, basisZeilen(fenster.controls, u"161"_s));

    sprachen().DateiLaden1Click(basis(), u"de"_s);

    EXPECT_EQ(c.caption, f.caption ? u"DE X1"_s : u"eigen"_s);
    EXPECT_EQ(c.hint, u"Hinweis X1"_s) << "every kind gets its hint";
    EXPECT_EQ(c.zeichensatz, f.zeichensatz ? std::optional(161) : std::nullopt);
}

// Menu items get no character set, Edit controls and labels with tag 8 keep their own caption; a
// button with tag 3 shows that another tag still gets a caption.
const ArtFall ArtFaelle[] = {
    {"MenuItem", Art::Menuepunkt, 0, true, false},
    {"Label", Art::Label, 0, true, true},
    {"LabelWithTag8", Art::Label, 8, false, true},
    {"Panel", Art::Panel, 0, true, true},
    {"SpeedButton", Art::SpeedButton, 0, true, true},
    {"Button", Art::Button, 3, true, true},
    {"CheckBox", Art::CheckBox, 0, true, true},
    {"RadioButton", Art::RadioButton, 0, true, true},
    {"TabSheet", Art::TabSheet, 0, true, true},
    {"RadioGroup", Art::RadioGroup, 0, true, true},
    {"Edit", Art::Edit, 0, false, true},
    {"Form", Art::Form, 0, true, true},
};

INSTANTIATE_TEST_SUITE_P(Arten, ArtRegeln, testing::ValuesIn(ArtFaelle),
                         [](const testing::TestParamInfo<ArtFall>& info) { return std::string(info.param.name); });

// A character-set line that is not a whole number is skipped, while the caption is still applied.
TEST_F(Sprachen, ACharacterSetThatIsNoWholeNumberIsLeftAlone)
{
    TFakeControl& c = fenster.dazu(u"Form1"_s, u"Label1"_s);
    schreiben(TSprachen::Basisdatei, basisZeilen(fenster.controls, u"Cyrillic"_s));
    sprachen().DateiLaden1Click(basis(), u"de"_s);
    EXPECT_EQ(c.caption, u"DE Label1"_s);
    EXPECT_FALSE(c.zeichensatz.has_value());
}

// Radio.txt.<code> replaces the star options and meldungen.txt.<code> the messages line by line
// from index 0; indexes past the file's last line read as empty.
TEST_F(Sprachen, StarOptionsAndMessagesComeFromTheFilesOfTheCode)
{
    fenster.dazu(u"Form1"_s, u"Label1"_s);
    schreiben(TSprachen::Basisdatei, basisZeilen(fenster.controls));
    schreiben(u"Radio.txt.en"_s, {u"at random"_s, u"rarest star"_s, u"longest overdue star"_s});
    QStringList zwanzig;
    for (int i = 0; i < 20; ++i)
        zwanzig.append(u"Message %1 "_s.arg(i));
    schreiben(u"meldungen.txt.en"_s, zwanzig);

    sprachen().DateiLaden1Click(basis(), u"en"_s);

    EXPECT_EQ(kern->optionen().radioItems(),
              (QStringList{u"at random"_s, u"rarest star"_s, u"longest overdue star"_s}));
    EXPECT_EQ(kern->Meldung(8), u"Message 8 "_s) << "trailing blanks belong to the message";
    EXPECT_EQ(kern->Meldung(19), u"Message 19 "_s);
    EXPECT_EQ(kern->Meldung(20), QString()) << "a short messages file leaves the rest empty";
    EXPECT_EQ(kern->Meldung(30), QString());

    // A code without such files keeps what is there.
    sprachen().DateiLaden1Click(basis(), u"fr"_s);
    EXPECT_EQ(kern->optionen().radioItems().first(), u"at random"_s);
    EXPECT_EQ(kern->Meldung(8), u"Message 8 "_s);
}

// The star choice has three meanings whatever the file holds.
TEST_F(Sprachen, StarOptionsAreAlwaysThree)
{
    fenster.dazu(u"Form1"_s, u"Label1"_s);
    schreiben(TSprachen::Basisdatei, basisZeilen(fenster.controls));
    const QStringList vorher = kern->optionen().radioItems();
    // The later checks rely on exactly three options before any file is read.
    ASSERT_EQ(vorher.size(), 3);

    schreiben(u"Radio.txt.en"_s, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s});
    sprachen().DateiLaden1Click(basis(), u"en"_s);
    // Lines after the third are ignored.
    EXPECT_EQ(kern->optionen().radioItems(), (QStringList{u"a"_s, u"b"_s, u"c"_s}));

    // The originals are restored so the next load shows which options a one-line file leaves
    // alone.
    kern->optionen().setRadioItems(vorher);
    schreiben(u"Radio.txt.en"_s, {u"nur eins"_s});
    sprachen().DateiLaden1Click(basis(), u"en"_s);
    // A file with one line replaces only the first option.
    EXPECT_EQ(kern->optionen().radioItems(), (QStringList{u"nur eins"_s, vorher.at(1), vorher.at(2)}));
}

class Kodierungen : public Sprachen, public testing::WithParamInterface<Kodierung>
{};

TEST_P(Kodierungen, FilesAreReadWithOrWithoutAByteOrderMark)
{
    TFakeControl& c = fenster.dazu(u"Form1"_s, u"Label1"_s);
    schreiben(TSprachen::Basisdatei, basisZeilen(fenster.controls), GetParam());
    // Greek and Chinese texts show that non-Latin characters survive each encoding in all three
    // files.
    schreiben(u"EuroVek.txt.gr"_s, {u"Ελληνικά"_s, u"Υπόδειξη"_s}, GetParam());
    schreiben(u"meldungen.txt.gr"_s, {u"Μήνυμα"_s, u"中文"_s}, GetParam());

    sprachen().DateiLaden1Click(basis(), u"gr"_s);

    EXPECT_EQ(c.caption, u"Ελληνικά"_s);
    EXPECT_EQ(c.hint, u"Υπόδειξη"_s);
    EXPECT_EQ(kern->Meldung(1), u"中文"_s);
}

INSTANTIATE_TEST_SUITE_P(Alle, Kodierungen,
                         testing::Values(Kodierung::Utf8, Kodierung::Utf8Bom, Kodierung::Utf16LE, Kodierung::Utf16BE));

// The core keeps its own texts for main-window controls by name. A load updates them from Form1's
// BitBtn4 but not from Form6's BitBtn1, although both share the name BitBtn1 with a main-window
// text.
TEST_F(Sprachen, TheMainWindowsCaptionsInTheCoreFollowTheLanguage)
{
    TFakeControl& knopf = fenster.dazu(u"Form1"_s, u"BitBtn4"_s, Art::Button);
    fenster.dazu(u"Form6"_s, u"BitBtn1"_s, Art::Button);
    kern->oberflaeche().setText(u"BitBtn4"_s, u"Tipps berechnen"_s);
    kern->oberflaeche().setText(u"BitBtn1"_s, u"&Datenbank aktualisieren"_s);
    schreiben(TSprachen::Basisdatei, basisZeilen(fenster.controls));
    schreiben(u"EuroVek.txt.en"_s, sprachZeilen(fenster.controls, u"en"_s));

    sprachen().DateiLaden1Click(basis(), u"en"_s);

    EXPECT_EQ(knopf.caption, u"en BitBtn4"_s);
    EXPECT_EQ(kern->oberflaeche().text(u"BitBtn4"_s), u"en BitBtn4"_s);
    EXPECT_EQ(kern->oberflaeche().text(u"BitBtn1"_s), u"&Datenbank aktualisieren"_s)
        << "a dialog's control of the same name is not the main window's";
}

// Fifty rounds of random bytes from a fixed seed, so every run sees the same bytes; each round
// writes them to all three files.
TEST_F(Sprachen, AnyBytesAsFilesEndInMessagesNotInACrash)
{
    for (int i = 0; i < 5; ++i)
        fenster.dazu(u"Form1"_s, u"Label"_s + QString::number(i));
    QRandomGenerator zufall(42);
    for (int runde = 0; runde < 50; ++runde) {
        QByteArray bytes(qsizetype(zufall.bounded(4000)), '\0');
        for (char& b : bytes)
            b = char(zufall.bounded(256));
        // Every other round with line ends, so there are many short lines.
        if (runde % 2)
            for (qsizetype i = 0; i < bytes.size(); i += 7)
                bytes[i] = '\n';
        for (const QString& name : {TSprachen::Basisdatei, u"EuroVek.txt.xx"_s, u"meldungen.txt.xx"_s}) {
            QFile datei(land() + name);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write(bytes);
        }
        // Cleared so each round counts only its own messages.
        fakes.dialoge.meldungen.clear();
        sprachen().DateiLaden1Click(basis(), u"xx"_s);
        // Each of the five controls must be reported exactly once per round.
        EXPECT_EQ(fakes.dialoge.meldungen.size(), 5) << "no block of random bytes names a control";
    }
}

// After a switch nothing of the old language stays in what the program wrote at run time:
// the chart caption and the current-draw line with its weekday and its cross sum.
TEST_F(Sprachen, TextsWrittenAtRunTimeAreWrittenAnewInTheNewLanguage)
{
    fenster.dazu(u"Form1"_s, u"Label1"_s);
    schreiben(TSprachen::Basisdatei, basisZeilen(fenster.controls));
    QStringList englisch = TMeldungen::deutsch();
    englisch[6] = u"Number distribution"_s;
    englisch[8] = u"Cross sum: "_s;
    schreiben(u"meldungen.txt.en"_s, englisch);

    TFormFelder& f = kern->felder();
    f.Datum1 = TDatum::aus(QDate(2020, 7, 31)); // a Friday
    // The cross sum expected below is 3+5+7+20+44 = 79, the first five entries; the last three do
    // not enter it.
    const int zahl[8] = {3, 5, 7, 20, 44, 0, 2, 9};
    for (int i = 1; i <= 8; ++i)
        f.Zahl[i] = zahl[i - 1];
    kern->pruefung().ziehungZeigen(TScheinpruefung::TFormat::C);
    // The title is a function of message 6, so it can follow the language when the messages
    // change.
    kern->diagramm().setTitel([this] { return kern->Meldung(6); });
    EXPECT_TRUE(kern->oberflaeche().text(u"Label35"_s).startsWith(u"Fr 31.07.20"_s));
    EXPECT_EQ(kern->diagramm().titel(), u"Zahlenverteilung"_s);

    sprachen().DateiLaden1Click(basis(), u"en"_s);

    // After the switch the draw line gets the English short weekday, and Label35 repeats Label29.
    EXPECT_TRUE(kern->oberflaeche().text(u"Label29"_s).startsWith(u"Fri 31.07.20    3  5  7"_s))
        << kern->oberflaeche().text(u"Label29"_s).toStdString();
    EXPECT_EQ(kern->oberflaeche().text(u"Label35"_s), kern->oberflaeche().text(u"Label29"_s));
    EXPECT_EQ(kern->oberflaeche().text(u"Label13"_s), u"Cross sum: 79"_s);
    EXPECT_EQ(kern->diagramm().titel(), u"Number distribution"_s);

    // Switching back needs a German messages file too, because messages come only from the files
    // of the chosen code.
    schreiben(u"meldungen.txt.de"_s, TMeldungen::deutsch());
    sprachen().DateiLaden1Click(basis(), u"de"_s);
    EXPECT_TRUE(kern->oberflaeche().text(u"Label35"_s).startsWith(u"Fr 31.07.20"_s));
    EXPECT_EQ(kern->oberflaeche().text(u"Label13"_s), u"Quersumme: 79"_s);
    EXPECT_EQ(kern->diagramm().titel(), u"Zahlenverteilung"_s);
}

// Every language of the menu has a locale of its own for its day names and Qt's own texts.
TEST_P(SprachHandler, HasALocaleOfItsOwn)
{
    // gebietsschema gives each code a QLocale: only "de" is German and only the Arabic row reads
    // right to left.
    const QLocale gebiet = TSprachen::gebietsschema(GetParam().code);
    EXPECT_EQ(gebiet.language() == QLocale::German, GetParam().code == u"de"_s) << GetParam().code.toStdString();
    EXPECT_EQ(gebiet.textDirection() == Qt::RightToLeft, GetParam().nummer == TSprachen::Arabisch);
    const QString tag = TDatum::wochentagKurz(QDate(2020, 7, 31), gebiet);
    EXPECT_FALSE(tag.isEmpty());
    // The short weekday must be non-empty and carry no trailing dot.
    EXPECT_FALSE(tag.endsWith(u'.'));
}
