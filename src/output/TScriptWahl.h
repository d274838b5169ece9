#pragma once

#include <QString>
#include <QStringList>

struct TFormFelder;
class TMeldungen;
class TOptionen;
struct TOrte;
class TStatusLeiste;
struct TPorts;

// The script dialog's values and actions: the click script's full name with the list of
// scripts found, and the four parameters handed to the web automat. The dialog window
// only shows and edits these fields.
class TScriptWahl
{
public:
    TScriptWahl(const TFormFelder& felder, const TOrte& orte, const TOptionen& optionen, const TMeldungen& meldungen,
                TStatusLeiste& status, const TPorts& ports)
        : m_felder(felder), m_orte(orte), m_optionen(optionen), m_meldungen(meldungen), m_status(status), m_ports(ports)
    {}

    QString LabeledEdit1; // full name of the click script
    QStringList liste;    // the scripts offered in the list
    QString ZAHL1 = QStringLiteral("0");
    QString ZAHL2 = QStringLiteral("0");
    QString TEXT1 = QStringLiteral("Login");
    QString TEXT2;
    QString ordner; // initial folder of the file dialog
    QString endung = QStringLiteral("ZKS");

    // The folders searched for scripts: the user's Home + "Script", then the shipped one.
    QStringList skriptOrdner() const;

    // On showing: lists every *.zks file of the script folders; an empty script field
    // takes the last one found.
    void FormShow();
    // Browse: a chosen file becomes the script.
    void BitBtn1Click();
    // OK: replaces the script with the script service's copy when that is newer. Never
    // fails: a missing host is said in the status bar, every other failure is ignored.
    void BitBtn2Click();
    // On closing with OK or Cancel: empty numeric parameters become "0".
    void FormClose();

private:
    const TFormFelder& m_felder;
    const TOrte& m_orte;
    const TOptionen& m_optionen;
    const TMeldungen& m_meldungen;
    TStatusLeiste& m_status;
    const TPorts& m_ports;
};
