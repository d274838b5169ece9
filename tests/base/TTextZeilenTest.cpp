#include "base/TTextZeilen.h"
#include "base/TZahlText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TZeilenFall
{
    const char* name;
    QByteArray bytes;
    QStringList zeilen;
};

class TTextZeilenTest : public ::testing::TestWithParam<TZeilenFall>
{};

TEST_P(TTextZeilenTest, SplitsLikeALineReader)
{
    EXPECT_EQ(TTextZeilen::zeilen(GetParam().bytes), GetParam().zeilen);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, TTextZeilenTest,
    ::testing::Values(TZeilenFall{"Empty", QByteArray(), {}}, TZeilenFall{"CrLf", "1,2\r\n3\r\n", {u"1,2"_s, u"3"_s}},
                      TZeilenFall{"LastLineWithoutEnd", "1\r\n2", {u"1"_s, u"2"_s}},
                      TZeilenFall{"BareLfAndCr", "1\n2\r3", {u"1"_s, u"2"_s, u"3"_s}},
                      TZeilenFall{"EmptyLinesKept", "\r\n\r\n7\r\n", {QString(), QString(), u"7"_s}},
                      // CR CR LF is an empty line between two ends, not one end.
                      TZeilenFall{"CrCrLf", "1\r\r\n2", {u"1"_s, QString(), u"2"_s}},
                      TZeilenFall{"Utf8Mark",
                                  "\xEF\xBB\xBF"
                                  "3,8\r\n",
                                  {u"3,8"_s}},
                      TZeilenFall{"Utf16LittleEndianMark",
                                  QByteArray("\xFF\xFE\x37\x00\x0D\x00\x0A\x00\x38\x00", 10),
                                  {u"7"_s, u"8"_s}},
                      TZeilenFall{"Utf16BigEndianMark", QByteArray("\xFE\xFF\x00\x37", 4), {u"7"_s}},
                      // Bytes that are no UTF-8 still give lines, never a failure.
                      TZeilenFall{"InvalidUtf8", QByteArray("\xFF\xC3\r\n5", 5), {u"\uFFFD\uFFFD"_s, u"5"_s}}),
    [](const auto& info) { return std::string(info.param.name); });

// How a refused line is shown: ordinary text as it is, everything a terminal or a message box
// would swallow or misread escaped, and a byte that is no UTF-8 as the byte it was.
struct TSichtbarFall
{
    const char* name;
    QByteArray bytes;
    QString gezeigt;
};

class TSichtbarTest : public ::testing::TestWithParam<TSichtbarFall>
{};

TEST_P(TSichtbarTest, EscapesWhatCannotBeShown)
{
    EXPECT_EQ(TTextZeilen::sichtbar(TTextZeilen::textMitRohbytes(GetParam().bytes)), GetParam().gezeigt);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, TSichtbarTest,
    ::testing::Values(TSichtbarFall{"Ascii", "2020-01-03,1,2,3", u"2020-01-03,1,2,3"_s},
                      TSichtbarFall{"Utf8Kept", "Z\xC3\xBCrich \xE2\x82\xAC \xF0\x9F\x8E\xB2", u"Zürich € 🎲"_s},
                      TSichtbarFall{"Nul", QByteArray("3\0xyz", 5), u"3\\x00xyz"_s},
                      TSichtbarFall{"ControlsAndDelete", "\t\r\x1B[2J\x7F", u"\\x09\\x0D\\x1B[2J\\x7F"_s},
                      TSichtbarFall{"C1Control", "\xC2\x85", u"\\x85"_s},
                      TSichtbarFall{"BidiOverride",
                                    "a\xE2\x80\xAE"
                                    "b",
                                    u"a\\u202Eb"_s},
                      TSichtbarFall{"BytesThatAreNoUtf8",
                                    "1\xFF\xC3"
                                    "2",
                                    u"1\\xFF\\xC32"_s},
                      // Inside the text a byte-order mark is a character like any other.
                      TSichtbarFall{"ByteOrderMarkInside",
                                    "a\xEF\xBB\xBF"
                                    "b",
                                    u"a\\uFEFFb"_s},
                      TSichtbarFall{"OverlongSlash", "\xC0\xAF", u"\\xC0\\xAF"_s},
                      TSichtbarFall{"EncodedSurrogate", "\xED\xA0\x80", u"\\xED\\xA0\\x80"_s},
                      TSichtbarFall{"PastU10FFFF", "\xF4\x90\x80\x80", u"\\xF4\\x90\\x80\\x80"_s},
                      TSichtbarFall{"CutShortAtTheEnd", "1\xE2\x82", u"1\\xE2\\x82"_s},
                      TSichtbarFall{"CutShortBeforeAscii",
                                    "\xE2\x82"
                                    "1",
                                    u"\\xE2\\x821"_s},
                      TSichtbarFall{"Utf8MarkDropped",
                                    "\xEF\xBB\xBF"
                                    "7",
                                    u"7"_s},
                      TSichtbarFall{"Utf16MarkDecodes", QByteArray("\xFF\xFE\x37\x00\x00\x00", 6), u"7\\x00"_s}),
    [](const auto& info) { return std::string(info.param.name); });

// Valid UTF-8 reads as the ordinary decoder reads it.
TEST(TTextZeilen, TextMitRohbytesEqualsTheDecoderOnValidText)
{
    const QByteArray text = "date,n1\n\xC3\xA4\xE2\x82\xAC\xF0\x9F\x8E\xB2\x7F\n";
    EXPECT_EQ(TTextZeilen::textMitRohbytes(text), QString::fromUtf8(text));
}

struct TZahlFall
{
    const char* name;
    QString text;
    std::optional<int> zahl;
};

class TZahlAusTest : public ::testing::TestWithParam<TZahlFall>
{};

TEST_P(TZahlAusTest, TakesOnlyAWholeNumber)
{
    EXPECT_EQ(zahlAus(GetParam().text), GetParam().zahl);
}

INSTANTIATE_TEST_SUITE_P(Faelle, TZahlAusTest,
                         ::testing::Values(TZahlFall{"Plain", u"42"_s, 42}, TZahlFall{"Blanks", u" \t7 "_s, 7},
                                           TZahlFall{"Signs", u"-3"_s, -3}, TZahlFall{"Plus", u"+5"_s, 5},
                                           TZahlFall{"Largest", u"2147483647"_s, 2147483647},
                                           TZahlFall{"TooLarge", u"2147483648"_s, std::nullopt},
                                           TZahlFall{"Empty", u""_s, std::nullopt},
                                           TZahlFall{"SignAlone", u"-"_s, std::nullopt},
                                           TZahlFall{"TwoNumbers", u"1 2"_s, std::nullopt},
                                           TZahlFall{"Letters", u"3x"_s, std::nullopt},
                                           // A C string would end at the NUL and take 3.
                                           TZahlFall{"NulInside", u"3\0xyz"_s, std::nullopt},
                                           TZahlFall{"NulAtTheEnd", u"3\0"_s, std::nullopt},
                                           TZahlFall{"ArabicIndicDigit", u"\u0663"_s, std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
