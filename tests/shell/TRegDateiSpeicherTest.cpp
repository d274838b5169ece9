#include "shell/TRegDateiSpeicher.h"
#include "TRegWertDruck.h"
#include "base/TFehler.h"
#include "support/TDateiGrenze.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString EuroVek = u"HKEY_CURRENT_USER\\SOFTWARE\\Zandvorm\\EuroVek"_s;
const QString Vexrobot = u"HKEY_CURRENT_USER\\SOFTWARE\\Zandvorm\\Vexrobot"_s;
const QString Settings = u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Zandvorm\\Vexrobot\\Settings"_s;

TRegDateiSpeicher ausText(const QByteArray& text)
{
    TRegDateiSpeicher s(QString{});
    s.ausBytes(text);
    return s;
}

// Every key, name and value of a store, for comparing two stores.
QStringList inhalt(const TSpeicherImSpeicher& s)
{
    QStringList zeilen;
    for (const QString& k : s.schluesselListe()) {
        zeilen.append(u"["_s + k + u"]"_s);
        for (const QString& n : s.namen(k)) {
            const TRegWert w = *s.wert(k, n);
            zeilen.append(n + u" = "_s + QString::number(w.art) + u":"_s + QString::fromLatin1(w.daten.toHex()));
        }
    }
    return zeilen;
}

QByteArray bytesVon(std::initializer_list<int> werte)
{
    QByteArray b;
    for (int w : werte)
        b.append(char(w));
    return b;
}

// A file with a value of every kind, as regedit exports them (long binaries wrapped).
const QByteArray JedeArt = "Windows Registry Editor Version 5.00\r\n"
                           "\r\n"
                           "[HKEY_CURRENT_USER\\SOFTWARE\\Zandvorm\\EuroVek]\r\n"
                           "@=\"Standard\"\r\n"
                           "\"Chekcbox1\"=dword:00000001\r\n"
                           "\"height\"=dword:ffffff85\r\n"
                           "\"Pfad\"=\"C:\\\\Programme\\\\Zandvorm\\\\ \\\"neu\\\"\"\r\n"
                           "\"Leer\"=\"\"\r\n"
                           "\"DateTimePicker2\"=hex:00,00,00,00,00,c6,e2,40\r\n"
                           "\"DruckSchrift\"=hex:05\r\n"
                           "\"LeerBinaer\"=hex:\r\n"
                           "\"Lang\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\\\r\n"
                           "  16,17,18,19,1a,1b,1c,1d,1e,1f,20,21,22,23,24,25,26,27,28,29\r\n"
                           "\"Umgebung\"=hex(2):25,00,54,00,45,00,4d,00,50,00,25,00,00,00\r\n"
                           "\"Liste\"=hex(7):61,00,00,00,62,00,00,00,00,00\r\n"
                           "\"Gross\"=hex(b):01,00,00,00,00,00,00,00\r\n"
                           "\"Nichts\"=hex(0):\r\n"
                           "\r\n"
                           "[HKEY_CURRENT_USER\\SOFTWARE\\Zandvorm\\Vexrobot]\r\n"
                           "\"EuroLottoScript\"=\"C:\\\\Script\\\\a.txt\"\r\n"
                           "\r\n"
                           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Zandvorm\\Vexrobot\\Settings]\r\n"
                           "\r\n";

TEST(TRegDateiSpeicher, ReadsEveryKindAsRegeditWritesIt)
{
    const TRegDateiSpeicher s = ausText(JedeArt);

    EXPECT_EQ(s.schluesselListe(), (QStringList{EuroVek, Vexrobot, Settings}));
    EXPECT_EQ(s.wert(EuroVek, QString()), TRegWert::text(u"Standard"_s));
    EXPECT_EQ(s.wert(EuroVek, u"Chekcbox1"_s), TRegWert::zahl(1));
    EXPECT_EQ(s.wert(EuroVek, u"height"_s), TRegWert::zahl(-123));
    EXPECT_EQ(s.wert(EuroVek, u"Pfad"_s), TRegWert::text(u"C:\\Programme\\Zandvorm\\ \"neu\""_s));
    EXPECT_EQ(s.wert(EuroVek, u"Leer"_s), TRegWert::text(QString()));
    EXPECT_EQ(s.wert(EuroVek, u"DateTimePicker2"_s), TRegWert::binaer(bytesVon({0, 0, 0, 0, 0, 0xc6, 0xe2, 0x40})));
    EXPECT_EQ(s.wert(EuroVek, u"DruckSchrift"_s), TRegWert::binaer(bytesVon({5})));
    EXPECT_EQ(s.wert(EuroVek, u"LeerBinaer"_s), TRegWert::binaer({}));
    QByteArray lang;
    for (int i = 0; i < 0x2a; ++i)
        lang.append(char(i));
    EXPECT_EQ(s.wert(EuroVek, u"Lang"_s), TRegWert::binaer(lang));
    EXPECT_EQ(s.wert(EuroVek, u"Umgebung"_s), (TRegWert{TRegWert::TextExpand, TRegWert::text(u"%TEMP%"_s).daten}));
    EXPECT_EQ(s.wert(EuroVek, u"Liste"_s),
              (TRegWert{TRegWert::TextListe, bytesVon({0x61, 0, 0, 0, 0x62, 0, 0, 0, 0, 0})}));
    EXPECT_EQ(s.wert(EuroVek, u"Gross"_s), (TRegWert{11, bytesVon({1, 0, 0, 0, 0, 0, 0, 0})}));
    EXPECT_EQ(s.wert(EuroVek, u"Nichts"_s), (TRegWert{TRegWert::Keiner, {}}));
    EXPECT_EQ(s.wert(Vexrobot, u"EuroLottoScript"_s), TRegWert::text(u"C:\\Script\\a.txt"_s));
    EXPECT_TRUE(s.namen(Settings).isEmpty());
}

TEST(TRegDateiSpeicher, WritesWhatItReadsInTheSameForms)
{
    const TRegDateiSpeicher s = ausText(JedeArt);
    const QByteArray geschrieben = s.alsBytes();

    EXPECT_EQ(geschrieben.toStdString(), JedeArt.toStdString());
    EXPECT_EQ(inhalt(ausText(geschrieben)).join(u'\n').toStdString(), inhalt(s).join(u'\n').toStdString());
}

TEST(TRegDateiSpeicher, WrappedLinesStayShortAndReadBack)
{
    TRegDateiSpeicher s(QString{});
    QByteArray gross;
    for (int i = 0; i < 1000; ++i)
        gross.append(char(i * 7));
    s.setWert(EuroVek, u"Gross"_s, TRegWert::binaer(gross));
    s.setWert(EuroVek, u"Ein sehr langer Name, der allein schon fast die ganze Zeile füllt...."_s,
              TRegWert{5, gross.left(40)});
    const QByteArray text = s.alsBytes();
    // A line holds what fits in 80 characters, and always at least one byte after a long name.
    for (const QByteArray& zeile : text.split('\n')) {
        const QString z = QString::fromUtf8(zeile).trimmed();
        EXPECT_LE(z.size(), std::max<qsizetype>(80, z.indexOf(u':') + 5)) << zeile.constData();
    }
    EXPECT_EQ(inhalt(ausText(text)), inhalt(s));
}

TEST(TRegDateiSpeicher, TextsAQuotedStringCannotHoldAreWrittenAsRawText)
{
    struct Fall
    {
        QString text;
        bool zitiert;
    };
    const Fall faelle[] = {
        {u"Zeile 1\r\nZeile 2"_s, false},   {u"Tab\there"_s, false},   {u"Umlaute äöü € 你好"_s, true},
        {u"\"\\\\server\\share\""_s, true}, {u"ends with \\"_s, true},
    };
    for (const Fall& f : faelle) {
        TRegDateiSpeicher s(QString{});
        s.setWert(EuroVek, u"t"_s, TRegWert::text(f.text));
        const QByteArray text = s.alsBytes();
        EXPECT_EQ(text.contains("\"t\"=hex(1):"), !f.zitiert) << text.constData();
        EXPECT_EQ(ausText(text).wert(EuroVek, u"t"_s), TRegWert::text(f.text)) << text.constData();
    }
    // A text without its closing NUL keeps its exact bytes too.
    TRegDateiSpeicher s(QString{});
    const TRegWert ohneNul{TRegWert::Text, QByteArray("a\0b\0", 4)};
    s.setWert(EuroVek, u"t"_s, ohneNul);
    EXPECT_EQ(ausText(s.alsBytes()).wert(EuroVek, u"t"_s), ohneNul);
}

TEST(TRegDateiSpeicher, ReadsUtf16WithByteOrderMarkAsRegeditExports)
{
    const QString text = u"Windows Registry Editor Version 5.00\r\n\r\n"
                         "[HKEY_CURRENT_USER\\SOFTWARE\\Zandvorm\\EuroVek]\r\n"
                         "\"DruckFontName\"=\"Schrift München\"\r\n"
                         "\"UpDown7\"=dword:0000001e\r\n\r\n"_s;
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    const QByteArray bytes = QByteArray("\xFF\xFE") + QByteArray(utf16(text));

    const TRegDateiSpeicher s = ausText(bytes);
    EXPECT_EQ(s.wert(EuroVek, u"DruckFontName"_s), TRegWert::text(u"Schrift München"_s));
    EXPECT_EQ(s.wert(EuroVek, u"UpDown7"_s), TRegWert::zahl(30));

    // Written back as UTF-8 without a byte-order mark.
    const QByteArray geschrieben = s.alsBytes();
    EXPECT_TRUE(geschrieben.startsWith("Windows Registry Editor Version 5.00\r\n"));
    EXPECT_TRUE(geschrieben.contains("\"DruckFontName\"=\"Schrift M\xc3\xbcnchen\""));
}

TEST(TRegDateiSpeicher, OtherEncodingsAndLineEnds)
{
    const QByteArray utf8Bom = "\xEF\xBB\xBF[HKEY_CURRENT_USER\\X]\n\"a\"=\"\xc3\xa4\"\n";
    EXPECT_EQ(ausText(utf8Bom).wert(u"HKEY_CURRENT_USER\\X"_s, u"a"_s), TRegWert::text(u"ä"_s));
    // An old export in a Western code page is no UTF-8; its letters survive as Latin-1.
    const QByteArray latin1 = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\X]\r\n\"a\"=\"M\xfcnchen\"\r\n";
    EXPECT_EQ(ausText(latin1).wert(u"HKEY_CURRENT_USER\\X"_s, u"a"_s), TRegWert::text(u"München"_s));
}

TEST(TRegDateiSpeicher, DamagedLinesCountAsAbsentAndTheRestIsRead)
{
    static const char roh[] = "Windows Registry Editor Version 5.00\r\n"
                              "\"vorAllem\"=dword:00000001\r\n"
                              "[HKEY_CURRENT_USER\\SOFTWARE\\Zandvorm\\EuroVek]\r\n"
                              "\"gut1\"=dword:00000002\r\n"
                              "\x01\x02\xff garbage \x00 bytes\r\n"
                              "\"zahl\"=dword:xyz\r\n"
                              "\"zuLang\"=dword:123456789\r\n"
                              "\"offen\"=\"kein Ende\r\n"
                              "\"danach\"=\"x\" Rest\r\n"
                              "\"hex\"=hex:01,zz,03\r\n"
                              "\"luecke\"=hex:01,,03\r\n"
                              "\"art\"=hex(q):01\r\n"
                              "\"kaputt\"=hex:01,02,\\\r\n"
                              "\"gut2\"=\"zwei\"\r\n"
                              "ohne Anfuehrung=dword:00000001\r\n"
                              "\"ohneGleich\" dword:00000001\r\n"
                              "; a comment\r\n"
                              "[HKEY_CURRENT_USER\\kaputter Kopf\r\n"
                              "\"verloren\"=dword:00000003\r\n"
                              "[HKEY_CURRENT_USER\\SOFTWARE\\Zandvorm\\Vexrobot]\r\n"
                              "\"gut3\"=dword:00000004\r\n"
                              "\"abgeschnitten\"=hex:01,02,\\\r\n";
    const TRegDateiSpeicher s = ausText(QByteArray(roh, sizeof(roh) - 1));

    EXPECT_EQ(s.schluesselListe(), (QStringList{EuroVek, Vexrobot}));
    EXPECT_EQ(s.namen(EuroVek), (QStringList{u"gut1"_s, u"gut2"_s}));
    EXPECT_EQ(s.wert(EuroVek, u"gut1"_s), TRegWert::zahl(2));
    EXPECT_EQ(s.wert(EuroVek, u"gut2"_s), TRegWert::text(u"zwei"_s));
    EXPECT_EQ(s.namen(Vexrobot), QStringList{u"gut3"_s});
    EXPECT_EQ(s.uebergangeneZeilen(), 15) << "every line that set, deleted or opened nothing";
    EXPECT_EQ(ausText(JedeArt).uebergangeneZeilen(), 0);
}

// The unreadable lines are not written back, so the damaged file is kept beside the new one.
TEST(TRegDateiSpeicher, ADamagedFileIsKeptWhenTheSettingsAreSaved)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.path() + u"/EuroVek.reg"_s;
    const QByteArray beschaedigt = JedeArt + "\"kaputt\"=dword:xyz\r\n";
    {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(beschaedigt);
    }
    TRegDateiSpeicher s(pfad);
    EXPECT_EQ(s.uebergangeneZeilen(), 1);
    s.setWert(EuroVek, u"neu"_s, TRegWert::zahl(7));
    s.speichern();
    s.setWert(EuroVek, u"neu"_s, TRegWert::zahl(8));
    s.speichern(); // the copy is the file as it was found, not the first save
    QFile kopie(s.sicherungsPfad());
    ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopie.readAll(), beschaedigt);
    EXPECT_EQ(TRegDateiSpeicher(pfad).wert(EuroVek, u"neu"_s), TRegWert::zahl(8));

    // A sound file leaves no copy.
    TRegDateiSpeicher(pfad).speichern();
    QFile::remove(s.sicherungsPfad());
    TRegDateiSpeicher gesund(pfad);
    gesund.speichern();
    EXPECT_FALSE(QFileInfo::exists(gesund.sicherungsPfad()));
}

// Where a value's entry in JedeArt ends, continuation lines included.
qsizetype endeVon(const QString& name)
{
    const QByteArray anfang = name.isEmpty() ? QByteArray("\r\n@=") : QByteArray("\"" + name.toUtf8() + "\"=");
    qsizetype ende = JedeArt.indexOf("\r\n", JedeArt.indexOf(anfang) + 2);
    while (JedeArt.at(ende - 1) == '\\')
        ende = JedeArt.indexOf("\r\n", ende + 2);
    return ende + 2;
}

TEST(TRegDateiSpeicher, ATruncatedFileKeepsEveryValueBeforeTheCut)
{
    const TRegDateiSpeicher ganz = ausText(JedeArt);
    for (qsizetype laenge = 0; laenge <= JedeArt.size(); ++laenge) {
        const TRegDateiSpeicher s = ausText(JedeArt.left(laenge));
        for (const QString& k : ganz.schluesselListe()) {
            for (const QString& n : ganz.namen(k)) {
                if (laenge >= endeVon(n)) {
                    ASSERT_EQ(s.wert(k, n), ganz.wert(k, n)) << laenge << " " << n.toStdString();
                }
            }
        }
    }
    // A wrapped binary whose continuation is missing is unreadable, not a shorter value.
    const qsizetype ersteZeile = JedeArt.indexOf("\r\n", JedeArt.indexOf("\"Lang\"")) + 2;
    EXPECT_FALSE(ausText(JedeArt.left(ersteZeile)).wert(EuroVek, u"Lang"_s).has_value());
}

TEST(TRegDateiSpeicher, DeletionsAreApplied)
{
    const TRegDateiSpeicher s = ausText("[HKEY_CURRENT_USER\\A]\r\n\"x\"=dword:1\r\n\"y\"=dword:2\r\n"
                                        "[HKEY_CURRENT_USER\\A\\B]\r\n\"z\"=dword:3\r\n"
                                        "[HKEY_CURRENT_USER\\C]\r\n\"w\"=dword:4\r\n"
                                        "[HKEY_CURRENT_USER\\A]\r\n\"x\"=-\r\n"
                                        "[-HKEY_CURRENT_USER\\A\\B]\r\n\"nach\"=dword:5\r\n");
    EXPECT_EQ(s.schluesselListe(), (QStringList{u"HKEY_CURRENT_USER\\A"_s, u"HKEY_CURRENT_USER\\C"_s}));
    EXPECT_EQ(s.namen(u"HKEY_CURRENT_USER\\A"_s), QStringList{u"y"_s});
    EXPECT_EQ(s.wert(u"HKEY_CURRENT_USER\\A"_s, u"y"_s), TRegWert::zahl(2));
}

TEST(TRegDateiSpeicher, SavingKeepsForeignKeysAndCreatesTheFolder)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.path() + u"/config/Zandvorm/EuroVek.reg"_s;
    {
        TRegDateiSpeicher s(pfad);
        s.ausBytes(JedeArt);
        s.speichern();
    }
    TRegDateiSpeicher s(pfad);
    EXPECT_EQ(inhalt(s).join(u'\n').toStdString(), inhalt(ausText(JedeArt)).join(u'\n').toStdString());
    s.setWert(EuroVek, u"Chekcbox1"_s, TRegWert::zahl(0));
    s.speichern();
    const TRegDateiSpeicher wieder(pfad);
    EXPECT_EQ(wieder.wert(EuroVek, u"Chekcbox1"_s), TRegWert::zahl(0));
    EXPECT_EQ(wieder.wert(Vexrobot, u"EuroLottoScript"_s), s.wert(Vexrobot, u"EuroLottoScript"_s));
    EXPECT_TRUE(wieder.schluesselExistiert(Settings));
}

TEST(TRegDateiSpeicher, AFailedSaveReportsAndKeepsTheOldFile)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.path() + u"/EuroVek.reg"_s;
    TRegDateiSpeicher s(pfad);
    s.setWert(EuroVek, u"UpDown7"_s, TRegWert::zahl(50));
    s.speichern();
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray vorher = datei.readAll();
    datei.close();

    for (int i = 0; i < 200; ++i)
        s.setWert(EuroVek, u"Edit%1"_s.arg(i), TRegWert::text(u"12"_s));
    try {
        TDateiGrenze grenze(64);
        s.speichern();
        ADD_FAILURE() << "a save beyond the disk's limit must throw";
    } catch (const TFehler& f) {
        EXPECT_TRUE(f.text().contains(QDir::toNativeSeparators(pfad))) << f.text().toStdString();
    }
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), vorher);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{u"EuroVek.reg"_s});
}

TEST(TRegDateiSpeicher, AFileThatCannotBeReadIsNotReplaced)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.path() + u"/EuroVek.reg"_s;
    ASSERT_TRUE(QDir().mkdir(pfad)); // exists, but no file can be read from it
    TRegDateiSpeicher s(pfad);
    EXPECT_TRUE(s.schluesselListe().isEmpty());
    s.setWert(EuroVek, u"x"_s, TRegWert::zahl(1));
    EXPECT_FALSE(s.lesefehler().isEmpty());
    EXPECT_THROW(s.speichern(), TFehler);
    EXPECT_TRUE(QFileInfo(pfad).isDir());
}

// Arbitrary damage never crashes the reader, and what it makes of any file is stable:
// written and read again, it gives the same file.
TEST(TRegDateiSpeicher, AnyBytesReadToAStableContent)
{
    QRandomGenerator zufall(20240501);
    const QByteArray bausteine[] = {"[",    "]",  "\"", "\\",       "=",    "dword:",   "hex:",
                                    "hex(", ")",  ",",  "\r\n",     "\n",   "\\\r\n  ", "@",
                                    "-",    "ff", "0",  "\xFF\xFE", "\x00", "\xc3",     "HKEY_CURRENT_USER\\A",
                                    ";",    " "};
    for (int runde = 0; runde < 3000; ++runde) {
        QByteArray bytes = runde % 3 == 0 ? QByteArray() : JedeArt;
        const int aenderungen = 1 + int(zufall.bounded(12));
        for (int a = 0; a < aenderungen; ++a) {
            const qsizetype stelle = bytes.isEmpty() ? 0 : qsizetype(zufall.bounded(int(bytes.size())));
            switch (zufall.bounded(4)) {
            case 0:
                if (!bytes.isEmpty())
                    bytes[stelle] = char(zufall.bounded(256));
                break;
            case 1: {
                const QByteArray& b = bausteine[zufall.bounded(int(std::size(bausteine)))];
                bytes.insert(stelle, b.isEmpty() ? QByteArray(1, '\0') : b);
                break;
            }
            case 2:
                bytes.remove(stelle, zufall.bounded(8));
                break;
            default:
                bytes.truncate(stelle);
            }
        }
        const QByteArray einmal = ausText(bytes).alsBytes();
        const QByteArray zweimal = ausText(einmal).alsBytes();
        ASSERT_EQ(zweimal, einmal) << "round " << runde << ": " << bytes.toHex().constData();
    }
}

} // namespace
