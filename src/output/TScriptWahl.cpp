/*
 * Holds the script dialog's choices and acts on them. FormShow fills the list from the user's and
 * the shipped script folders, and BitBtn1Click takes a file picked in the file dialog.
 * BitBtn2Click refreshes the chosen script from the script service, and FormClose sets empty
 * numeric parameters to "0". TAutomat calls them in the order show, dialog, OK, close.
 */
#include "output/TScriptWahl.h"

#include "base/TDateiSchreiber.h"
#include "base/TFehler.h"
#include "base/TFormFelder.h"
#include "base/TMeldungen.h"
#include "base/TOrte.h"
#include "base/TStatusLeiste.h"
#include "generator/TOptionen.h"
#include "output/TWebAdresse.h"
#include "platform/IDialoge.h"
#include "platform/IHttp.h"
#include "platform/TPorts.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

QStringList TScriptWahl::skriptOrdner() const
{
    QStringList ordner{QDir::cleanPath(m_felder.Home + u"Script"_s)};
    const QString mitgeliefert = QDir::cleanPath(m_orte.mitgeliefert(u"Script"_s));
    // Both paths are cleaned first, so a shipped folder equal to the user's folder is listed once.
    if (!ordner.contains(mitgeliefert))
        ordner.append(mitgeliefert);
    return ordner;
}

void TScriptWahl::FormShow()
{
    // The chosen script is kept across the refilled list.
    const QString gemerkt = LabeledEdit1;
    liste.clear();
    for (const QString& ordnerPfad : skriptOrdner()) {
        const QFileInfoList dateien =
            QDir(ordnerPfad).entryInfoList({u"*.zks"_s}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& datei : dateien)
            liste.append(QDir::toNativeSeparators(datei.absoluteFilePath()));
    }
    // Example: with a.zks in the user folder and b.zks in the shipped one, an empty field takes
    // b.zks, the last one found.
    LabeledEdit1 = gemerkt.isEmpty() && !liste.isEmpty() ? liste.constLast() : gemerkt;
}

void TScriptWahl::BitBtn1Click()
{
    TDateiDialog dialog;
    dialog.ordner = ordner;
    dialog.filter = u"Zandvorms Click Script|*.zks"_s;
    dialog.endung = endung;
    if (const std::optional<QString> datei = gesetzt(m_ports.dialoge).dateiOeffnen(dialog))
        LabeledEdit1 = QDir::toNativeSeparators(*datei);
}

void TScriptWahl::BitBtn2Click()
{
    const QFileInfo skript(LabeledEdit1);
    // The name goes into the path encoded, so it cannot add a query or leave the folder.
    const QString name = QString::fromLatin1(QUrl::toPercentEncoding(skript.fileName()));
    const std::optional<QString> adresse =
        TWebAdresse::dienst(m_optionen.text(u"ScriptHostEdit"_s), u"/scripts/"_s + name + u".txt"_s);
    // The address is checked before the file, so a missing host is reported even when no script is
    // chosen.
    if (!adresse) {
        m_status.setPanel(1, m_meldungen.Meldung(101));
        return;
    }
    if (LabeledEdit1.isEmpty() || !skript.isFile())
        return;

    THttpAnfrage anfrage; // the script service is asked without proxy
    anfrage.adresse = *adresse;
    const THttpAntwort antwort = gesetzt(m_ports.http).holen(anfrage);
    // Only a strictly newer copy replaces the file. An error, or an answer without a valid
    // modification date, leaves the file unchanged.
    if (antwort.fehler || !antwort.letzteAenderung.isValid() || antwort.letzteAenderung <= skript.lastModified())
        return;
    try {
        TDateiSchreiber::ersetzen(skript.filePath(), antwort.inhalt);
    } catch (const TFehler&) {
        // The old script stays whole and is used as it is.
    }
}

void TScriptWahl::FormClose()
{
    if (ZAHL1.isEmpty())
        ZAHL1 = u"0"_s;
    if (ZAHL2.isEmpty())
        ZAHL2 = u"0"_s;
}
