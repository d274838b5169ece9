#include "shell/TTextZeilen.h"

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

} // namespace
