#include "referenz/TTestKern.h"
#include "support/TOhneFenster.h"

#include "TSprachSchreiber.h"
#include "base/TTextZeilen.h"
#include "forms/TAnwendung.h"
#include "forms/TForm1.h"
#include "forms/TQtKomponente.h"
#include "forms/TQtKomponenten.h"
#include "forms/TRadioGruppe.h"
#include "kern/TStart.h"
#include "referenz/TBauOrte.h"
#include "shell/TSchluessel.h"
#include "shell/TSprachen.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

using Art = TKomponentenArt;

QString landPfad(const QString& name)
{
    return QStringLiteral(EUROVEK_BIN) + u"/land/"_s + name;
}

QString quellenPfad(const QString& name)
{
    return QStringLiteral(EUROVEK_QUELLE) + u"/land/quellen/"_s + name;
}

QStringList zeilenVon(const QString& pfad)
{
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return TTextZeilen::zeilen(datei.readAll());
}

bool mitCaption(const IKomponente& k)
{
    return k.art() != Art::Edit && !(k.art() == Art::Label && k.tag() != 0);
}

struct TText
{
    QString caption;
    QString hint;
};

class SprachFenster : public ::testing::Test
{
protected:
    SprachFenster()
    {
        // With a draw to show, the start has nothing to say.
        t.historieSchreiben({ziehung(QDate(2016, 4, 8), {3, 5, 7, 20, 44}, 2, 9)});
        anwendung = std::make_unique<TAnwendung>(t.kern(), t.speicher(), ohneFenster(t.fakes()));
    }
    ~SprachFenster() override { QApplication::setLayoutDirection(Qt::LeftToRight); }

    std::vector<std::unique_ptr<IKomponente>> komponenten() { return TQtKomponenten::besuchen(anwendung->fenster()); }

    QList<TText> texte()
    {
        QList<TText> liste;
        for (const auto& k : komponenten())
            liste.append({k->caption(), k->hint()});
        return liste;
    }

    template <typename T = QObject>
    T* finde(const QString& name)
    {
        T* o = anwendung->form1().findChild<T*>(name);
        EXPECT_NE(o, nullptr) << name.toStdString();
        return o;
    }

    // Every listed control shows caption and hint of its block of `sprache` (two lines
    // a block) and the base file lists exactly the visited controls.
    void bloeckePruefen(const QStringList& sprache)
    {
        const QStringList basis = zeilenVon(landPfad(TSprachen::Basisdatei));
        const auto liste = komponenten();
        ASSERT_EQ(basis.size(), qsizetype(liste.size()) * 5);
        ASSERT_EQ(sprache.size(), qsizetype(liste.size()) * 2);
        for (size_t i = 0; i < liste.size(); ++i) {
            const IKomponente& k = *liste[i];
            const std::string wer = QString(k.fenster() + u' ' + k.name()).toStdString();
            ASSERT_EQ(basis.at(qsizetype(i) * 5), k.fenster()) << wer;
            ASSERT_EQ(basis.at(qsizetype(i) * 5 + 1), k.name()) << wer;
            if (mitCaption(k)) {
                EXPECT_EQ(k.caption(), sprache.at(qsizetype(i) * 2)) << wer;
            }
            EXPECT_EQ(k.hint(), sprache.at(qsizetype(i) * 2 + 1)) << wer;
        }
    }

    TTestKern t;
    std::unique_ptr<TAnwendung> anwendung;
};

} // namespace

TEST_F(SprachFenster, EnglishGivesEveryListedControlTheTextsOfItsBlock)
{
    // Pages brought to the front change Qt's own order of the children; the visit keeps its own.
    finde<QTabWidget>(u"PageControl1"_s)->setCurrentIndex(3);
    finde<QTabWidget>(u"PageControl2"_s)->setCurrentIndex(4);
    finde<QTabWidget>(u"PageControl1"_s)->setCurrentIndex(1);

    t.kern().sprachen().Englich1Click();

    EXPECT_EQ(t.fakes().dialoge.meldungen.join(u" | "_s).toStdString(), "") << "no control without its block";
    bloeckePruefen(zeilenVon(landPfad(u"EuroVek.txt.en"_s)));
    EXPECT_EQ(finde<QAbstractButton>(u"BitBtn4"_s)->text(), u"Calculate tips"_s);
    auto* seiten = finde<QTabWidget>(u"PageControl1"_s);
    EXPECT_EQ(seiten->tabText(seiten->indexOf(finde<QWidget>(u"TabSheet1"_s))), u"Tip overview"_s);
    EXPECT_EQ(t.kern().oberflaeche().text(u"BitBtn4"_s), u"Calculate tips"_s);
    EXPECT_EQ(t.kern().Meldung(8), u"Cross sum: "_s);
    EXPECT_EQ(finde<TRadioGruppe>(u"RadioGroup2"_s)->knoepfe().first()->text(), u"choose at random"_s);
    EXPECT_EQ(finde<QLineEdit>(u"ProxyHostEdit"_s)->placeholderText(), u"no proxy"_s);
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
}

namespace {

// The caption and hint lines of every block of the base file, as a language file has them.
QStringList basisTexte()
{
    const QStringList basis = zeilenVon(landPfad(TSprachen::Basisdatei));
    QStringList texte;
    for (qsizetype i = 0; i + 4 < basis.size(); i += 5)
        texte << basis.at(i + 2) << basis.at(i + 3);
    return texte;
}

} // namespace

// Every language of the menu on all windows, whether its files are shipped yet or not.
class JedeSprache : public SprachFenster, public testing::WithParamInterface<TSprachen::TSprache>
{};

TEST_P(JedeSprache, GivesEveryListedControlItsBlockWithoutAMissingBlockMessage)
{
    const TSprachen::TSprache& s = GetParam();

    (t.kern().sprachen().*(s.handler))();

    EXPECT_EQ(t.fakes().dialoge.meldungen.join(u" | "_s).toStdString(), "") << "no control without its block";
    const QString sprachdatei = landPfad(TSprachen::Basisdatei + u'.' + s.code);
    // Without a language file the base file's German texts are applied.
    bloeckePruefen(QFile::exists(sprachdatei) ? zeilenVon(sprachdatei) : basisTexte());

    const QString meldungen = landPfad(u"meldungen.txt."_s + s.code);
    EXPECT_EQ(t.kern().meldungen().zeilen(), QFile::exists(meldungen) ? zeilenVon(meldungen) : TMeldungen::deutsch());
    const QString radio = landPfad(u"Radio.txt."_s + s.code);
    if (QFile::exists(radio)) {
        EXPECT_EQ(t.kern().optionen().radioItems(), zeilenVon(radio));
    }

    QStringList markiert;
    for (QAction* a : anwendung->form1().sprachEintraege())
        if (a->isChecked())
            markiert.append(a->objectName());
    EXPECT_EQ(markiert, QStringList{s.menuePunkt});
    EXPECT_EQ(t.kern().felder().sprache, s.nummer);
    EXPECT_EQ(anwendung->form1().layoutDirection(),
              s.nummer == TSprachen::Arabisch ? Qt::RightToLeft : Qt::LeftToRight);
}

INSTANTIATE_TEST_SUITE_P(Menue, JedeSprache, testing::ValuesIn(TSprachen::tabelle()),
                         [](const testing::TestParamInfo<TSprachen::TSprache>& info) {
                             return info.param.handlerName.toStdString();
                         });

TEST_F(SprachFenster, GermanWithOnlyTheBaseFileBringsBackTheBuiltInTexts)
{
    ASSERT_FALSE(QFile::exists(landPfad(u"EuroVek.txt.de"_s)));
    const QList<TText> deutsch = texte();
    const QStringList items = t.kern().optionen().radioItems();

    t.kern().sprachen().Englich1Click();
    ASSERT_NE(finde<QAbstractButton>(u"BitBtn4"_s)->text(), u"Tipps berechnen"_s);
    t.kern().sprachen().Deutsch1Click();

    EXPECT_EQ(t.fakes().dialoge.meldungen.join(u" | "_s).toStdString(), "");
    const auto liste = komponenten();
    const QList<TText> wieder = texte();
    ASSERT_EQ(wieder.size(), deutsch.size());
    for (qsizetype i = 0; i < wieder.size(); ++i) {
        const IKomponente& k = *liste[size_t(i)];
        const std::string wer = QString(k.fenster() + u' ' + k.name()).toStdString();
        if (mitCaption(k)) {
            EXPECT_EQ(wieder[i].caption, deutsch[i].caption) << wer;
        }
        EXPECT_EQ(wieder[i].hint, deutsch[i].hint) << wer;
    }
    EXPECT_EQ(t.kern().meldungen().zeilen(), TMeldungen::deutsch());
    EXPECT_EQ(t.kern().optionen().radioItems(), items);
    EXPECT_EQ(t.kern().oberflaeche().text(u"BitBtn4"_s), u"Tipps berechnen"_s);
}

TEST_F(SprachFenster, ArabicLaysTheWindowsOutRightToLeftUntilAnotherLanguage)
{
    t.kern().sprachen().ArabicClick();
    EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(anwendung->form1().layoutDirection(), Qt::RightToLeft);
    EXPECT_TRUE(finde<QAction>(u"Arabic"_s)->isChecked());
    EXPECT_EQ(t.kern().felder().sprache, 22);

    t.kern().sprachen().Englich1Click();
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(anwendung->form1().layoutDirection(), Qt::LeftToRight);
    EXPECT_FALSE(finde<QAction>(u"Arabic"_s)->isChecked());
}

TEST_F(SprachFenster, TheMenuItemsRunTheirLanguagesHandlers)
{
    finde<QAction>(u"Englich1"_s)->trigger();
    EXPECT_EQ(t.kern().felder().sprache, 2);
    EXPECT_EQ(finde<QAction>(u"Berechnen1"_s)->text(), u"&Calculate"_s);

    finde<QAction>(u"Deutsch1"_s)->trigger();
    EXPECT_EQ(t.kern().felder().sprache, 1);
    EXPECT_EQ(finde<QAction>(u"Berechnen1"_s)->text(), u"&Berechnen"_s);
    QStringList markiert;
    for (QAction* a : anwendung->form1().sprachEintraege())
        if (a->isChecked())
            markiert.append(a->objectName());
    EXPECT_EQ(markiert, QStringList{u"Deutsch1"_s});
}

TEST(SprachStart, TheStoredLanguageIsAppliedWhenTheProgramStarts)
{
    TTestKern t;
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {3, 5, 7, 20, 44}, 2, 9)});
    TSchluessel(t.speicher(), TStart::Schluessel).schreibeInteger(u"Sprache"_s, 2);
    TAnwendung anwendung(t.kern(), t.speicher(), ohneFenster(t.fakes()));
    EXPECT_EQ(anwendung.form1().findChild<QAbstractButton*>(u"BitBtn4"_s)->text().toStdString(), "Calculate tips");
    EXPECT_TRUE(anwendung.form1().findChild<QAction*>(u"Englich1"_s)->isChecked());
    EXPECT_EQ(t.kern().Meldung(8), u"Cross sum: "_s);
    EXPECT_EQ(t.fakes().dialoge.meldungen.join(u" | "_s).toStdString(), "");
}

struct ArtFall
{
    const char* fenster;
    const char* name;
    std::optional<TKomponentenArt> art; // nothing: not visited
    bool laufzeit = false;              // a label showing the program's own text
};

void PrintTo(const ArtFall& f, std::ostream* os)
{
    *os << f.fenster << ' ' << f.name;
}

class Komponentenart : public SprachFenster, public testing::WithParamInterface<ArtFall>
{};

TEST_P(Komponentenart, KindAndTagOfAControl)
{
    const ArtFall& f = GetParam();
    const auto liste = komponenten();
    const auto it = std::find_if(liste.begin(), liste.end(), [&f](const auto& k) {
        return k->fenster() == QLatin1StringView(f.fenster) && k->name() == QLatin1StringView(f.name);
    });
    if (!f.art) {
        EXPECT_EQ(it, liste.end());
        return;
    }
    ASSERT_NE(it, liste.end());
    EXPECT_EQ((*it)->art(), *f.art);
    EXPECT_EQ((*it)->tag() != 0, f.laufzeit);
}

const ArtFall ArtFaelle[] = {
    {"Form1", "Form1", Art::Form},
    {"Form1", "Datei1", Art::Menuepunkt},
    {"Form1", "Englich1", Art::Menuepunkt},
    {"Form1", "BildSpeichern1", Art::Menuepunkt},
    {"Form1", "Label28", Art::Label},
    {"Form1", "Label29", Art::Label, true},
    {"Form1", "Label35", Art::Label, true},
    {"Form1", "Label13", Art::Label, true},
    {"Form1", "Label22", Art::Label, true},
    {"Form1", "Label36", Art::Label, true},
    {"Form1", "Losnummer", Art::Label, true},
    {"Form1", "Panel1", Art::Label, true},
    {"Form1", "Label43", Art::Label},
    {"Form1", "Panel6", Art::Panel},
    {"Form1", "GroupBoxProxy", Art::Panel},
    {"Form1", "SpeedButton5", Art::SpeedButton},
    {"Form1", "BitBtn4", Art::Button},
    {"Form1", "CheckBox31", Art::CheckBox},
    {"Form1", "TabSheet9", Art::TabSheet},
    {"Form1", "RadioGroup1", Art::RadioGroup},
    {"Form1", "Edit85", Art::Edit},
    {"Form1", "Edit1", Art::Edit},
    {"Form8", "RadioGroup1", Art::RadioGroup},
    {"ZKSForm", "LabeledEdit5", Art::Edit},
    {"Form1", "DateTimePicker1", std::nullopt},
    {"Form1", "UpDown8", std::nullopt},
    {"Form1", "Chart1", std::nullopt},
    {"Form1", "PageControl1", std::nullopt},
    {"Form1", "StatusBar1", std::nullopt},
    {"Form1", "ScrollLeftButton", std::nullopt},
    {"AbgabeForm", "Memo1", std::nullopt},
    {"ZKSForm", "LabeledEdit1", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Fenster, Komponentenart, testing::ValuesIn(ArtFaelle),
                         [](const testing::TestParamInfo<ArtFall>& info) {
                             return std::string(info.param.fenster) + '_' + info.param.name;
                         });

TEST_F(SprachFenster, WindowsInTheOrderOfCreationEachStartingWithItself)
{
    QStringList folge;
    for (const auto& k : komponenten())
        if (folge.isEmpty() || folge.last() != k->fenster())
            folge.append(k->fenster());
    EXPECT_EQ(folge, (QStringList{u"Form1"_s, u"Form3"_s, u"Form5"_s, u"Form6"_s, u"Form8"_s, u"AbgabeForm"_s,
                                  u"ZKSForm"_s, u"ZufallForm"_s}));
    for (const auto& k : komponenten()) {
        if (k->art() == Art::Form) {
            EXPECT_EQ(k->name(), k->fenster());
        }
    }

    // The pages in the order the main window creates them.
    QStringList seiten;
    for (const auto& k : komponenten())
        if (k->art() == Art::TabSheet && k->fenster() == u"Form1")
            seiten.append(k->name());
    EXPECT_EQ(seiten, (QStringList{u"TabSheet1"_s, u"TabSheet5"_s, u"TabSheet2"_s, u"TabSheet3"_s, u"TabSheet6"_s,
                                   u"TabSheet7"_s, u"TabSheet8"_s, u"TabSheet9"_s, u"TabSheet10"_s, u"TabSheet4"_s}));
}

namespace {

// Texts a user sees on a control that no language could reach: the control has no name.
void unbenannteTexte(QObject* eltern, QStringList& funde)
{
    for (QObject* kind : eltern->children()) {
        const auto* widget = qobject_cast<QWidget*>(kind);
        if ((widget && widget->isWindow() && !qobject_cast<QMenu*>(kind)) || qobject_cast<QTabBar*>(kind))
            continue;
        const QString name = kind->objectName();
        const bool benannt = !name.isEmpty() && !name.startsWith(u"qt_");
        QString text;
        if (auto* label = qobject_cast<QLabel*>(kind))
            text = label->text();
        else if (auto* knopf = qobject_cast<QAbstractButton*>(kind))
            text = knopf->text();
        else if (auto* gruppe = qobject_cast<QGroupBox*>(kind))
            text = gruppe->title();
        else if (auto* eintrag = qobject_cast<QAction*>(kind); eintrag && !eintrag->menu() && !eintrag->isSeparator())
            text = eintrag->text();
        // The items of a radio group are the group's texts, not controls.
        const bool item = qobject_cast<QRadioButton*>(kind) && qobject_cast<QGroupBox*>(kind->parent());
        if (!benannt && !text.isEmpty() && !item)
            funde.append(text);
        unbenannteTexte(kind, funde);
    }
}

} // namespace

TEST_F(SprachFenster, EveryTextInTheWindowsBelongsToANamedControl)
{
    for (QWidget* fenster : anwendung->fenster()) {
        QStringList funde;
        unbenannteTexte(fenster, funde);
        EXPECT_EQ(funde, QStringList()) << fenster->objectName().toStdString()
                                        << ": these texts would stay German in every language";
    }
}

struct ZeichensatzFall
{
    int zeichensatz;
    std::optional<QFontDatabase::WritingSystem> schrift; // nothing: the family stays
};

class Zeichensatz : public testing::TestWithParam<ZeichensatzFall>
{};

TEST_P(Zeichensatz, TheFontGetsAFamilyWithTheScriptsGlyphs)
{
    const ZeichensatzFall& f = GetParam();
    if (f.schrift && QFontDatabase::families(*f.schrift).isEmpty())
        GTEST_SKIP() << "no font for this script installed (scripts/setup.sh installs them)";
    QWidget fenster;
    auto* label = new QLabel(u"Text"_s, &fenster);
    label->setObjectName(u"Label1"_s);
    QFont schrift(u"DejaVu Sans"_s);
    schrift.setPointSize(13);
    label->setFont(schrift);
    const QString vorher = QFontInfo(label->font()).family();

    TQtKomponente(label, u"Fenster"_s, Art::Label).setZeichensatz(f.zeichensatz);

    const QString nachher = QFontInfo(label->font()).family();
    if (f.schrift) {
        EXPECT_TRUE(QFontDatabase::writingSystems(nachher).contains(*f.schrift)) << nachher.toStdString();
    } else {
        EXPECT_EQ(nachher, vorher);
    }
    EXPECT_EQ(label->font().pointSize(), 13);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Zeichensatz,
    testing::Values(ZeichensatzFall{1, std::nullopt}, ZeichensatzFall{0, std::nullopt},
                    ZeichensatzFall{99, std::nullopt}, ZeichensatzFall{134, QFontDatabase::SimplifiedChinese},
                    ZeichensatzFall{136, QFontDatabase::TraditionalChinese},
                    ZeichensatzFall{204, QFontDatabase::Cyrillic}, ZeichensatzFall{161, QFontDatabase::Greek},
                    ZeichensatzFall{178, QFontDatabase::Arabic}),
    [](const testing::TestParamInfo<ZeichensatzFall>& info) { return std::to_string(info.param.zeichensatz); });

namespace {

// Every language that has a file in the build's land folder or a keyed source.
std::vector<std::string> vorhandeneSprachen()
{
    std::set<std::string> codes;
    for (const QString& datei : QDir(QStringLiteral(EUROVEK_BIN) + u"/land"_s).entryList(QDir::Files)) {
        for (const QString& anfang : {u"EuroVek.txt."_s, u"Radio.txt."_s, u"meldungen.txt."_s})
            if (datei.startsWith(anfang))
                codes.insert(datei.mid(anfang.size()).toStdString());
    }
    for (const QFileInfo& tsv :
         QDir(QStringLiteral(EUROVEK_QUELLE) + u"/land/quellen"_s).entryInfoList({u"*.tsv"_s}, QDir::Files))
        codes.insert(tsv.completeBaseName().toStdString());
    return {codes.begin(), codes.end()};
}

} // namespace

class MitgelieferteSprache : public testing::TestWithParam<std::string>
{};

TEST_P(MitgelieferteSprache, FilesFitTheBaseFileTheCatalogueAndTheWindows)
{
    const QString code = QString::fromStdString(GetParam());
    const auto& tabelle = TSprachen::tabelle();
    EXPECT_TRUE(std::any_of(tabelle.begin(), tabelle.end(), [&](const auto& s) { return s.code == code; }))
        << "no language has the code " << GetParam();

    const QStringList basis = zeilenVon(landPfad(TSprachen::Basisdatei));
    ASSERT_EQ(basis.size() % 5, 0);
    const QString sprachdatei = landPfad(TSprachen::Basisdatei + u'.' + code);
    const QString meldungen = landPfad(u"meldungen.txt."_s + code);
    const QString radio = landPfad(u"Radio.txt."_s + code);
    const QString quelle = quellenPfad(code + u".tsv"_s);
    // German is the base file itself; every other language comes whole.
    if (code != u"de") {
        EXPECT_TRUE(QFile::exists(sprachdatei));
        EXPECT_TRUE(QFile::exists(quelle));
    }
    EXPECT_TRUE(QFile::exists(meldungen));
    EXPECT_TRUE(QFile::exists(radio));

    if (QFile::exists(sprachdatei)) {
        EXPECT_EQ(zeilenVon(sprachdatei).size(), basis.size() / 5 * 2) << "one block of two lines per base block";
    }
    if (QFile::exists(meldungen)) {
        EXPECT_EQ(zeilenVon(meldungen).size(), TMeldungen::deutsch().size()) << "one line per message";
    }
    if (QFile::exists(radio)) {
        EXPECT_EQ(zeilenVon(radio).size(), 3) << "one line per star option";
    }

    if (QFile::exists(quelle)) {
        QFile datei(quelle);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        const TSprachQuelle keyed = TSprachQuelle::lesen(datei.readAll());
        EXPECT_EQ(keyed.fehler(), QStringList());
        TTestKern t;
        TAnwendung anwendung(t.kern(), t.speicher(), ohneFenster(t.fakes()));
        const TSprachSchreiber::TSprachdatei ergebnis = TSprachSchreiber::sprachdatei(
            TSprachSchreiber::eintraege(TQtKomponenten::besuchen(anwendung.fenster())), keyed);
        EXPECT_EQ(ergebnis.fehlend, QStringList()) << "controls without a translation (German is shown)";
        EXPECT_EQ(ergebnis.ueberzaehlig, QStringList()) << "translations of controls that no longer exist";
    }
}

INSTANTIATE_TEST_SUITE_P(Land, MitgelieferteSprache, testing::ValuesIn(vorhandeneSprachen()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });
