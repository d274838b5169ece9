#include "TSprachQuelle.h"
#include "TSprachSchreiber.h"

#include "base/TFehler.h"
#include "base/TTextZeilen.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

struct QuellFall
{
    const char* name;
    const char* zeile; // UTF-8
    const char* caption;
    const char* hint;
    bool gelesen;
};

void PrintTo(const QuellFall& f, std::ostream* os)
{
    *os << f.name;
}

class QuellZeile : public testing::TestWithParam<QuellFall>
{};

TEST_P(QuellZeile, FieldsEscapesAndRefusedLines)
{
    const QuellFall& f = GetParam();
    const TSprachQuelle q = TSprachQuelle::lesen(QByteArray("# window\tname\tcaption\thint\n\n") + f.zeile + '\n');
    const TSprachQuelle::TText* t = q.text(u"Form1"_s, u"BitBtn4"_s);
    if (!f.gelesen) {
        EXPECT_EQ(t, nullptr);
        EXPECT_EQ(q.fehler().size(), 1);
        EXPECT_TRUE(q.fehler().value(0).startsWith(u"line 3: "_s)) << q.fehler().value(0).toStdString();
        return;
    }
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, QString::fromUtf8(f.caption));
    EXPECT_EQ(t->hint, QString::fromUtf8(f.hint));
    EXPECT_TRUE(q.fehler().isEmpty());
}

const QuellFall QuellFaelle[] = {
    {"Plain", "Form1\tBitBtn4\tCalculate tips\tStart here.", "Calculate tips", "Start here.", true},
    {"EmptyTextsAndTrailingBlanks", "Form1\tBitBtn4\t\tCross sum: ", "", "Cross sum: ", true},
    {"Escapes", "Form1\tBitBtn4\ta\\tb\tc\\nd\\\\", "a\tb", "c\nd\\", true},
    {"NonLatin", "Form1\tBitBtn4\tΥπολογισμός\t计算", "Υπολογισμός", "计算", true},
    {"ThreeFields", "Form1\tBitBtn4\tCalculate tips", "", "", false},
    {"ARawTabInAText", "Form1\tBitBtn4\tCalculate\ttips\thint", "", "", false},
    {"UnknownEscape", "Form1\tBitBtn4\tC:\\x\thint", "", "", false},
    {"BackslashAtTheEnd", "Form1\tBitBtn4\tcaption\thint\\", "", "", false},
};

INSTANTIATE_TEST_SUITE_P(Zeilen, QuellZeile, testing::ValuesIn(QuellFaelle),
                         [](const testing::TestParamInfo<QuellFall>& info) { return std::string(info.param.name); });

TEST(TSprachQuelle, AControlGivenTwiceIsAnErrorAndTheFirstLineCounts)
{
    const TSprachQuelle q =
        TSprachQuelle::lesen("Form1\tLabel1\terste\t\nForm3\tLabel1\tandere\t\nForm1\tLabel1\tzweite\t\n");
    ASSERT_NE(q.text(u"Form1"_s, u"Label1"_s), nullptr);
    EXPECT_EQ(q.text(u"Form1"_s, u"Label1"_s)->caption, u"erste"_s);
    EXPECT_EQ(q.text(u"Form3"_s, u"Label1"_s)->caption, u"andere"_s);
    EXPECT_EQ(q.fehler(), QStringList{u"line 3: Form1 Label1 given twice"_s});
}

TEST(TSprachQuelle, AnEscapedLineReadsBackAsItWasWritten)
{
    const TSprachQuelle::TText text{u"a\tb\\n"_s, u"x\ny\\"_s};
    const TSprachQuelle q = TSprachQuelle::lesen(TSprachQuelle::zeile(u"Form1"_s, u"L"_s, text).toUtf8());
    ASSERT_NE(q.text(u"Form1"_s, u"L"_s), nullptr);
    EXPECT_EQ(q.text(u"Form1"_s, u"L"_s)->caption, text.caption);
    EXPECT_EQ(q.text(u"Form1"_s, u"L"_s)->hint, text.hint);
}

namespace {

const QList<TSprachSchreiber::TEintrag> Eintraege = {
    {u"Form1"_s, u"Form1"_s, {u"Zandvorms EuroMillion"_s, QString()}},
    {u"Form1"_s, u"BitBtn4"_s, {u"Tipps berechnen"_s, u"Starten Sie hier"_s}},
    {u"Form3"_s, u"BitBtn1"_s, {u"&Abbrechen"_s, QString()}},
};

} // namespace

TEST(TSprachSchreiber, ALanguageFileHasABlockPerControlWithGermanWhereTheSourceLacksOne)
{
    const TSprachQuelle q =
        TSprachQuelle::lesen("Form3\tBitBtn1\t&Cancel\t\nForm1\tForm1\tZandvorm's\t\nForm1\tBitBtn99\tGone\t\n");
    const TSprachSchreiber::TSprachdatei datei = TSprachSchreiber::sprachdatei(Eintraege, q);

    EXPECT_TRUE(datei.bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(TTextZeilen::zeilen(datei.bytes), (QStringList{u"Zandvorm's"_s, QString(), u"Tipps berechnen"_s,
                                                             u"Starten Sie hier"_s, u"&Cancel"_s, QString()}));
    EXPECT_EQ(datei.fehlend, QStringList{u"Form1 BitBtn4"_s});
    EXPECT_EQ(datei.ueberzaehlig, QStringList{u"Form1 BitBtn99"_s});

    const QStringList basis = TTextZeilen::zeilen(TSprachSchreiber::basisdatei(Eintraege));
    EXPECT_EQ(basis.size(), 15);
    EXPECT_EQ(basis.mid(5, 5),
              (QStringList{u"Form1"_s, u"BitBtn4"_s, u"Tipps berechnen"_s, u"Starten Sie hier"_s, u"1"_s}));
}

TEST(TSprachSchreiber, TheTemplateKeepsTranslationsAndOffersTheRestCommentedOut)
{
    const TSprachQuelle alt = TSprachQuelle::lesen("Form1\tBitBtn4\tCalculate tips\tStart here\n");
    const QStringList zeilen = TTextZeilen::zeilen(TSprachSchreiber::vorlage(Eintraege, alt));
    EXPECT_EQ(zeilen,
              (QStringList{u"# window\tname\tcaption\thint"_s, u"#Form1\tForm1\tZandvorms EuroMillion\t"_s,
                           u"Form1\tBitBtn4\tCalculate tips\tStart here"_s, u"#Form3\tBitBtn1\t&Abbrechen\t"_s}));
    // Read back, the commented lines are no translations yet.
    const TSprachQuelle wieder = TSprachQuelle::lesen(TSprachSchreiber::vorlage(Eintraege, alt));
    EXPECT_EQ(wieder.schluessel().size(), 1);
}

TEST(TSprachSchreiber, ATextWithALineBreakCannotBeWritten)
{
    EXPECT_THROW(TSprachSchreiber::zeilenDatei({u"eins"_s, u"zwei\ndrei"_s}), TFehler);
    EXPECT_THROW(TSprachSchreiber::zeilenDatei({u"zwei\rdrei"_s}), TFehler);
    EXPECT_EQ(TSprachSchreiber::zeilenDatei({u"a "_s, QString(), u"ü"_s}), QByteArray("\xEF\xBB\xBF"
                                                                                      "a \n\n\xC3\xBC\n"));
}
