/*
 * Restores the main window's state from the settings store at start and writes it back at close,
 * and runs the start-up steps that follow. FormCreate sets defaults, then overrides them group by
 * group from the values under Schluessel, each group in its own guard so that an unreadable value
 * ends only its group. It then settles the statistics start date, recomputes the run budget,
 * prepares the history file and seeds the random source. FormClose writes the same values back and
 * reports only the first failure. SpracheSetzen and FormShow run each step through the core's
 * ausfuehren, so a failing step is shown and the next one still runs.
 */
#include "kern/TStart.h"

#include "base/TDatum.h"
#include "base/TFensterMasse.h"
#include "evaluation/TScheinpruefung.h"
#include "history/TAktualisierung.h"
#include "history/THeimUmzug.h"
#include "history/THistorienStart.h"
#include "history/TReparatur.h"
#include "history/TSchadensPruefung.h"
#include "kern/TKern.h"
#include "platform/IHauptfenster.h"
#include "platform/IUhr.h"
#include "shell/TSchluessel.h"
#include "shell/TSprachen.h"
#include "stats/TStatistiken.h"

#include <QDir>

using namespace Qt::StringLiterals;

// The key of every setting read and written here. StandardURL fills the URL edit when no value is
// stored, and Mitgeliefert is resolved through the core's locations for the history preparation at
// start.
const QString TStart::Schluessel = u"HKEY_CURRENT_USER\\SOFTWARE\\Zandvorm\\EuroVek"_s;
const QString TStart::StandardURL = u"https://www.zandvorm.example/"_s;
const QString TStart::Mitgeliefert = u"data/euromillions.csv"_s;

namespace {

// A guarded block: the first value that cannot be read ends it silently; what was applied
// before stays, the rest keeps its form values.
template <typename F>
void geschuetzt(F&& block)
{
    // Only TFehler is caught; any other exception still leaves FormCreate.
    try {
        block();
    } catch (const TFehler&) {
    }
}

// The settings address the check boxes by number; the link page box has no value of that
// pattern: it is stored as "Browser".
template <typename F>
void jedeCheckBox(F&& tun)
{
    // Numbers run from 1 to CheckBoxAnzahl and skip the link page box's number; every other box
    // gets its number appended to the name.
    for (int n = 1; n <= TOptionen::CheckBoxAnzahl; ++n)
        if (n != TOptionen::nummer(TSchalter::Linkseite))
            tun(n, u"Chekcbox"_s + QString::number(n));
}

// The 84 tip cells Edit1 ... Edit104 in the order of their numbers.
template <typename F>
void jedeTippZelle(F&& tun)
{
    // Numbers for which zelleVon finds no cell are passed over, so the callback sees only real
    // cells.
    for (int nummer = 1; nummer <= 104; ++nummer)
        if (const auto zelle = TTippSchein::zelleVon(nummer))
            tun(zelle->first, zelle->second, TTippSchein::zellName(zelle->first, zelle->second));
}

QString upDownName(int n)
{
    return u"UpDown"_s + QString::number(n);
}

} // namespace

void TStart::FormCreate()
{
    TFormFelder& f = m_kern.felder();
    TOptionen& o = m_kern.optionen();
    TMitgefuehrt& m = m_kern.mitgefuehrt();
    IHauptfenster& fenster = m_kern.hauptfenster();
    const QDate heute = m_kern.uhr().heute();

    f.dfb = TDatum::aus(heute);
    f.Home = m_kern.orte().Home;
    f.SoundName = u"yippee.wav"_s;
    // The default run budget; UpDown7Changing below replaces it with a value derived from the
    // stored up-down position.
    f.LaufMax = 100000;
    f.sortieren = false;
    f.Berechnunglaeuft = false;

    // Groesse keeps the window height as it is before any stored height is applied.
    f.Groesse = fenster.hoehe();
    TSchluessel s(m_kern.speicher(), Schluessel);
    // A failing open is swallowed like any read. After it, a read error of the store is shown in
    // preference to the count of passed-over lines, so at most one of the two notices appears.
    geschuetzt([&] { s.oeffnen(); });
    // A damaged store never stops the start, but the user learns what was passed over.
    if (const QString fehler = m_kern.speicher().lesefehler(); !fehler.isEmpty())
        m_kern.dialoge().meldung(m_kern.Meldung(120).arg(fehler));
    else if (const int zeilen = m_kern.speicher().uebergangeneZeilen(); zeilen > 0)
        m_kern.dialoge().meldung(
            m_kern.Meldung(m_kern.speicher().nurGelesen() ? MEinstellungenNurGelesen : 121).arg(zeilen));

    geschuetzt([&] {
        f.LosNr = s.leseString(u"Losnummer"_s).value_or(QString());
        m_kern.oberflaeche().setText(u"Losnummer"_s, f.LosNr);
    });
    // A Boolean is the same 32-bit number, so a value that is no Integer is no Boolean
    // either: it leaves the field as it is.
    geschuetzt([&] { f.neuerSchein = s.leseInteger(u"NeuerSchein"_s).value_or(f.neuerSchein); });

    // Check boxes, window size, tip position and language share one guard: a value that cannot be
    // read here leaves every later item of the group at its form value.
    geschuetzt([&] {
        jedeCheckBox([&](int n, const QString& name) {
            if (const auto an = s.leseBool(name))
                o.setCheckBox(n, *an);
        });
        // The maximum depends on a check box restored just above, so this line must follow the
        // check box loop.
        o.setUpDownMax(TZaehler::DatenbankTreffer, o.CheckBox(TSchalter::SterneAlsTreffer) ? 7 : 5);
        f.SPiel77Ja = s.leseBool(u"Spiel77Ja"_s).value_or(f.SPiel77Ja);
        f.Super6Ja = s.leseBool(u"Super6Ja"_s).value_or(f.Super6Ja);
        // A missing Land gives 1, not the field's current value.
        f.Land = s.leseInteger(u"Land"_s).value_or(1);
        // A stored size or position beyond the screen would be written back at close as it is.
        const QSize schirm = fenster.bildschirm();
        // Each stored dimension is clamped between its minimum and the screen. The height is
        // applied first with the current width, then the width with the new height.
        if (const auto hoehe = s.leseInteger(u"height"_s))
            fenster.setGroesse(TFensterMasse::mass(*hoehe, TFensterMasse::MinHoehe, schirm.height()), fenster.breite());
        if (const auto breite = s.leseInteger(u"width"_s))
            fenster.setGroesse(fenster.hoehe(), TFensterMasse::mass(*breite, TFensterMasse::MinBreite, schirm.width()));
        // Reset to 39 and 47 so that a missing value yields these. The values are then kept inside
        // the window just sized, which is why this step follows the height and width.
        f.TippTop = 39;
        f.TippLeft = 47;
        f.TippTop = TFensterMasse::innen(s.leseInteger(u"TippTop"_s).value_or(f.TippTop), fenster.hoehe());
        f.TippLeft = TFensterMasse::innen(s.leseInteger(u"TippLeft"_s).value_or(f.TippLeft), fenster.breite());
        f.sprache = 0;
        f.sprache = s.leseInteger(u"Sprache"_s).value_or(f.sprache);
    });

    // Each radio group has its own guard, so one unreadable group does not stop the others.
    for (int n = 1; n <= TOptionen::RadioGroupAnzahl; ++n) {
        geschuetzt([&] {
            if (const auto item = s.leseInteger(u"RadioGroup"_s + QString::number(n)))
                o.setRadioGroup(n, *item);
        });
    }

    // Up-downs and tip cells share a guard: a failing up-down read skips all tip cells too.
    geschuetzt([&] {
        for (int n = 1; n <= TOptionen::UpDownAnzahl; ++n)
            if (const auto position = s.leseInteger(upDownName(n)))
                o.setUpDown(n, *position);
        jedeTippZelle([&](int r, int spalte, const QString& name) {
            if (const auto text = s.leseString(name))
                m_kern.schein().setZelle(r, spalte, *text);
        });
    });

    geschuetzt([&] {
        for (int i = 0; i < TMitgefuehrt::Form8Anzahl; ++i)
            m.Form8Text.at(size_t(i)) = s.leseString(TMitgefuehrt::Form8Name(i)).value_or(m.Form8Text.at(size_t(i)));
        m.RadioF8 = s.leseInteger(u"RadioF8"_s).value_or(m.RadioF8);
        // OnlinePortal falls back to 1 when absent, whereas the Form8 values above keep their
        // current value.
        f.OnlinePortal = s.leseInteger(u"Onlinewahl"_s).value_or(1);
    });

    // The print font values are read only when DruckSchrift exists, and each has its own guard.
    if (s.existiert(u"DruckSchrift"_s)) {
        geschuetzt([&] {
            // A binary value of any length other than one byte leaves DruckSchrift unchanged.
            const QByteArray stil = s.leseBinaer(u"DruckSchrift"_s, 1).value_or(QByteArray());
            if (stil.size() == 1)
                m.DruckSchrift = quint8(stil.at(0));
        });
        geschuetzt([&] { m.DruckFontColor = s.leseInteger(u"DruckFontColor"_s).value_or(m.DruckFontColor); });
        geschuetzt([&] { m.DruckFontSize = s.leseInteger(u"DruckFontSize"_s).value_or(m.DruckFontSize); });
        geschuetzt([&] { m.DruckFontName = s.leseString(u"DruckFontName"_s).value_or(m.DruckFontName); });
    }

    geschuetzt([&] {
        if (const auto text = s.leseString(u"ZWEIPREIS"_s))
            o.setText(u"Edit81"_s, *text);
        if (const auto text = s.leseString(u"EINPREIS"_s))
            o.setText(u"Edit82"_s, *text);
    });

    // A Browser value that is not a Boolean makes leseBool throw. It is then read as text, and an
    // empty or missing text leaves the link page box as it is.
    try {
        if (const auto an = s.leseBool(u"Browser"_s))
            o.setCheckBox(TSchalter::Linkseite, *an);
    } catch (const TFehler&) {
        // Stored as a text by an older version: any text switches the link page off.
        geschuetzt([&] {
            const auto text = s.leseString(u"Browser"_s);
            if (text && !text->isEmpty())
                o.setCheckBox(TSchalter::Linkseite, false);
        });
    }

    geschuetzt([&] {
        if (const auto text = s.leseString(u"Reihenpreis"_s))
            o.setText(u"Reihenpreis"_s, *text);
    });

    // sortieren is false from the start of FormCreate up to here, so every stored value above, the
    // tip cells included, is applied while it is false.
    f.sortieren = true;

    geschuetzt([&] {
        // An absent URL gives StandardURL. A URL read that throws ends the group before the proxy
        // and host values are read.
        o.setText(u"URLEdit"_s, s.leseString(u"URLEdit"_s).value_or(StandardURL));
        if (const auto text = s.leseString(u"ProxyHostEdit"_s))
            o.setText(u"ProxyHostEdit"_s, *text);
        if (const auto text = s.leseString(u"ProxyPortEdit"_s))
            o.setText(u"ProxyPortEdit"_s, *text);
        if (const auto text = s.leseString(u"HostEdit"_s))
            o.setText(u"HostEdit"_s, *text);
        if (const auto text = s.leseString(u"HostEdit2"_s))
            o.setText(u"HostEdit2"_s, *text);
    });

    geschuetzt([&] {
        for (const QString& name : {u"WarenkorbHostEdit"_s, u"ScriptHostEdit"_s})
            if (const auto text = s.leseString(name))
                o.setText(name, *text);
    });

    geschuetzt([&] { f.ImportAdresse = s.leseString(u"ImportAdresse"_s).value_or(f.ImportAdresse); });

    datumPruefen(s);

    // Recomputes LaufMax from the restored UpDown7: a position of 250 gives 250000.
    m_kern.UpDown7Changing();

    // With no proxy host the port is forced to 80, whatever port was stored.
    if (o.text(u"ProxyHostEdit"_s).isEmpty())
        o.setText(u"ProxyPortEdit"_s, u"80"_s);

    // Set before the history locations below are taken from the core.
    f.ZahlenFile = u"ZahlenEU.dat"_s;
    bool geaendert = false;
    const THistorienOrte orte{m_kern.zahlenPfad(), f.Home + THeimUmzug::AltDatei,
                              m_kern.orte().mitgeliefert(Mitgeliefert), m_kern.orte().altesHome,
                              m_kern.orte().installiert};
    // Each hint is shown as an error or as a plain message, according to its fehler flag.
    for (const TStartHinweis& hinweis : THistorienStart::vorbereiten(orte, m_kern.meldungen(), geaendert)) {
        if (hinweis.fehler)
            m_kern.dialoge().fehler(hinweis.text);
        else
            m_kern.dialoge().meldung(hinweis.text);
    }
    // When the preparation changed the file, the held history is dropped so the next read sees the
    // new file.
    if (geaendert)
        m_kern.historie().verwerfen();

    m_kern.zufallVonUhr();

    f.aktDatum = o.DateTimePicker(TDatumsfeld::Statistikbeginn);

    o.setDateTimePicker(TDatumsfeld::Enddatum, TDatum::aus(heute)); // a refused date is ignored
}

// A stored date that the picker accepts becomes the statistics start. An unreadable or refused
// date is replaced by the end date picker's minimum, and an absent one leaves the picker as it is.
// A start later than seven days before today then falls back to the statistics picker's own
// minimum: with today as day D, a start of D-3 is reset while D-7 is kept.
void TStart::datumPruefen(TSchluessel& s)
{
    TOptionen& o = m_kern.optionen();
    bool lesbar = true;
    try {
        if (const auto tage = s.leseDatum(u"DateTimePicker2"_s))
            lesbar = o.setDateTimePicker(TDatumsfeld::Statistikbeginn, *tage); // refused before its minimum
    } catch (const TFehler&) {
        lesbar = false;
    }
    if (!lesbar)
        o.setDateTimePicker(TDatumsfeld::Statistikbeginn, o.DateTimePickerMin(TDatumsfeld::Enddatum));
    // A start date in the last week leaves the statistics almost nothing: take the whole history.
    if (o.DateTimePicker(TDatumsfeld::Statistikbeginn) > TDatum::aus(m_kern.uhr().heute()) - 7)
        o.setDateTimePicker(TDatumsfeld::Statistikbeginn, o.DateTimePickerMin(TDatumsfeld::Statistikbeginn));
}

// Returns the text of the first write or save failure, or nothing when all succeeded. The outer
// block stops at its first failing write, which also skips the nested block. A failure inside the
// nested block ends only that block. The save runs in any case and keeps whatever was written
// before a failure.
std::optional<QString> TStart::FormClose()
{
    const TFormFelder& f = m_kern.felder();
    const TOptionen& o = m_kern.optionen();
    const TMitgefuehrt& m = m_kern.mitgefuehrt();
    const IHauptfenster& fenster = m_kern.hauptfenster();

    // A failing write ends its block as before, but the user learns that settings were lost.
    std::optional<QString> fehler;
    const auto block = [&](auto&& schreiben) {
        try {
            schreiben();
        } catch (const TFehler& e) {
            if (!fehler)
                fehler = e.text();
        }
    };

    TSchluessel s(m_kern.speicher(), Schluessel);
    block([&] {
        s.oeffnen();
        s.schreibeInteger(u"NeuerSchein"_s, f.neuerSchein);
        jedeCheckBox([&](int n, const QString& name) { s.schreibeBool(name, o.CheckBox(n)); });
        // The size is written only for a normal window; in any other state the stored size stays.
        if (fenster.normal()) {
            s.schreibeInteger(u"height"_s, fenster.hoehe());
            s.schreibeInteger(u"width"_s, fenster.breite());
        }
        s.schreibeInteger(u"Sprache"_s, f.sprache);
        s.schreibeInteger(u"TippTop"_s, f.TippTop);
        s.schreibeInteger(u"TippLeft"_s, f.TippLeft);
        s.schreibeInteger(u"RadioGroup1"_s, o.RadioGroup(TSternOption::ErsterStern));
        s.schreibeInteger(u"RadioGroup2"_s, o.RadioGroup(TSternOption::ZweiterStern));
        for (int n = 1; n <= TOptionen::UpDownAnzahl; ++n)
            s.schreibeInteger(upDownName(n), o.UpDown(n));
        jedeTippZelle(
            [&](int r, int spalte, const QString& name) { s.schreibeString(name, m_kern.schein().zelle(r, spalte)); });
        s.schreibeString(u"ZWEIPREIS"_s, o.text(u"Edit81"_s));
        s.schreibeString(u"EINPREIS"_s, o.text(u"Edit82"_s));
        s.schreibeBool(u"Browser"_s, o.CheckBox(TSchalter::Linkseite));
        s.schreibeString(u"URLEdit"_s, o.text(u"URLEdit"_s));
        s.schreibeString(u"ProxyHostEdit"_s, o.text(u"ProxyHostEdit"_s));
        s.schreibeString(u"ProxyPortEdit"_s, o.text(u"ProxyPortEdit"_s));
        s.schreibeString(u"HostEdit"_s, o.text(u"HostEdit"_s));
        s.schreibeString(u"HostEdit2"_s, o.text(u"HostEdit2"_s));
        s.schreibeString(u"WarenkorbHostEdit"_s, o.text(u"WarenkorbHostEdit"_s));
        s.schreibeString(u"ScriptHostEdit"_s, o.text(u"ScriptHostEdit"_s));
        s.schreibeString(u"ImportAdresse"_s, f.ImportAdresse);
        s.schreibeString(u"Reihenpreis"_s, o.text(u"Reihenpreis"_s));
        s.schreibeDatum(u"DateTimePicker2"_s, o.DateTimePicker(TDatumsfeld::Statistikbeginn));
        s.schreibeInteger(u"Land"_s, f.Land);
        block([&] {
            for (int i = 0; i < TMitgefuehrt::Form8Anzahl; ++i)
                s.schreibeString(TMitgefuehrt::Form8Name(i), m.Form8Text.at(size_t(i)));
            s.schreibeInteger(u"RadioF8"_s, m.RadioF8);
            s.schreibeInteger(u"Onlinewahl"_s, f.Onlinewahl);
            s.schreibeBinaer(u"DruckSchrift"_s, QByteArray(1, char(m.DruckSchrift)));
            s.schreibeInteger(u"DruckFontColor"_s, m.DruckFontColor);
            s.schreibeInteger(u"DruckFontSize"_s, m.DruckFontSize);
            s.schreibeString(u"DruckFontName"_s, m.DruckFontName);
        });
    });
    block([&] { m_kern.speicher().speichern(); });
    return fehler;
}

// The language is applied first and the repair is offered next, so the sheet check and the
// statistics after them read the history after any repair.
void TStart::SpracheSetzen()
{
    m_kern.ausfuehren([this] { m_kern.sprachen().spracheAnwenden(m_kern.felder().sprache); });
    m_kern.ausfuehren([this] { reparaturAnbieten(); });
    m_kern.ausfuehren([this] { m_kern.pruefung().SpeedButton5Click(); });
    m_kern.ausfuehren([this] { m_kern.statistik().SpeedButton2Click(); });
}

void TStart::reparaturAnbieten()
{
    THistorie& historie = m_kern.historie();
    // With no file, or a file the check found undamaged, no question is asked.
    if (!historie.datei().existiert())
        return;
    const TSchaden& schaden = historie.schaden();
    if (!schaden.beschaedigt())
        return;
    const QString frage =
        TSchadensPruefung::text(schaden, historie.pfad(), m_kern.meldungen()) + u"\n\n"_s +
        m_kern.Meldung(170).arg(QDir::toNativeSeparators(TReparatur::sicherungsPfad(historie.pfad())));
    // Declining leaves the file untouched, and an empty result from reparieren shows no report.
    if (!m_kern.dialoge().frage(frage, QString()))
        return;
    if (const auto bericht = TReparatur::reparieren(historie))
        m_kern.dialoge().meldung(m_kern.Meldung(171)
                                     .arg(bericht->behalten)
                                     .arg(bericht->entfernt)
                                     .arg(QDir::toNativeSeparators(bericht->sicherung)));
}

// The internet update runs before the statistics are drawn; if the update fails, the failure is
// shown and the statistics still run.
void TStart::FormShow()
{
    m_kern.ausfuehren([this] { m_kern.aktualisierung().TippWerkClick(); });
    m_kern.ausfuehren([this] { m_kern.statistik().SpeedButton2Click(); });
}
