/*
 * Tests the start and close of the core against the settings store and the draw history.
 * FormCreate reads stored values block by block into options, sheet, form fields and carried
 * values, fits the window to the screen, converts or creates the history, and reports problems
 * once through the fake dialogs. FormClose writes the same values back and returns an error text
 * when a write fails. Most tests write values into the in-memory store through TSchluessel before
 * FormCreate. Some instead swap in a .reg file or a refusing store with setSpeicher before the
 * start.
 */
#include "kern/TStart.h"
#include "base/TDatum.h"
#include "base/TFensterMasse.h"
#include "history/THistorienStart.h"
#include "referenz/TTestKern.h"
#include "shell/TRegDateiSpeicher.h"
#include "shell/TRegWertDruck.h"
#include "shell/TSchluessel.h"
#include "support/TDateiGrenze.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Returns the day number of a calendar date, the form in which options and fields hold dates.
double tag(const QDate& d)
{
    return TDatum::aus(d);
}

const QDate Heute(2016, 4, 12); // the fake clock's today

// Every setting the store restores, as one list of lines, for comparing two starts.
QStringList einstellungen(TKern& k)
{
    // One line per value, name first, so a mismatch in the joined comparison shows which setting
    // went wrong.
    QStringList z;
    const TOptionen& o = k.optionen();
    for (int n = 1; n <= TOptionen::CheckBoxAnzahl; ++n)
        z.append(u"CheckBox%1 %2"_s.arg(n).arg(o.CheckBox(n)));
    for (int n = 1; n <= TOptionen::UpDownAnzahl; ++n)
        z.append(u"UpDown%1 %2"_s.arg(n).arg(o.UpDown(n)));
    z.append(u"RadioGroup %1 %2"_s.arg(o.RadioGroup(1)).arg(o.RadioGroup(2)));
    z.append(u"DateTimePicker2 "_s + TDatum::nach(o.DateTimePicker(2)).toString(Qt::ISODate));
    for (const QString& name : {u"ProxyHostEdit"_s, u"ProxyPortEdit"_s, u"URLEdit"_s, u"Edit81"_s, u"Edit82"_s,
                                u"WarenkorbHostEdit"_s, u"ScriptHostEdit"_s})
        z.append(name + u' ' + o.text(name));
    // Rows count from 1 and cells from 0, as schein().zelle counts them throughout.
    for (int r = 1; r <= TTippSchein::Reihen; ++r)
        for (int c = 0; c < TTipp::Zellen; ++c)
            z.append(TTippSchein::zellName(r, c) + u' ' + k.schein().zelle(r, c));
    const TFormFelder& f = k.felder();
    z.append(u"felder %1 %2 %3 %4 %5 %6"_s.arg(f.neuerSchein)
                 .arg(f.Land)
                 .arg(f.TippTop)
                 .arg(f.TippLeft)
                 .arg(f.sprache)
                 .arg(f.OnlinePortal));
    const TMitgefuehrt& m = k.mitgefuehrt();
    for (int i = 0; i < TMitgefuehrt::Form8Anzahl; ++i)
        z.append(TMitgefuehrt::Form8Name(i) + u' ' + m.Form8Text.at(size_t(i)));
    z.append(u"Form5 %1 %2 %3 %4 %5"_s.arg(m.RadioF8)
                 .arg(m.DruckSchrift)
                 .arg(m.DruckFontColor)
                 .arg(m.DruckFontSize)
                 .arg(m.DruckFontName));
    // Height comes first, then width.
    z.append(u"Fenster %1x%2"_s.arg(k.hauptfenster().hoehe()).arg(k.hauptfenster().breite()));
    z.append(u"ImportAdresse "_s + f.ImportAdresse);
    return z;
}

TEST(TStart, AnEmptyStoreLeavesEveryFormValue)
{
    TTestKern t;
    // Only the low 32 bits of this counter seed the random state, so the high half must not reach
    // it.
    t.fakes().uhr.zaehlerWert = 0x1234567890ABCDEFull;
    TKern& k = t.kern();
    k.start().FormCreate();

    const TOptionen form;
    const TOptionen& o = k.optionen();
    for (int n = 1; n <= TOptionen::CheckBoxAnzahl; ++n)
        EXPECT_EQ(o.CheckBox(n), form.CheckBox(n)) << "CheckBox" << n;
    for (int n = 1; n <= TOptionen::UpDownAnzahl; ++n)
        EXPECT_EQ(o.UpDown(n), form.UpDown(n)) << "UpDown" << n;
    EXPECT_EQ(o.aufAb(6).max, 5); // CheckBox31 is unchecked in the form
    EXPECT_EQ(o.RadioGroup(1), 2);
    EXPECT_EQ(o.RadioGroup(2), 0);
    EXPECT_EQ(o.DateTimePicker(2), tag(QDate(2005, 4, 2)));
    // With nothing stored, picker 1 shows the fake clock's today.
    EXPECT_EQ(o.DateTimePicker(1), tag(Heute));
    EXPECT_EQ(o.text(u"ProxyHostEdit"_s), QString());
    EXPECT_EQ(o.text(u"ProxyPortEdit"_s), u"80"_s);
    EXPECT_EQ(o.text(u"URLEdit"_s), TStart::StandardURL);
    EXPECT_EQ(o.text(u"WarenkorbHostEdit"_s), QString()) << "no service is asked before its host is set";
    EXPECT_EQ(o.text(u"ScriptHostEdit"_s), QString());
    EXPECT_EQ(o.text(u"Edit81"_s), u"0,50"_s);
    EXPECT_EQ(o.text(u"Edit82"_s), u"1,00"_s);
    for (int r = 1; r <= TTippSchein::Reihen; ++r)
        for (int c = 0; c < TTipp::Zellen; ++c)
            EXPECT_TRUE(k.schein().zelle(r, c).isEmpty()) << r << "/" << c;

    const TFormFelder& f = k.felder();
    EXPECT_EQ(f.OnlinePortal, 1);
    EXPECT_EQ(f.Land, 1);
    EXPECT_EQ(f.TippTop, 39);
    EXPECT_EQ(f.TippLeft, 47);
    EXPECT_EQ(f.sprache, 0);
    EXPECT_EQ(f.neuerSchein, 0);
    EXPECT_FALSE(f.SPiel77Ja);
    EXPECT_FALSE(f.Super6Ja);
    EXPECT_EQ(f.LosNr, QString());
    EXPECT_EQ(f.LaufMax, 50000);
    EXPECT_TRUE(f.sortieren);
    EXPECT_FALSE(f.Berechnunglaeuft);
    EXPECT_EQ(f.dfb, tag(Heute));
    // aktDatum follows picker 2's form date, 2 April 2005.
    EXPECT_EQ(f.aktDatum, tag(QDate(2005, 4, 2)));
    EXPECT_EQ(f.Groesse, 600);
    EXPECT_EQ(f.ZahlenFile, u"ZahlenEU.dat"_s);
    EXPECT_EQ(f.SoundName, u"yippee.wav"_s);
    EXPECT_EQ(f.Home, t.home());
    EXPECT_TRUE(k.oberflaeche().hatText(u"Losnummer"_s));
    EXPECT_EQ(k.zufall().Zufallsstand, 0x90ABCDEFu); // low 32 bits of the counter

    const TMitgefuehrt m;
    EXPECT_EQ(k.mitgefuehrt().Form8Text, m.Form8Text);
    EXPECT_EQ(k.mitgefuehrt().Form8Text.back(), u"schein.jpg"_s);
    EXPECT_EQ(k.mitgefuehrt().DruckFontName, m.DruckFontName);
    EXPECT_EQ(k.hauptfenster().hoehe(), 600);
    EXPECT_EQ(k.hauptfenster().breite(), 900);

    // The key is created even though no value is written into it.
    EXPECT_TRUE(t.speicher().schluesselExistiert(TStart::Schluessel));
    EXPECT_TRUE(t.speicher().namen(TStart::Schluessel).isEmpty()) << "start-up writes nothing";
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.isEmpty());
}

TEST(TStart, CloseWritesARegFileThatTheNextStartRestores)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.path() + u"/Zandvorm/EuroVek.reg"_s;
    QStringList erwartet;
    {
        TTestKern a;
        TRegDateiSpeicher datei(pfad);
        TKern& k = a.kern();
        // The store is swapped before FormCreate, so start and close both use the .reg file.
        k.setSpeicher(&datei);
        k.start().FormCreate();

        TOptionen& o = k.optionen();
        for (int n = 1; n <= TOptionen::CheckBoxAnzahl; ++n)
            o.setCheckBox(n, !o.CheckBox(n));
        for (int n = 1; n <= TOptionen::UpDownAnzahl; ++n)
            o.setUpDown(n, o.aufAb(n).max - 1);
        o.setRadioGroup(1, 0);
        o.setRadioGroup(2, 1);
        o.setDateTimePicker(2, tag(QDate(2010, 1, 5)));
        o.setText(u"ProxyHostEdit"_s, u"proxy.example"_s);
        o.setText(u"ProxyPortEdit"_s, u"8080"_s);
        o.setText(u"URLEdit"_s, u"https://example.org/\"x\"\\y"_s);
        o.setText(u"WarenkorbHostEdit"_s, u"korb.example:8443"_s);
        o.setText(u"ScriptHostEdit"_s, u"skripte.example"_s);
        o.setText(u"Edit81"_s, u"0,60"_s);
        o.setText(u"Edit82"_s, u"1,10"_s);
        for (int r = 1; r <= TTippSchein::Reihen; ++r)
            for (int c = 0; c < TTipp::Zellen; ++c)
                k.schein().setZelle(r, c, QString::number(c < 5 ? (r * 5 + c) % 50 + 1 : (r + c) % 12 + 1));
        TFormFelder& f = k.felder();
        f.neuerSchein = 3;
        f.Land = 2;
        f.TippTop = 40;
        f.TippLeft = 50;
        f.sprache = 5;
        f.LosNr = u"123"_s; // not written
        f.ImportAdresse = u"https://ziehungen.example/euromillions.csv"_s;
        TMitgefuehrt& m = k.mitgefuehrt();
        for (int i = 0; i < TMitgefuehrt::Form8Anzahl; ++i)
            m.Form8Text.at(size_t(i)) = u"v%1"_s.arg(i);
        m.RadioF8 = 2;
        m.DruckSchrift = 0x0b;
        m.DruckFontColor = 0x00123456;
        m.DruckFontSize = 14;
        m.DruckFontName = u"Courier New"_s;
        // Sets height 700 and width 1000; the file below holds the height as dword 000002bc, which
        // is 700 in hex.
        a.fakes().hauptfenster.setGroesse(700, 1000);
        // Onlinewahl is not part of einstellungen, so it is checked on its own after the restart.
        k.felder().Onlinewahl = 1;

        // nullopt means every value was written.
        EXPECT_EQ(k.start().FormClose(), std::nullopt);
        erwartet = einstellungen(k);
    }

    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray text = datei.readAll();
    // The file opens with the .reg header and key, then NeuerSchein before the first switch, with
    // each line ending in CRLF.
    EXPECT_TRUE(text.startsWith("Windows Registry Editor Version 5.00\r\n\r\n"
                                "[HKEY_CURRENT_USER\\SOFTWARE\\Zandvorm\\EuroVek]\r\n"
                                "\"NeuerSchein\"=dword:00000003\r\n"
                                "\"Chekcbox1\"=dword:00000001\r\n"));
    // Quotes and backslashes inside string values are escaped with a backslash, and binary values
    // appear as comma-separated hex bytes.
    for (const char* zeile :
         {"\"Chekcbox31\"=dword:00000001\r\n", "\"Browser\"=dword:00000001\r\n", "\"height\"=dword:000002bc\r\n",
          "\"DruckSchrift\"=hex:0b\r\n", "\"URLEdit\"=\"https://example.org/\\\"x\\\"\\\\y\"\r\n",
          "\"DateTimePicker2\"=hex:00,00,00,00,e0,9e,e3,40\r\n", "\"Edit104\"=\"7\"\r\n",
          "\"ImportAdresse\"=\"https://ziehungen.example/euromillions.csv\"\r\n"})
        EXPECT_TRUE(text.contains(zeile)) << zeile;
    // Switch 21 is written only as Browser, and the ticket number is never written.
    EXPECT_FALSE(text.contains("Chekcbox21"));
    EXPECT_FALSE(text.contains("Losnummer"));

    // A second core reads the same file, so any value not written or not read back shows up as a
    // differing line.
    TTestKern b;
    TRegDateiSpeicher wieder(pfad);
    b.kern().setSpeicher(&wieder);
    b.kern().start().FormCreate();
    // The portal choice of this run comes back as OnlinePortal, all else as it was.
    EXPECT_EQ(einstellungen(b.kern()).join(u'\n').toStdString(), erwartet.join(u'\n').toStdString());
    EXPECT_EQ(b.kern().felder().OnlinePortal, 1);
    EXPECT_EQ(b.kern().optionen().aufAb(6).max, 7) << "CheckBox31 was stored checked";
    EXPECT_EQ(b.kern().felder().LosNr, QString());
    EXPECT_EQ(b.kern().felder().Groesse, 600) << "the height before the stored one is applied";
    // UpDown7 was set to its maximum minus one, 29999, and the run budget is 1000 times that.
    EXPECT_EQ(b.kern().felder().LaufMax, 29999000);
    // aktDatum follows the restored picker 2.
    EXPECT_EQ(b.kern().felder().aktDatum, tag(QDate(2010, 1, 5)));
}

// One stored state and what start-up makes of it.
struct Fall
{
    const char* name;
    // speichern fills the store before start-up, and pruefen checks the core after FormCreate.
    std::function<void(TSchluessel&)> speichern;
    std::function<void(TKern&)> pruefen;
};

void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.name;
}

class TStartFall : public testing::TestWithParam<Fall>
{};

TEST_P(TStartFall, StartUp)
{
    TTestKern t;
    TSchluessel s(t.speicher(), TStart::Schluessel);
    GetParam().speichern(s);
    t.kern().start().FormCreate();
    GetParam().pruefen(t.kern());
}

// Stored values are read in blocks. A value of the wrong kind leaves itself and the rest of its
// block at the form values, while other blocks and single values are still read.
const Fall Faelle[] = {
    {"WrongKindOfChekcbox5EndsGroupAOnly",
     [](TSchluessel& s) {
         s.schreibeBool(u"Chekcbox1"_s, true);
         // Text where a boolean belongs stops this value and everything after it in its block.
         s.schreibeString(u"Chekcbox5"_s, u"1"_s);
         s.schreibeBool(u"Chekcbox6"_s, true);
         s.schreibeBool(u"Chekcbox31"_s, true);
         s.schreibeInteger(u"Land"_s, 3);
         s.schreibeInteger(u"height"_s, 999);
         s.schreibeInteger(u"Sprache"_s, 2);
         s.schreibeInteger(u"RadioGroup1"_s, 1);
         s.schreibeInteger(u"UpDown1"_s, 60);
         // UpDown6 = 7 is accepted because the block ended before the maximum would have been
         // lowered to 5.
         s.schreibeInteger(u"UpDown6"_s, 7);
         s.schreibeString(u"Edit1"_s, u"7"_s);
     },
     [](TKern& k) {
         EXPECT_TRUE(k.optionen().CheckBox(1));
         EXPECT_TRUE(k.optionen().CheckBox(5)) << "form value";
         EXPECT_FALSE(k.optionen().CheckBox(6));
         EXPECT_FALSE(k.optionen().CheckBox(31));
         EXPECT_EQ(k.optionen().aufAb(6).max, 7) << "the block ended before the maximum was set";
         // Land, height and Sprache follow Chekcbox5 in the same block, so they keep their form
         // values.
         EXPECT_EQ(k.felder().Land, 1);
         EXPECT_EQ(k.hauptfenster().hoehe(), 600);
         EXPECT_EQ(k.felder().sprache, 0);
         // RadioGroup1, the counters and the tip cell lie in other blocks and are read.
         EXPECT_EQ(k.optionen().RadioGroup(1), 1);
         EXPECT_EQ(k.optionen().UpDown(1), 60);
         EXPECT_EQ(k.optionen().UpDown(6), 7);
         EXPECT_EQ(k.schein().zelle(1, 0), u"7"_s);
     }},
    {"Chekcbox31GivesUpDown6AMaximumOf7",
     [](TSchluessel& s) {
         // A checked Chekcbox31 raises UpDown6's range to 7; an unchecked one keeps it at 5, and a
         // stored 7 is clamped.
         s.schreibeBool(u"Chekcbox31"_s, true);
         s.schreibeInteger(u"UpDown6"_s, 7);
     },
     [](TKern& k) {
         EXPECT_EQ(k.optionen().aufAb(6).max, 7);
         EXPECT_EQ(k.optionen().UpDown(6), 7);
     }},
    {"WithoutChekcbox31AStored7IsClampedTo5",
     [](TSchluessel& s) {
         s.schreibeBool(u"Chekcbox31"_s, false);
         s.schreibeInteger(u"UpDown6"_s, 7);
     },
     [](TKern& k) {
         EXPECT_EQ(k.optionen().aufAb(6).max, 5);
         EXPECT_EQ(k.optionen().UpDown(6), 5);
     }},
    {"OutOfRangeValuesAreClampedByTheControls",
     [](TSchluessel& s) {
         s.schreibeInteger(u"UpDown8"_s, 99);
         s.schreibeInteger(u"UpDown12"_s, -4);
         s.schreibeInteger(u"RadioGroup1"_s, 5);
         // RadioGroup2 stored as text is not read and stays at 0.
         s.schreibeString(u"RadioGroup2"_s, u"1"_s);
     },
     [](TKern& k) {
         // UpDown8 tops out at 12 and UpDown12 bottoms out at 5, so 99 and -4 land on those
         // bounds.
         EXPECT_EQ(k.optionen().UpDown(8), 12);
         EXPECT_EQ(k.optionen().UpDown(12), 5);
         EXPECT_EQ(k.optionen().RadioGroup(1), 2);
         EXPECT_EQ(k.optionen().RadioGroup(2), 0);
     }},
    {"TipCellsPassTheCellValidation",
     [](TSchluessel& s) {
         // 50 passes a number cell and 51 fails it, 12 passes a star cell, and text fails; a
         // failing value leaves its cell empty.
         s.schreibeString(u"Edit1"_s, u"50"_s);
         s.schreibeString(u"Edit2"_s, u"51"_s);
         s.schreibeString(u"Edit6"_s, u"12"_s);
         s.schreibeString(u"Edit93"_s, u"13"_s);
         s.schreibeString(u"Edit104"_s, u"x"_s);
         s.schreibeString(u"Edit37"_s, u"9"_s); // an option's edit, no tip cell
     },
     [](TKern& k) {
         EXPECT_EQ(k.schein().zelle(1, 0), u"50"_s);
         EXPECT_EQ(k.schein().zelle(1, 1), QString());
         EXPECT_EQ(k.schein().zelle(1, TTippSchein::S1), u"12"_s);
         EXPECT_EQ(k.schein().zelle(1, TTippSchein::S2), QString());
         EXPECT_EQ(k.schein().zelle(12, TTippSchein::S2), QString());
     }},
    {"WrongKindInTheUpDownsLeavesTheTips",
     [](TSchluessel& s) {
         s.schreibeInteger(u"UpDown2"_s, 100);
         // UpDown3 stored as text ends its block, so UpDown4 and the tip cells after it are not
         // read.
         s.schreibeString(u"UpDown3"_s, u"4"_s);
         s.schreibeInteger(u"UpDown4"_s, 3);
         s.schreibeString(u"Edit1"_s, u"7"_s);
         // RadioF8 lies in the next block and is still read.
         s.schreibeInteger(u"RadioF8"_s, 1);
     },
     [](TKern& k) {
         EXPECT_EQ(k.optionen().UpDown(2), 100);
         EXPECT_EQ(k.optionen().UpDown(4), 0);
         EXPECT_EQ(k.schein().zelle(1, 0), QString());
         EXPECT_EQ(k.mitgefuehrt().RadioF8, 1) << "the next block reads on";
     }},
    {"WrongKindInThePrintPositionsEndsGroupC",
     [](TSchluessel& s) {
         s.schreibeString(u"Edit1F8"_s, u"a"_s);
         // An integer among the text positions ends this block, so Edit3F8 and Onlinewahl keep
         // their form values, while ZWEIPREIS, read elsewhere, sets Edit81.
         s.schreibeInteger(u"Edit2F8"_s, 5);
         s.schreibeString(u"Edit3F8"_s, u"c"_s);
         s.schreibeInteger(u"Onlinewahl"_s, 0);
         s.schreibeString(u"ZWEIPREIS"_s, u"0,70"_s);
     },
     [](TKern& k) {
         EXPECT_EQ(k.mitgefuehrt().Form8Text.at(0), u"a"_s);
         EXPECT_EQ(k.mitgefuehrt().Form8Text.at(2), u"3"_s) << "form value";
         EXPECT_EQ(k.felder().OnlinePortal, 1);
         EXPECT_EQ(k.optionen().text(u"Edit81"_s), u"0,70"_s);
     }},
    {"StoredPortalChoice", [](TSchluessel& s) { s.schreibeInteger(u"Onlinewahl"_s, 0); },
     [](TKern& k) { EXPECT_EQ(k.felder().OnlinePortal, 0); }},
    {"FontValuesAreReadOnlyWithTheStyle",
     [](TSchluessel& s) {
         // Without a stored DruckSchrift, size and name are not read either.
         s.schreibeInteger(u"DruckFontSize"_s, 20);
         s.schreibeString(u"DruckFontName"_s, u"Times"_s);
     },
     [](TKern& k) {
         EXPECT_EQ(k.mitgefuehrt().DruckFontSize, TMitgefuehrt().DruckFontSize);
         EXPECT_EQ(k.mitgefuehrt().DruckFontName, TMitgefuehrt().DruckFontName);
     }},
    {"FontValuesFailOneByOne",
     [](TSchluessel& s) {
         // With the style present, each font value is read on its own, so only the colour stored
         // as text fails.
         s.schreibeBinaer(u"DruckSchrift"_s, QByteArray(1, '\x03'));
         s.schreibeString(u"DruckFontColor"_s, u"rot"_s);
         s.schreibeInteger(u"DruckFontSize"_s, 20);
         s.schreibeString(u"DruckFontName"_s, u"Times"_s);
     },
     [](TKern& k) {
         EXPECT_EQ(k.mitgefuehrt().DruckSchrift, 3);
         EXPECT_EQ(k.mitgefuehrt().DruckFontColor, TMitgefuehrt().DruckFontColor);
         EXPECT_EQ(k.mitgefuehrt().DruckFontSize, 20);
         EXPECT_EQ(k.mitgefuehrt().DruckFontName, u"Times"_s);
     }},
    {"BrowserStoredAsTextUnchecks", [](TSchluessel& s) { s.schreibeString(u"Browser"_s, u"ja"_s); },
     [](TKern& k) { EXPECT_FALSE(k.optionen().CheckBox(21)); }},
    {"BrowserStoredAsBoolean", [](TSchluessel& s) { s.schreibeInteger(u"Browser"_s, 2); },
     [](TKern& k) { EXPECT_TRUE(k.optionen().CheckBox(21)); }},
    {"ProxyPort8080WithoutHostReadsBack80", [](TSchluessel& s) { s.schreibeString(u"ProxyPortEdit"_s, u"8080"_s); },
     [](TKern& k) { EXPECT_EQ(k.optionen().text(u"ProxyPortEdit"_s), u"80"_s); }},
    {"ProxyPortWithHostIsKept",
     [](TSchluessel& s) {
         // A proxy port is kept only together with a stored host; on its own, 8080 reads back as
         // 80.
         s.schreibeString(u"ProxyHostEdit"_s, u"proxy"_s);
         s.schreibeString(u"ProxyPortEdit"_s, u"8080"_s);
     },
     [](TKern& k) { EXPECT_EQ(k.optionen().text(u"ProxyPortEdit"_s), u"8080"_s); }},
    {"WrongKindOfUrlEndsGroupE",
     [](TSchluessel& s) {
         // URLEdit stored as a number ends group E, so the proxy values after it are not read.
         s.schreibeInteger(u"URLEdit"_s, 1);
         s.schreibeString(u"ProxyHostEdit"_s, u"proxy"_s);
         s.schreibeString(u"ProxyPortEdit"_s, u"8080"_s);
     },
     [](TKern& k) {
         EXPECT_EQ(k.optionen().text(u"URLEdit"_s), TOptionen().text(u"URLEdit"_s));
         EXPECT_EQ(k.optionen().text(u"ProxyHostEdit"_s), QString());
         EXPECT_EQ(k.optionen().text(u"ProxyPortEdit"_s), u"80"_s);
     }},
    {"DatePickerOfThreeDaysAgoCoversTheWholeHistory",
     [](TSchluessel& s) { s.schreibeDatum(u"DateTimePicker2"_s, tag(Heute.addDays(-3))); },
     [](TKern& k) {
         // A statistics start only three days back is replaced by 13 February 2004, the same date
         // an unreadable or too early value gives, while eight days back is kept.
         EXPECT_EQ(k.optionen().DateTimePicker(2), tag(QDate(2004, 2, 13)));
         EXPECT_EQ(k.felder().aktDatum, tag(QDate(2004, 2, 13)));
     }},
    {"DatePickerOfEightDaysAgoIsKept",
     [](TSchluessel& s) { s.schreibeDatum(u"DateTimePicker2"_s, tag(Heute.addDays(-8))); },
     [](TKern& k) { EXPECT_EQ(k.felder().aktDatum, tag(Heute.addDays(-8))); }},
    {"UnreadableDatePicker", [](TSchluessel& s) { s.schreibeInteger(u"DateTimePicker2"_s, 40000); },
     [](TKern& k) { EXPECT_EQ(k.optionen().DateTimePicker(2), tag(QDate(2004, 2, 13))); }},
    {"DatePickerBeforeItsMinimumCountsAsUnreadable",
     [](TSchluessel& s) { s.schreibeDatum(u"DateTimePicker2"_s, tag(QDate(2003, 1, 1))); },
     [](TKern& k) { EXPECT_EQ(k.optionen().DateTimePicker(2), tag(QDate(2004, 2, 13))); }},
    {"UpDown7Of30GivesARunBudgetOf30000", [](TSchluessel& s) { s.schreibeInteger(u"UpDown7"_s, 30); },
     [](TKern& k) { EXPECT_EQ(k.felder().LaufMax, 30000); }},
    {"TicketNumberAndItsLabel",
     [](TSchluessel& s) {
         // The ticket number is also shown in the Losnummer label.
         s.schreibeString(u"Losnummer"_s, u"4711"_s);
         s.schreibeInteger(u"NeuerSchein"_s, 2);
     },
     [](TKern& k) {
         EXPECT_EQ(k.felder().LosNr, u"4711"_s);
         EXPECT_EQ(k.oberflaeche().text(u"Losnummer"_s), u"4711"_s);
         EXPECT_EQ(k.felder().neuerSchein, 2);
     }},
    {"UnreadableSingleValuesKeepTheirFields",
     [](TSchluessel& s) {
         // Each of these single values fails on its own kind and affects only its own field;
         // Chekcbox1 after them is still read.
         s.schreibeInteger(u"Losnummer"_s, 4711);
         s.schreibeBinaer(u"NeuerSchein"_s, QByteArray(4, '\1'));
         s.schreibeBool(u"Chekcbox1"_s, true);
     },
     [](TKern& k) {
         EXPECT_EQ(k.felder().LosNr, QString());
         EXPECT_EQ(k.felder().neuerSchein, 0);
         EXPECT_TRUE(k.optionen().CheckBox(1));
     }},
    {"WindowFieldsOfGroupA",
     [](TSchluessel& s) {
         s.schreibeBool(u"Spiel77Ja"_s, true);
         s.schreibeInteger(u"Land"_s, 4);
         // height and width go to the window, but Groesse keeps 600, and TippTop, not stored here,
         // keeps its form value 39.
         s.schreibeInteger(u"height"_s, 480);
         s.schreibeInteger(u"width"_s, 640);
         s.schreibeInteger(u"TippLeft"_s, 12);
         s.schreibeInteger(u"Sprache"_s, 22);
     },
     [](TKern& k) {
         EXPECT_TRUE(k.felder().SPiel77Ja);
         EXPECT_EQ(k.felder().Land, 4);
         EXPECT_EQ(k.hauptfenster().hoehe(), 480);
         EXPECT_EQ(k.hauptfenster().breite(), 640);
         EXPECT_EQ(k.felder().Groesse, 600);
         EXPECT_EQ(k.felder().TippTop, 39);
         EXPECT_EQ(k.felder().TippLeft, 12);
         EXPECT_EQ(k.felder().sprache, 22);
     }},
};

INSTANTIATE_TEST_SUITE_P(Werte, TStartFall, testing::ValuesIn(Faelle),
                         [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// Stored window geometry against the screen: the values start-up applies and close writes back.
struct TMassFall
{
    const char* name;
    QSize schirm;
    qint32 hoehe, breite, top, left;          // stored
    int erwHoehe, erwBreite, erwTop, erwLeft; // applied and written back
};

void PrintTo(const TMassFall& f, std::ostream* os)
{
    *os << f.name;
}

class TFensterMass : public testing::TestWithParam<TMassFall>
{};

TEST_P(TFensterMass, StaysOnTheScreenAndComesBackAsApplied)
{
    const TMassFall& fall = GetParam();
    TTestKern t;
    t.fakes().hauptfenster.schirm = fall.schirm;
    TSchluessel s(t.speicher(), TStart::Schluessel);
    s.schreibeInteger(u"height"_s, fall.hoehe);
    s.schreibeInteger(u"width"_s, fall.breite);
    s.schreibeInteger(u"TippTop"_s, fall.top);
    s.schreibeInteger(u"TippLeft"_s, fall.left);

    t.kern().start().FormCreate();
    EXPECT_EQ(t.fakes().hauptfenster.h, fall.erwHoehe);
    EXPECT_EQ(t.fakes().hauptfenster.b, fall.erwBreite);
    EXPECT_EQ(t.kern().felder().TippTop, fall.erwTop);
    EXPECT_EQ(t.kern().felder().TippLeft, fall.erwLeft);

    // Close writes back the applied values, so a clamped value replaces the stored one.
    EXPECT_EQ(t.kern().start().FormClose(), std::nullopt);
    EXPECT_EQ(s.leseInteger(u"height"_s), fall.erwHoehe);
    EXPECT_EQ(s.leseInteger(u"width"_s), fall.erwBreite);
    EXPECT_EQ(s.leseInteger(u"TippTop"_s), fall.erwTop);
    EXPECT_EQ(s.leseInteger(u"TippLeft"_s), fall.erwLeft);
}

// The largest qint32; with it, height, width and positions must be brought down to the screen's
// bounds.
constexpr qint32 Riesig = 0x7fffffff;
// Width 1920, height 1040.
const QSize Schirm(1920, 1040);

// Height is kept between 480 and the screen height and width between 640 and the screen width.
// TippTop and TippLeft are kept between 0 and one below the applied height and width, so in
// InnerParts 500 and 800 become 499 and 799.
INSTANTIATE_TEST_SUITE_P(
    Werte, TFensterMass,
    testing::Values(TMassFall{"InRange", Schirm, 500, 800, 120, 300, 500, 800, 120, 300},
                    TMassFall{"AtTheBoundsKeptExactly", Schirm, 1040, 1920, 1039, 1919, 1040, 1920, 1039, 1919},
                    TMassFall{"TheSmallestSize", Schirm, 480, 640, 0, 0, 480, 640, 0, 0},
                    TMassFall{"Negative", Schirm, -5, -1, -39, -47, 480, 640, 0, 0},
                    TMassFall{"Zero", Schirm, 0, 0, 0, 0, 480, 640, 0, 0},
                    TMassFall{"Huge", Schirm, Riesig, Riesig, Riesig, Riesig, 1040, 1920, 1039, 1919},
                    TMassFall{"JustBeyondTheScreen", Schirm, 1041, 1921, 500, 800, 1040, 1920, 500, 800},
                    // The tip grid's place is measured against the window as it was restored.
                    TMassFall{"InnerPartsWithinTheRestoredWindow", Schirm, 500, 800, 500, 800, 500, 800, 499, 799},
                    // A screen smaller than the smallest size: the whole screen, no more.
                    TMassFall{"SmallScreen", QSize(800, 450), 300, 300, 39, 47, 450, 640, 39, 47},
                    TMassFall{"SmallScreenHuge", QSize(800, 450), Riesig, Riesig, 39, 47, 450, 800, 39, 47},
                    // No screen known (a run without a window): a size no screen exceeds.
                    TMassFall{"UnknownScreenInRange", QSize(), 500, 800, 39, 47, 500, 800, 39, 47},
                    TMassFall{"UnknownScreenHuge", QSize(), Riesig, Riesig, Riesig, -1, TFensterMasse::OhneBildschirm,
                              TFensterMasse::OhneBildschirm, TFensterMasse::OhneBildschirm - 1, 0}),
    [](const testing::TestParamInfo<TMassFall>& info) { return std::string(info.param.name); });

TEST(TStart, ClosingWhileMaximisedKeepsTheStoredSize)
{
    TTestKern t;
    TSchluessel s(t.speicher(), TStart::Schluessel);
    s.schreibeInteger(u"height"_s, 500);
    s.schreibeInteger(u"width"_s, 800);
    t.kern().start().FormCreate();
    t.fakes().hauptfenster.setGroesse(1000, 1600);
    // While the window is not in its normal state, close writes the size stored at start; once
    // normal again, it writes the current 1000 by 1600.
    t.fakes().hauptfenster.istNormal = false;
    EXPECT_EQ(t.kern().start().FormClose(), std::nullopt);
    EXPECT_EQ(s.leseInteger(u"height"_s), 500);
    EXPECT_EQ(s.leseInteger(u"width"_s), 800);

    t.fakes().hauptfenster.istNormal = true;
    t.kern().start().FormClose();
    EXPECT_EQ(s.leseInteger(u"height"_s), 1000);
    EXPECT_EQ(s.leseInteger(u"width"_s), 1600);
}

TEST(TStart, BrowserStoredAsTextIsWrittenBackAsBoolean)
{
    TTestKern t;
    TSchluessel s(t.speicher(), TStart::Schluessel);
    s.schreibeString(u"Browser"_s, u"ja"_s);
    t.kern().start().FormCreate();
    t.kern().start().FormClose();
    // Browser read as text counted as unchecked and is written back as the integer 0.
    EXPECT_EQ(t.speicher().wert(TStart::Schluessel, u"Browser"_s), TRegWert::zahl(0));
}

TEST(TStart, AFailedSaveKeepsTheOldFileAndIsReported)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.path() + u"/EuroVek.reg"_s;
    TTestKern t;
    TRegDateiSpeicher datei(pfad);
    t.kern().setSpeicher(&datei);
    t.kern().start().FormCreate();
    ASSERT_EQ(t.kern().start().FormClose(), std::nullopt);
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray vorher = f.readAll();
    f.close();

    // The change makes the second save differ from the first, and 100 bytes cannot hold the file,
    // so the save fails.
    t.kern().optionen().setUpDown(7, 1234);
    std::optional<QString> fehler;
    {
        TDateiGrenze grenze(100);
        fehler = t.kern().start().FormClose();
    }
    ASSERT_TRUE(fehler.has_value());
    EXPECT_TRUE(fehler->contains(u"EuroVek.reg"_s)) << fehler->toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The earlier file is left byte for byte.
    EXPECT_EQ(f.readAll(), vorher);
}

// A registry that refuses one value, as a full or locked registry would.
class TVerweigernderSpeicher : public TSpeicherImSpeicher
{
public:
    QString verweigert;
    // Throws TFehler for the refused name only; every other value goes into the in-memory store.
    void setWert(const QString& schluessel, const QString& name, const TRegWert& wert) override
    {
        if (name == verweigert)
            throw TFehler(name + u": access denied"_s);
        TSpeicherImSpeicher::setWert(schluessel, name, wert);
    }
};

TEST(TStart, AFailedWriteEndsItsBlockAndIsReported)
{
    struct Fall
    {
        QString verweigert;
        QStringList geschrieben;
        QStringList fehlend;
    };
    // Each case names the refused value, the values that must still be stored, and the values that
    // must be missing after the failing close.
    const Fall faelle[] = {
        {u"UpDown1"_s, {u"RadioGroup2"_s}, {u"UpDown2"_s, u"Edit1"_s, u"Land"_s, u"RadioF8"_s}},
        {u"Edit3F8"_s, {u"Land"_s, u"Edit2F8"_s}, {u"RadioF8"_s, u"DruckFontName"_s}},
    };
    for (const Fall& f : faelle) {
        TTestKern t;
        TVerweigernderSpeicher speicher;
        speicher.verweigert = f.verweigert;
        t.kern().setSpeicher(&speicher);
        t.kern().start().FormCreate();
        // FormClose returns the exception's text as its error.
        EXPECT_EQ(t.kern().start().FormClose(), f.verweigert + u": access denied"_s);
        for (const QString& name : f.geschrieben)
            EXPECT_TRUE(speicher.wert(TStart::Schluessel, name).has_value()) << name.toStdString();
        for (const QString& name : f.fehlend)
            EXPECT_FALSE(speicher.wert(TStart::Schluessel, name).has_value()) << name.toStdString();
    }
}

TEST(TStart, ConvertsALegacyHistoryOnce)
{
    TTestKern t;
    QByteArray alt;
    for (int i = 0; i < 3; ++i) {
        TZiehung z = ziehung(QDate(2004, 2, 13).addDays(7 * i), {1 + i, 2, 3, 4, 5}, 1, 2);
        // Each draw contributes AltGroesse bytes to the legacy file.
        alt += z.alsBytes().left(TZiehung::AltGroesse);
    }
    QFile datei(t.home() + u"Zahlen.dat"_s);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(alt);
    datei.close();

    t.kern().start().FormCreate();
    EXPECT_EQ(QFileInfo(t.kern().zahlenPfad()).size(), 3 * TZiehung::Groesse);
    EXPECT_EQ(t.kern().historie().ziehungen().size(), 3);
    // The third draw was made with 1 + 2 = 3 as its first number.
    EXPECT_EQ(t.kern().historie().ziehungen().at(2).Zahlen[1], 3);
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.isEmpty());
}

TEST(TStart, AFailedConversionIsShownAndLeavesNoPartialHistory)
{
    TTestKern t;
    QFile datei(t.home() + u"Zahlen.dat"_s);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // 100 legacy records would take 3200 bytes after conversion, far beyond the 64-byte limit.
    datei.write(QByteArray(16 * 100, '\0'));
    datei.close();
    {
        TDateiGrenze grenze(64);
        t.kern().start().FormCreate();
    }
    EXPECT_EQ(t.fakes().dialoge.fehlerTexte.size(), 1);
    // No converted file is left, whole or partial.
    EXPECT_FALSE(QFileInfo::exists(t.kern().zahlenPfad()));
    EXPECT_TRUE(t.kern().felder().sortieren) << "start-up goes on";
    // The random state is still seeded from the clock counter, so start-up went on past the
    // failure.
    EXPECT_EQ(t.kern().zufall().Zufallsstand, quint32(t.fakes().uhr.zaehlerWert));
}

// A damaged settings store: the start goes on with what could be read and says what not.
TEST(TStart, ADamagedStoreIsReportedOnce)
{
    TTestKern t;
    t.historieSchreiben({}); // no first start: only the store has something to say
    const QString pfad = t.home() + u"EuroVek.reg"_s;
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // Two lines cannot be parsed, the one of control bytes and the dword with the non-hex value
    // zz, so message 121 is shown with 2 while the valid UpDown8 line is still used.
    datei.write("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\SOFTWARE\\Zandvorm\\EuroVek]\r\n"
                "\"UpDown8\"=dword:00000009\r\n\x01\x02 Unsinn\r\n\"UpDown7\"=dword:zz\r\n");
    datei.close();
    TRegDateiSpeicher speicher(pfad);
    t.kern().setSpeicher(&speicher);
    t.kern().start().FormCreate();
    EXPECT_EQ(t.fakes().dialoge.meldungen, QStringList{t.kern().Meldung(121).arg(2)});
    EXPECT_EQ(t.kern().optionen().UpDown(8), 9) << "what could be read is used";
}

TEST(TStart, AnUnreadableStoreIsReported)
{
    TTestKern t;
    t.historieSchreiben({}); // no first start: only the store has something to say
    const QString pfad = t.home() + u"EuroVek.reg"_s;
    // A folder at the store's path exists but cannot be read as a file.
    ASSERT_TRUE(QDir().mkdir(pfad)); // exists, but cannot be read as a file
    TRegDateiSpeicher speicher(pfad);
    t.kern().setSpeicher(&speicher);
    t.kern().start().FormCreate();
    ASSERT_EQ(t.fakes().dialoge.meldungen.size(), 1);
    // Only the part of message 120 before its first placeholder is compared, since the rest
    // carries the system's error text.
    EXPECT_TRUE(t.fakes().dialoge.meldungen.first().startsWith(t.kern().Meldung(120).section(u'%', 0, 0)));
}

// What an append cut short by a crash leaves: part of a record after the whole ones.
class TFragment : public testing::TestWithParam<int>
{};

TEST_P(TFragment, IsCutOffAtTheStartWithAWord)
{
    // 31 gives 0 whole records and 31 spare bytes, 65 gives 2 and 1, and 97 gives 3 and 1.
    const int ganze = GetParam() / TZiehung::Groesse;
    const int rest = GetParam() % TZiehung::Groesse;
    TTestKern t;
    QVector<TZiehung> ziehungen;
    for (int i = 0; i < ganze; ++i)
        ziehungen.append(ziehung(QDate(2016, 4, 8).addDays(7 * i), {1 + i, 2 + i, 3 + i, 4 + i, 5 + i}, 1, 2));
    t.historieSchreiben(ziehungen);
    QFile datei(t.kern().zahlenPfad());
    ASSERT_TRUE(datei.open(QIODevice::Append));
    datei.write(QByteArray(rest, '\x07'));
    datei.close();

    t.kern().start().FormCreate();
    // The file is cut back to the whole records, and message 122 reports how many bytes were
    // dropped.
    EXPECT_EQ(QFileInfo(t.kern().zahlenPfad()).size(), ganze * TZiehung::Groesse);
    EXPECT_EQ(t.kern().historie().ziehungen(), ziehungen);
    EXPECT_EQ(t.fakes().dialoge.meldungen, QStringList{t.kern().Meldung(122).arg(rest)});
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Groessen, TFragment, testing::Values(31, 65, 3 * 32 + 1));

// A history the player made read-only: the fragment stays, readers get the whole records, and
// the player is told once, as a hint and not as an error.
TEST(TStart, AFragmentInAFileThatCannotBeWrittenStaysWithAHint)
{
    TTestKern t;
    const QVector<TZiehung> ziehungen{ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2)};
    t.historieSchreiben(ziehungen);
    QFile datei(t.kern().zahlenPfad());
    ASSERT_TRUE(datei.open(QIODevice::Append));
    datei.write("\x07\x07\x07");
    datei.close();
    ASSERT_TRUE(datei.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    if (datei.open(QIODevice::ReadWrite))
        GTEST_SKIP() << "this user writes a file of mode 0444 (root)";

    t.kern().start().FormCreate();
    // The three fragment bytes stay on disk, yet the loaded history holds only the whole record.
    EXPECT_EQ(QFileInfo(t.kern().zahlenPfad()).size(), TZiehung::Groesse + 3);
    EXPECT_EQ(t.kern().historie().ziehungen(), ziehungen);
    EXPECT_EQ(t.fakes().dialoge.meldungen,
              QStringList{t.kern().Meldung(THistorienStart::MeldungFragmentBleibt).arg(3)});
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.isEmpty()) << t.fakes().dialoge.fehlerTexte.join(u'|').toStdString();
}

// What a write killed between the temporary file and the rename leaves in Home goes at the
// next start; the player's files of similar names stay.
TEST(TStart, LeftoversOfAKilledHistoryWriteAreRemoved)
{
    TTestKern t;
    t.historieSchreiben({ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2)});
    // A file with this suffix is removed as a leftover, while the .beschaedigt file with the same
    // stem stays.
    const QString rest = t.kern().zahlenPfad() + u".xKzqWb"_s;
    const QString eigene = t.kern().zahlenPfad() + u".beschaedigt"_s;
    for (const QString& pfad : {rest, eigene}) {
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(QByteArray(64, '\x01'));
    }
    t.kern().start().FormCreate();
    EXPECT_FALSE(QFile::exists(rest));
    EXPECT_TRUE(QFile::exists(eigene));
    EXPECT_TRUE(t.fakes().dialoge.meldungen.isEmpty()) << t.fakes().dialoge.meldungen.join(u'|').toStdString();
}

TEST(TStart, TheVeryFirstStartTakesTheShippedDrawsAndSaysSoOnce)
{
    TTestKern t;
    t.kern().start().FormCreate();
    const QVector<TZiehung> echt = echteHistorie();
    ASSERT_FALSE(echt.isEmpty());
    EXPECT_EQ(t.kern().historie().ziehungen(), echt);
    // Message 130 gives the number of draws taken and the date of the last one as dd.MM.yyyy.
    EXPECT_EQ(t.fakes().dialoge.meldungen,
              QStringList{t.kern().Meldung(130).arg(QString::number(echt.size()),
                                                    TDatum::nach(echt.constLast().Datum).toString(u"dd.MM.yyyy"_s))});
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.isEmpty());

    // The next start finds the history and says nothing.
    const QDateTime geschrieben = QFileInfo(t.kern().zahlenPfad()).lastModified();
    t.fakes().dialoge.meldungen.clear();
    t.kern().start().FormCreate();
    EXPECT_TRUE(t.fakes().dialoge.meldungen.isEmpty()) << t.fakes().dialoge.meldungen.join(u'|').toStdString();
    // An unchanged modification time shows that the second start did not rewrite the history.
    EXPECT_EQ(QFileInfo(t.kern().zahlenPfad()).lastModified(), geschrieben);
}

// What lies in Home and among the shipped files, and what the start makes of it.
struct TErstFall
{
    const char* name;
    // Builds the core without any shipped files, as the NoShippedDraws case needs.
    bool ohneMitgelieferte;
    std::function<void(TTestKern&)> vorbereiten;
    QVector<TZiehung> erwartet; // the history afterwards
    bool historieDa;            // the history file exists afterwards
    std::function<QStringList(TTestKern&)> meldungen;
};

void PrintTo(const TErstFall& f, std::ostream* os)
{
    *os << f.name;
}

class TErststart : public testing::TestWithParam<TErstFall>
{};

// Creates missing folders first, so shipped files can be placed below Home.
void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QDir().mkpath(QFileInfo(pfad).path());
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly)) << pfad.toStdString();
    datei.write(inhalt);
}

// The system's word for a file that cannot be read, as the start shows it.
QString unlesbar(const QString& pfad)
{
    // Opens and reads the file only to obtain the error text the system gives for it.
    QFile datei(pfad);
    if (datei.open(QIODevice::ReadOnly))
        datei.readAll();
    return QDir::toNativeSeparators(pfad) + u": "_s + datei.errorString();
}

// Shipped draws that Home holds itself come first among the shipped files.
QString mitgeliefert(TTestKern& t)
{
    return t.home() + TStart::Mitgeliefert;
}

TEST_P(TErststart, StartUp)
{
    const TErstFall& fall = GetParam();
    // The rules and the shipped-files flag are fixed at construction, before vorbereiten lays out
    // the files.
    TTestKern t(TSpielregeln::aktuell(), fall.ohneMitgelieferte);
    fall.vorbereiten(t);
    t.kern().start().FormCreate();
    EXPECT_EQ(QFileInfo::exists(t.kern().zahlenPfad()), fall.historieDa);
    if (fall.historieDa) {
        EXPECT_EQ(t.kern().historie().ziehungen(), fall.erwartet);
    }
    EXPECT_EQ(t.fakes().dialoge.meldungen, fall.meldungen(t));
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.isEmpty()) << "the start goes on";
    EXPECT_TRUE(t.kern().felder().sortieren);
}

const QVector<TZiehung> ZweiZiehungen = {ziehung(QDate(2016, 4, 8), {1, 2, 3, 4, 5}, 1, 2),
                                         ziehung(QDate(2016, 4, 12), {6, 7, 8, 9, 10}, 3, 4)};

// An existing history, even an empty one, or a legacy file is used as found. The shipped draws are
// taken only when neither exists, and a missing, invalid or unreadable shipped file gives message
// 131 and no history file.
const TErstFall ErstFaelle[] = {
    {"AnEmptyHistoryIsKept",
     false,
     [](TTestKern& t) { t.historieSchreiben({}); },
     {},
     true,
     [](TTestKern&) { return QStringList(); }},
    {"ASmallHistoryIsKept", false, [](TTestKern& t) { t.historieSchreiben(ZweiZiehungen); }, ZweiZiehungen, true,
     [](TTestKern&) { return QStringList(); }},
    {"ALegacyFileIsConvertedNotReplaced",
     false,
     [](TTestKern& t) {
         schreiben(t.home() + u"Zahlen.dat"_s, ZweiZiehungen[0].alsBytes().left(TZiehung::AltGroesse));
     },
     {ZweiZiehungen[0]},
     true,
     [](TTestKern&) { return QStringList(); }},
    {"ShippedDrawsInAnyOrderAreStoredInDateOrder", false,
     [](TTestKern& t) {
         // The 13 April line is not taken, so two draws are stored in date order, and message 130
         // reports 2 and 12.04.2016.
         schreiben(mitgeliefert(t), "date,n1,n2,n3,n4,n5,s1,s2\n2016-04-12,6,7,8,9,10,3,4\n"
                                    "2016-04-13,1,2,3,4,5,1,2\n2016-04-08,1,2,3,4,5,1,2\n");
     },
     ZweiZiehungen, true, [](TTestKern& t) { return QStringList{t.kern().Meldung(130).arg(u"2"_s, u"12.04.2016"_s)}; }},
    {"NoShippedDraws",
     true,
     [](TTestKern&) {},
     {},
     false,
     [](TTestKern& t) {
         // The shipped file's path comes from the core's places, followed by the system's read
         // error.
         return QStringList{t.kern().Meldung(131).arg(unlesbar(t.kern().orte().mitgeliefert(TStart::Mitgeliefert)))};
     }},
    {"ShippedDrawsWithoutAValidLine",
     false,
     [](TTestKern& t) { schreiben(mitgeliefert(t), "date,n1,n2,n3,n4,n5,s1,s2\n2016-04-13,1,2,3,4,5,1,2\n"); },
     {},
     false,
     [](TTestKern& t) { return QStringList{t.kern().Meldung(131).arg(t.kern().Meldung(132).arg(mitgeliefert(t)))}; }},
    {"ShippedDrawsThatAreAFolder",
     false,
     [](TTestKern& t) { QDir().mkpath(mitgeliefert(t)); },
     {},
     false,
     [](TTestKern& t) { return QStringList{t.kern().Meldung(131).arg(unlesbar(mitgeliefert(t)))}; }},
};

INSTANTIATE_TEST_SUITE_P(Erststart, TErststart, testing::ValuesIn(ErstFaelle),
                         [](const testing::TestParamInfo<TErstFall>& info) { return std::string(info.param.name); });

TEST(TStart, UpDown7ChangingSetsTheRunBudget)
{
    TTestKern t;
    t.kern().optionen().setUpDown(7, 30000);
    // UpDown7 set to 30000 gives 30000 × 1000 = 30000000, the same factor the start applies.
    t.kern().UpDown7Changing();
    EXPECT_EQ(t.kern().felder().LaufMax, 30000000);
}

} // namespace

// A damaged history at start: the window says how many records and where, and offers the
// repair; Yes repairs and says so, No leaves the file as it is (the readers pass the damage over).
class TReparaturAngebot : public testing::TestWithParam<bool>
{};

TEST_P(TReparaturAngebot, SaysWhereAndRepairsOnlyWhenAsked)
{
    TTestKern t;
    const QVector<TZiehung> gesund = {ziehung(QDate(2016, 4, 1), {1, 2, 3, 4, 5}, 1, 2),
                                      ziehung(QDate(2016, 4, 8), {6, 7, 8, 9, 10}, 3, 4)};
    QVector<TZiehung> saetze = gesund;
    // The middle record, with 99 among its numbers, is the damaged one, entry 2 of 3.
    saetze.insert(1, ziehung(QDate(2016, 4, 5), {1, 2, 3, 4, 99}, 1, 2));
    t.historieSchreiben(saetze);
    const QByteArray vorher = [&] {
        QFile f(t.kern().zahlenPfad());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // The queued answer is Yes when the parameter is true and No when it is false.
    t.fakes().dialoge.antworten.enqueue(GetParam());
    t.kern().optionen().setDateTimePicker(1, tag(Heute));

    // One question is asked; it names the count, the file and the first damaged entry, and ends
    // with message 170 naming the copy.
    t.kern().start().SpracheSetzen();
    ASSERT_EQ(t.fakes().dialoge.fragen.size(), 1);
    EXPECT_TRUE(t.fakes().dialoge.fragen[0].startsWith(u"1 von 3 Einträgen in "_s +
                                                       QDir::toNativeSeparators(t.kern().zahlenPfad()) +
                                                       u" sind beschädigt: Eintrag 2 (Zahl außerhalb von 1 bis 50)."_s))
        << t.fakes().dialoge.fragen[0].toStdString();
    const QString kopie = t.kern().zahlenPfad() + u".beschaedigt"_s;
    EXPECT_TRUE(t.fakes().dialoge.fragen[0].endsWith(t.kern().Meldung(170).arg(QDir::toNativeSeparators(kopie))));
    if (GetParam()) {
        // After Yes, message 171 gets the kept count 2, the removed count 1 and the copy's path,
        // and the file holds only the two sound draws.
        EXPECT_EQ(t.fakes().dialoge.meldungen,
                  QStringList{t.kern().Meldung(171).arg(2).arg(1).arg(QDir::toNativeSeparators(kopie))});
        EXPECT_EQ(TZiehungsDatei(t.kern().zahlenPfad()).lesen(), gesund);
        EXPECT_TRUE(QFile::exists(kopie));
    } else {
        EXPECT_TRUE(t.fakes().dialoge.meldungen.isEmpty());
        QFile f(t.kern().zahlenPfad());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), vorher);
        // After No the file is byte for byte as before, and no copy exists.
        EXPECT_FALSE(QFile::exists(kopie));
    }
    EXPECT_EQ(t.kern().felder().Datum1, tag(QDate(2016, 4, 8))) << "the newest sound draw is current";
    EXPECT_TRUE(t.fakes().dialoge.fehlerTexte.isEmpty()) << t.fakes().dialoge.fehlerTexte.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(TStart, TReparaturAngebot, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Yes" : "No"; });
