/*
 * Checks that a registry key wrapper reads a stored value only through the reader that matches its
 * kind and size, and throws TFehler for any other pairing listed, and that written values come
 * back with their kinds. Each table case puts at most one value named "Wert" under a fixed path in
 * a fresh in-memory store. It then reads that value with one reader and compares a text summary of
 * the outcome. The last tests check the in-memory store itself: keys and value names match
 * regardless of case but keep their first spelling, and creating a nested key makes its parents
 * exist.
 */
#include "shell/TSchluessel.h"
#include "TRegWertDruck.h"
#include "base/TFehler.h"
#include "shell/TSpeicherImSpeicher.h"

#include <QtEndian>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every case uses this path in its own fresh store, so no case sees another's value.
const QString Pfad = u"HKEY_CURRENT_USER\\SOFTWARE\\Test"_s;

// Selects which reader lesen calls; Binaer1 passes 1 as the size argument of leseBinaer, so an
// eight-byte value is refused while a one-byte value is read.
enum class Art { Integer, Bool, String, Datum, Binaer1 };

// Packs a double into eight little-endian bytes, the binary form the date reader accepts below,
// whatever the host's byte order.
QByteArray alsDouble(double d)
{
    // qToLittleEndian writes all eight bytes in place, so the buffer must be sized before the
    // call.
    QByteArray b(8, '\0');
    qToLittleEndian(d, b.data());
    return b;
}

// What a read gives: "fehlt", "Fehler", or the value as text.
QString lesen(const TSchluessel& s, Art art)
{
    const QString name = u"Wert"_s;
    try {
        // A reader that finds no value gives an empty optional, breaks out of the switch and
        // yields "fehlt"; a TFehler from a wrong kind yields "Fehler", so one string comparison
        // covers all three outcomes.
        switch (art) {
        case Art::Integer:
            if (const auto w = s.leseInteger(name))
                return QString::number(*w);
            break;
        case Art::Bool:
            if (const auto w = s.leseBool(name))
                return *w ? u"true"_s : u"false"_s;
            break;
        case Art::String:
            // The quotes make an empty text show as '' instead of an empty result.
            if (const auto w = s.leseString(name))
                return u"'"_s + *w + u"'"_s;
            break;
        case Art::Datum:
            if (const auto w = s.leseDatum(name))
                return QString::number(*w);
            break;
        case Art::Binaer1:
            // Hex text of the bytes, e.g. the single byte 0x05 gives "05".
            if (const auto w = s.leseBinaer(name, 1))
                return QString::fromLatin1(w->toHex());
            break;
        }
        return u"fehlt"_s;
    } catch (const TFehler&) {
        return u"Fehler"_s;
    }
}

// One table row: the test name, the value to store (nullopt stores nothing), the reader to use and
// the expected result of lesen.
struct Fall
{
    const char* name;
    std::optional<TRegWert> gespeichert;
    Art art;
    QString erwartet;
};

// Makes gtest show a failing row by its name.
void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.name;
}

class TSchluesselLesen : public testing::TestWithParam<Fall>
{};

TEST_P(TSchluesselLesen, ReadsOnlyTheMatchingKind)
{
    const Fall& f = GetParam();
    TSpeicherImSpeicher speicher;
    // With no stored value the key stays empty, which the Missing rows rely on.
    if (f.gespeichert)
        speicher.setWert(Pfad, u"Wert"_s, *f.gespeichert);
    EXPECT_EQ(lesen(TSchluessel(speicher, Pfad), f.art).toStdString(), f.erwartet.toStdString());
}

// Integer and Bool read Zahl values (nonzero is true); String reads text kinds and empty data;
// eight binary bytes read as a date but seven do not; Binaer1 takes one byte of binary or Keiner
// data. For TextEndsAtNul the eight bytes are UTF-16LE for a, b, NUL, c, so reading stops at the
// NUL and gives 'ab'. The other pairings listed here expect Fehler.
const Fall Faelle[] = {
    {"DwordAsInteger", TRegWert::zahl(7), Art::Integer, u"7"_s},
    {"NegativeDword", TRegWert::zahl(-2), Art::Integer, u"-2"_s},
    {"NonZeroIsTrue", TRegWert::zahl(-2), Art::Bool, u"true"_s},
    {"ZeroIsFalse", TRegWert::zahl(0), Art::Bool, u"false"_s},
    {"DwordAsString", TRegWert::zahl(7), Art::String, u"Fehler"_s},
    {"DwordAsDate", TRegWert::zahl(7), Art::Datum, u"Fehler"_s},
    {"DwordAsBinary", TRegWert::zahl(7), Art::Binaer1, u"Fehler"_s},
    {"TextAsString", TRegWert::text(u"abc"_s), Art::String, u"'abc'"_s},
    {"TextAsInteger", TRegWert::text(u"1"_s), Art::Integer, u"Fehler"_s},
    {"TextAsBool", TRegWert::text(u"1"_s), Art::Bool, u"Fehler"_s},
    {"TextAsBinary", TRegWert::text(u"a"_s), Art::Binaer1, u"Fehler"_s},
    {"ExpandTextAsString", TRegWert{TRegWert::TextExpand, TRegWert::text(u"%TEMP%"_s).daten}, Art::String,
     u"'%TEMP%'"_s},
    {"TextEndsAtNul", TRegWert{TRegWert::Text, QByteArray("a\0b\0\0\0c\0", 8)}, Art::String, u"'ab'"_s},
    {"MultiTextAsString", TRegWert{TRegWert::TextListe, QByteArray("a\0\0\0\0\0", 6)}, Art::String, u"Fehler"_s},
    {"EightBinaryBytesAsDate", TRegWert::binaer(alsDouble(38444)), Art::Datum, u"38444"_s},
    {"SevenBinaryBytesAsDate", TRegWert::binaer(QByteArray(7, '\0')), Art::Datum, u"Fehler"_s},
    {"DateAsInteger", TRegWert::binaer(alsDouble(38444)), Art::Integer, u"Fehler"_s},
    {"DateTooLongForOneByte", TRegWert::binaer(alsDouble(38444)), Art::Binaer1, u"Fehler"_s},
    {"FourBinaryBytesAreNoInteger", TRegWert::binaer(QByteArray(4, '\1')), Art::Integer, u"Fehler"_s},
    {"OneByteBinary", TRegWert::binaer(QByteArray(1, '\x05')), Art::Binaer1, u"05"_s},
    {"UnknownKindAsBinary", TRegWert{TRegWert::Keiner, QByteArray(1, '\x09')}, Art::Binaer1, u"09"_s},
    {"UnknownKindAsString", TRegWert{TRegWert::Keiner, QByteArray(2, 'x')}, Art::String, u"Fehler"_s},
    {"ShortDwordIsWrongKind", TRegWert{TRegWert::Zahl, QByteArray(2, '\1')}, Art::Integer, u"Fehler"_s},
    // Empty data reads as an empty text, whatever its kind, as the registry wrapper does.
    {"EmptyBinaryAsString", TRegWert::binaer({}), Art::String, u"''"_s},
    {"EmptyBinaryAsInteger", TRegWert::binaer({}), Art::Integer, u"Fehler"_s},
    {"MissingInteger", std::nullopt, Art::Integer, u"fehlt"_s},
    {"MissingString", std::nullopt, Art::String, u"fehlt"_s},
    {"MissingDate", std::nullopt, Art::Datum, u"fehlt"_s},
};

// Each row's name becomes the test name, so names must be unique and valid gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Arten, TSchluesselLesen, testing::ValuesIn(Faelle),
                         [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

TEST(TSchluessel, WrittenValuesReadBackWithTheirKinds)
{
    TSpeicherImSpeicher speicher;
    TSchluessel s(speicher, Pfad);
    s.schreibeInteger(u"i"_s, -123456);
    s.schreibeBool(u"b"_s, true);
    s.schreibeString(u"t"_s, u"Zandvorm \"ö\" \\"_s);
    s.schreibeDatum(u"d"_s, 38444.0);
    s.schreibeBinaer(u"x"_s, QByteArray(1, '\x0b'));

    // A bool is stored as Zahl with value 1 and a date as binary data, the kinds the readers in
    // the table accept.
    EXPECT_EQ(speicher.wert(Pfad, u"b"_s), TRegWert::zahl(1));
    EXPECT_EQ(speicher.wert(Pfad, u"d"_s)->art, TRegWert::Binaer);
    // Round trips: a negative integer, text with quotes, a backslash and a non-ASCII letter, a
    // date, and one binary byte read with size 1.
    EXPECT_EQ(s.leseInteger(u"i"_s), -123456);
    EXPECT_EQ(s.leseString(u"t"_s), u"Zandvorm \"ö\" \\"_s);
    EXPECT_EQ(s.leseDatum(u"d"_s), 38444.0);
    EXPECT_EQ(s.leseBinaer(u"x"_s, 1), QByteArray(1, '\x0b'));
}

TEST(TSpeicherImSpeicher, KeysAndNamesIgnoreCaseAndKeepTheirFirstSpelling)
{
    TSpeicherImSpeicher speicher;
    // Same key in a different case and with a trailing backslash, and the same value name in upper
    // case; the second write replaces the 1 with 0.
    speicher.setWert(u"HKEY_CURRENT_USER\\Software\\Zandvorm\\EuroVek"_s, u"Chekcbox1"_s, TRegWert::zahl(1));
    speicher.setWert(u"hkey_current_user\\SOFTWARE\\zandvorm\\eurovek\\"_s, u"CHEKCBOX1"_s, TRegWert::zahl(0));

    // The store lists the first spelling of the key and of the name; the later spelling only
    // changed the value.
    EXPECT_EQ(speicher.schluesselListe(), QStringList{u"HKEY_CURRENT_USER\\Software\\Zandvorm\\EuroVek"_s});
    EXPECT_EQ(speicher.namen(u"HKEY_CURRENT_USER\\SOFTWARE\\ZANDVORM\\EUROVEK"_s), QStringList{u"Chekcbox1"_s});
    EXPECT_EQ(speicher.wert(u"HKEY_CURRENT_USER\\Software\\Zandvorm\\EuroVek"_s, u"chekcbox1"_s), TRegWert::zahl(0));
}

TEST(TSpeicherImSpeicher, AKeyBelowMakesTheKeyExist)
{
    TSpeicherImSpeicher speicher;
    // Only the deepest key is created; its parents count as existing because a key lies below
    // them.
    speicher.schluesselAnlegen(u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Zandvorm\\Vexrobot\\Settings"_s);
    EXPECT_TRUE(speicher.schluesselExistiert(u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Zandvorm\\Vexrobot"_s));
    EXPECT_TRUE(speicher.schluesselExistiert(u"hkey_local_machine\\software\\zandvorm\\vexrobot\\settings"_s));
    // A path that merely starts with the same letters as an existing key does not exist, nor does
    // the same path under another root.
    EXPECT_FALSE(speicher.schluesselExistiert(u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Zandvorm\\Vex"_s));
    EXPECT_FALSE(speicher.schluesselExistiert(u"HKEY_CURRENT_USER\\SOFTWARE\\Zandvorm\\Vexrobot"_s));

    // Deleting a key also removes the keys below it.
    speicher.schluesselLoeschen(u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Zandvorm"_s);
    EXPECT_FALSE(speicher.schluesselExistiert(u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Zandvorm\\Vexrobot"_s));
}

} // namespace
