/*
 * Carries out the hand-over of the sheet to the separate web automat. OnlineTippClick writes the
 * sheet's tip file under Home + "Tipps", fills the TAbgabe values with its name and the next draw
 * day, and goes straight on to SpeedButton14Click. That method locates the automat, runs the
 * script dialog through TScriptWahl, stores the chosen script and parameters, fills a copy of the
 * script with ausfuellen and starts the automat with it. The settings store is fetched through
 * m_speicher at each use, logins go through the keyring port, and file errors reach the caller as
 * TFehler.
 */
#include "output/TAutomat.h"

#include "base/TDateiSchreiber.h"
#include "base/TDatum.h"
#include "base/TFehler.h"
#include "base/TFormFelder.h"
#include "base/TMeldungen.h"
#include "base/TOrte.h"
#include "base/TStatusLeiste.h"
#include "base/TTextZeilen.h"
#include "generator/TOptionen.h"
#include "platform/IDialoge.h"
#include "platform/IGeheimnisse.h"
#include "platform/IScriptDialog.h"
#include "platform/IShell.h"
#include "platform/IUhr.h"
#include "platform/TPorts.h"
#include "sheet/TTippDateien.h"
#include "shell/IEinstellungsSpeicher.h"
#include "shell/TSchluessel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

using namespace Qt::StringLiterals;

const QString TAutomat::Schluessel = u"HKEY_CURRENT_USER\\SOFTWARE\\Zandvorm\\Vexrobot"_s;
const QString TAutomat::MaschinenSchluessel = u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Zandvorm\\Vexrobot"_s;
const QString TAutomat::Installer = u"https://www.zandvorm.example/dateien/vexautop.exe"_s;
#ifdef Q_OS_WIN
const QString TAutomat::Programm = u"Vexauto.exe"_s;
const QString TAutomat::GeschwisterProgramm = u"vexauto.exe"_s;
#else
// Elsewhere the automat is an executable without extension.
const QString TAutomat::Programm = u"vexauto"_s;
const QString TAutomat::GeschwisterProgramm = u"vexauto"_s;
#endif

namespace {

#ifdef Q_OS_WIN
constexpr bool GrossSchreibung = true;
#else
// A case-sensitive file system: the folder keeps its own case.
constexpr bool GrossSchreibung = false;
#endif

const QString Text1 = u"EuroLottoText1"_s;
const QString Text2 = u"EuroLottoText2"_s;

QString jaNein(bool an)
{
    return an ? u"JA"_s : u"NEIN"_s;
}

void ordnerAnlegen(const QString& ordner)
{
    std::error_code fehler;
    // create_directories reports no error for a folder that already exists, so only a real failure
    // throws, carrying the system's message and the native path.
    std::filesystem::create_directories(std::filesystem::path(ordner.toStdU16String()), fehler);
    if (fehler)
        throw TFehler(QDir::toNativeSeparators(ordner) + u": "_s + QString::fromLocal8Bit(fehler.message()));
}

// Reads a whole file. A failure to open or to read throws TFehler naming the file, so the caller
// never goes on with a partial script.
QByteArray lesen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        throw TFehler(QDir::toNativeSeparators(pfad) + u": "_s + datei.errorString());
    QByteArray bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        throw TFehler(QDir::toNativeSeparators(pfad) + u": "_s + datei.errorString());
    return bytes;
}

} // namespace

TAutomat::TAutomat(TFormFelder& felder, const TOrte& orte, const TOptionen& optionen, const TMeldungen& meldungen,
                   TStatusLeiste& status, const TTippDateien& tippDateien,
                   std::function<IEinstellungsSpeicher&()> speicher, const TPorts& ports)
    : m_felder(felder), m_orte(orte), m_optionen(optionen), m_meldungen(meldungen), m_status(status),
      m_tippDateien(tippDateien), m_speicher(std::move(speicher)), m_ports(ports),
      m_wahl(felder, orte, optionen, meldungen, status, ports)
{}

QString TAutomat::tippDateiName(double datum)
{
    // Seven days are added to the draw date before TDatum::runden rounds it, and the result is
    // written compactly as "yyyymmdd.zlt".
    return TDatum::kompakt(TDatum::nach(TDatum::runden(datum + 7))) + u".zlt"_s;
}

QString TAutomat::geschwister(const QString& programmOrdner, bool grossSchreibung)
{
    QString ordner = grossSchreibung ? programmOrdner.toUpper() : programmOrdner;
    const QString marke = u"ZANDVORM"_s;
    // Example: a folder A/<marker>/B/, with the marker matched in any case, is cut just after the
    // character following the marker, giving A/<marker>/. "Vexauto/" and the program's name are
    // then added. Without the marker the folder is used whole.
    const qsizetype stelle = ordner.indexOf(marke, 0, Qt::CaseInsensitive);
    if (stelle >= 0)
        ordner.truncate(stelle + marke.size() + 1);
    return ordner + u"Vexauto/"_s + GeschwisterProgramm;
}

bool TAutomat::startbar(const QString& datei)
{
    const QFileInfo info(datei);
#ifdef Q_OS_WIN
    // Windows has no execute bit to check, so being a regular file is enough there. Elsewhere the
    // file must also carry execute permission.
    return info.isFile();
#else
    return info.isFile() && info.isExecutable();
#endif
}

std::optional<QString> TAutomat::finden() const
{
    IEinstellungsSpeicher& speicher = m_speicher();
    // The local machine's key is asked first, so its folder wins over the current user's.
    for (const QString& schluessel : {MaschinenSchluessel, Schluessel}) {
        if (!speicher.schluesselExistiert(schluessel))
            continue;
        const QString ordner =
            TSchluessel(speicher, schluessel + u"\\Settings"_s).leseString(u"Path"_s).value_or(QString());
        // The hand-over creates the user's key itself, so a key without a folder tells
        // nothing about the automat: look further instead of failing from then on.
        if (ordner.isEmpty())
            continue;
        // The stored folder's separators are normalised and the name is appended. finden does not
        // check that this file exists; the caller does.
        return QDir::cleanPath(QDir::fromNativeSeparators(ordner) + u'/' + Programm);
    }
    const QString daneben = geschwister(m_orte.programmOrdner, GrossSchreibung);
    // Only this fallback is checked here, because no settings key named a folder.
    if (startbar(daneben))
        return daneben;
    return std::nullopt;
}

QString TAutomat::ausfuellen(QString skript, const QStringList& tippZeilen, const TAbgabe& abgabe)
{
    // Every occurrence of a marker is replaced, so a script may use the same marker several times.
    const auto ersetzen = [&skript](const QString& marke, const QString& wert) { skript.replace(marke, wert); };
    const qsizetype zeilen = tippZeilen.size();
    // At least twelve rows are walked. With 3 tip lines, rows 4 to 12 keep empty fields, so their
    // markers are cleared rather than left in the script. With 14 lines, all 14 rows are filled.
    for (qsizetype c = 1; c <= std::max<qsizetype>(zeilen, 12); ++c) {
        std::array<QString, 7> felder;
        if (c <= zeilen) {
            felder = TTippDateien::zerlegen(tippZeilen.at(c - 1));
            // The second star ends at a comma when one is left.
            const qsizetype komma = felder[6].indexOf(u',');
            if (komma >= 0)
                felder[6].truncate(komma);
        }
        const QString nummer = QString::number(c);
        for (int k = 1; k <= 5; ++k)
            ersetzen(u"[Z"_s + QString::number(k) + u'_' + nummer + u']', felder.at(size_t(k - 1)));
        ersetzen(u"[S1_"_s + nummer + u']', felder[5]);
        ersetzen(u"[S2_"_s + nummer + u']', felder[6]);
    }
    ersetzen(u"[DAUER]"_s, jaNein(abgabe.CheckBox1));
    ersetzen(u"[FR]"_s, jaNein(abgabe.CheckBox3));
    ersetzen(u"[DI]"_s, jaNein(abgabe.CheckBox2));
    // "[DIFR]" becomes "JA" only when both draw days are chosen.
    ersetzen(u"[DIFR]"_s, jaNein(abgabe.CheckBox2 && abgabe.CheckBox3));
    ersetzen(u"[MELDUNGFERTIG]"_s, u"Ready to Play"_s);
    ersetzen(u"[TIPPDATEI]"_s, QDir::toNativeSeparators(abgabe.dateiname));
    return skript;
}

void TAutomat::OnlineTippClick()
{
    const QString ordner = m_felder.Home + u"Tipps"_s;
    ordnerAnlegen(ordner);
    const QString tippDatei = ordner + u'/' + tippDateiName(m_optionen.DateTimePicker(TDatumsfeld::Enddatum));
    // The sheet's contents are written under this name. The name also goes into the form, so
    // SpeedButton14Click can read the file back and put its name into the script.
    TDateiSchreiber::ersetzen(tippDatei, m_tippDateien.inhalt());

    m_abgabe.RadioGroup1Items = {u"Online-Portal"_s, u"Click-Script"_s};
    m_abgabe.dateiname = tippDatei;
    m_abgabe.Tipps = m_optionen.UpDown(TZaehler::Tippanzahl);
    // From Tuesday to Friday the next draw is Friday's, from Saturday to Monday Tuesday's.
    const int tag = gesetzt(m_ports.uhr).heute().dayOfWeek();
    const bool dienstagBisFreitag = tag >= Qt::Tuesday && tag <= Qt::Friday;
    // Example: on a Wednesday (day 3) CheckBox3, the Friday draw, is set. On a Sunday (day 7)
    // CheckBox2, the Tuesday draw, is set.
    m_abgabe.CheckBox2 = !dienstagBisFreitag;
    m_abgabe.CheckBox3 = dienstagBisFreitag;
    // Index 1 is "Click-Script", the second item of the list set above.
    m_abgabe.RadioGroup1 = 1;
    m_abgabe.melden();
    m_felder.Onlinewahl = 1;

    SpeedButton14Click();
}

QString TAutomat::geheimnis(const QString& name) const
{
    // A value in the keyring wins. Otherwise the plain value under the automat's user key is used,
    // and failing that an empty text.
    if (std::optional<QString> wert = gesetzt(m_ports.geheimnisse).lesen(name))
        return *wert;
    return TSchluessel(m_speicher(), Schluessel).leseString(name).value_or(QString());
}

void TAutomat::SpeedButton14Click()
{
    const std::optional<QString> programm = finden();
    // Without an automat nothing is asked or stored; installieren is offered instead.
    if (!programm) {
        installieren();
        return;
    }

    TSchluessel schluessel(m_speicher(), Schluessel);
    schluessel.oeffnen();
    m_wahl.LabeledEdit1 = schluessel.leseString(u"EuroLottoScript"_s).value_or(QString());
    m_wahl.ZAHL1 = schluessel.leseString(u"EuroLottoZahl1"_s).value_or(QString());
    m_wahl.TEXT1 = geheimnis(Text1);
    m_wahl.ZAHL2 = schluessel.leseString(u"EuroLottoZahl2"_s).value_or(QString());
    m_wahl.TEXT2 = geheimnis(Text2);

    // A path taken from the settings has not been checked by finden, so it is checked here, before
    // the dialog opens.
    if (!startbar(*programm)) {
        installieren();
        return;
    }

    m_wahl.ordner = m_felder.Home + u"Script"_s;
    m_wahl.endung = u"ZKS"_s;
    // The order matters. FormShow lists the scripts, the dialog edits m_wahl, and BitBtn2Click
    // refreshes the script only after OK. FormClose runs in both cases, so empty numbers always
    // become "0".
    m_wahl.FormShow();
    const bool ok = gesetzt(m_ports.scriptDialog).zeigen(m_wahl);
    if (ok)
        m_wahl.BitBtn2Click();
    m_wahl.FormClose();
    // Cancel leaves the stored settings and the keyring untouched.
    if (!ok)
        return;

    schluessel.schreibeString(u"EuroLottoScript"_s, m_wahl.LabeledEdit1);
    schluessel.schreibeString(u"EuroLottoZahl1"_s, m_wahl.ZAHL1);
    schluessel.schreibeString(u"EuroLottoZahl2"_s, m_wahl.ZAHL2);
    // Logins and passwords go to the keyring only; without one they are not kept at all.
    IGeheimnisse& geheimnisse = gesetzt(m_ports.geheimnisse);
    // The second secret is written only when the first one succeeded. Either failing counts as not
    // kept and shows message 104 in the status bar.
    const bool behalten = geheimnisse.schreiben(Text1, m_wahl.TEXT1) && geheimnisse.schreiben(Text2, m_wahl.TEXT2);
    if (behalten) {
        // A plain value left by an older version is now in the keyring: clear it.
        for (const QString& name : {Text1, Text2})
            if (schluessel.existiert(name))
                schluessel.schreibeString(name, QString());
    } else {
        m_status.setPanel(1, m_meldungen.Meldung(104));
    }
    // The store is saved before the script is read, so the choices persist even when the script is
    // missing or a later step throws.
    m_speicher().speichern();

    const QString skriptPfad = m_wahl.LabeledEdit1;
    if (skriptPfad.isEmpty() || !QFileInfo(skriptPfad).isFile())
        return;

    // A script that cannot be read throws TFehler from lesen.
    const QStringList zeilen = TTextZeilen::zeilen(lesen(skriptPfad));

    // Written a moment ago; a file that cannot be read back hands over no tips.
    QStringList tippZeilen;
    QFile tippDatei(m_abgabe.dateiname);
    if (tippDatei.open(QIODevice::ReadOnly))
        tippZeilen = TTextZeilen::zeilen(tippDatei.readAll());

    // Each line, the last included, ends with CRLF before the markers are replaced.
    QString text;
    for (const QString& zeile : std::as_const(zeilen))
        text += zeile + u"\r\n"_s;
    text = ausfuellen(text, tippZeilen, m_abgabe);
    m_abgabe.Memo1 = TTextZeilen::zeilen(text);
    m_abgabe.melden();

    // The filled copy goes into the tip file's folder and is named by today's date, so all
    // hand-overs of one day share one name.
    const QString gefuellt =
        QFileInfo(m_abgabe.dateiname).absolutePath() + u'/' + TDatum::kompakt(gesetzt(m_ports.uhr).heute()) + u".zks"_s;
    TDateiSchreiber::ersetzen(gefuellt, text.toUtf8());

    // An argument list, never a command line: the parameters cannot start anything else.
    gesetzt(m_ports.shell)
        .starten(*programm, {u"START"_s, QDir::toNativeSeparators(gefuellt), m_wahl.ZAHL1, m_wahl.TEXT1, m_wahl.ZAHL2,
                             m_wahl.TEXT2});
}

void TAutomat::installieren()
{
#ifdef Q_OS_WIN
    // The installer's address is opened only when the user agrees.
    if (gesetzt(m_ports.dialoge).frage(u"Zandvorms Vex-Automat installieren?"_s, u"Vex-Automat jetzt installieren?"_s))
        gesetzt(m_ports.shell).oeffnen(Installer);
#else
    // The installer is a Windows program: here the player learns where the automat is looked for.
    gesetzt(m_ports.dialoge)
        .meldung(m_meldungen.Meldung(144).arg(
            Programm, Schluessel + u"\\Settings"_s,
            QDir::toNativeSeparators(geschwister(m_orte.programmOrdner, GrossSchreibung))));
#endif
}
