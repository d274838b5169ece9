#pragma once

#include "output/TAbgabe.h"
#include "output/TScriptWahl.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct TFormFelder;
class IEinstellungsSpeicher;
class TMeldungen;
class TOptionen;
struct TOrte;
class TStatusLeiste;
class TTippDateien;
struct TPorts;

// The hand-over to the web automat: saves the sheet as a tip file in "Tipps", lets the user
// choose a click script and its parameters, fills the tips and draw days into a copy of
// the script and starts the automat with it. The automat is another program of ours; it
// is found through its settings key or in the folder beside this program's folder.
class TAutomat
{
public:
    // The settings store is asked for at every use, as it is set after construction.
    TAutomat(TFormFelder& felder, const TOrte& orte, const TOptionen& optionen, const TMeldungen& meldungen,
             TStatusLeiste& status, const TTippDateien& tippDateien, std::function<IEinstellungsSpeicher&()> speicher,
             const TPorts& ports);

    // "Tipp abgeben": the whole hand-over. File failures throw TFehler.
    void OnlineTippClick();
    // The hand-over proper, once the tip file is written and the form is filled.
    void SpeedButton14Click();

    TAbgabe& abgabe() { return m_abgabe; }
    TScriptWahl& skriptWahl() { return m_wahl; }

    // The automat's executable: from "Path" of its settings key (local machine first,
    // then current user), else beside the program's folder. Nothing when not found; a
    // path from the settings is given even when no file is there. A key without "Path"
    // is passed over.
    std::optional<QString> finden() const;
    // The automat beside a program folder: the folder cut after the character following
    // "ZANDVORM" (found without regard to case), + "Vexauto/" + the program's name. With
    // grossSchreibung the folder is upper-cased first, as on Windows.
    static QString geschwister(const QString& programmOrdner, bool grossSchreibung);
    // True when the file is there and may be run.
    static bool startbar(const QString& datei);

    // "yyyymmdd.zlt" of the day one week after the given draw date.
    static QString tippDateiName(double datum);
    // The script with every marker replaced: the tips of the tip file's lines, the draw
    // days and the fixed values of the form.
    static QString ausfuellen(QString skript, const QStringList& tippZeilen, const TAbgabe& abgabe);

    static const QString Schluessel;          // the automat's key of the current user
    static const QString MaschinenSchluessel; // the same key of the local machine
    static const QString Installer;           // download address of the automat's installer
    static const QString Programm;            // the executable's name under "Path"
    static const QString GeschwisterProgramm; // its name in the sibling folder

private:
    void installieren();
    // TEXT1 or TEXT2 from the keyring; an older plain value of the key when none is kept.
    QString geheimnis(const QString& name) const;

    TFormFelder& m_felder;
    const TOrte& m_orte;
    const TOptionen& m_optionen;
    const TMeldungen& m_meldungen;
    TStatusLeiste& m_status;
    const TTippDateien& m_tippDateien;
    std::function<IEinstellungsSpeicher&()> m_speicher;
    const TPorts& m_ports;
    TAbgabe m_abgabe;
    TScriptWahl m_wahl;
};
