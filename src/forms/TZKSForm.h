#pragma once

#include "platform/IScriptDialog.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

// The choice of the click script and its four parameters for the hand-over to the web
// automat. Shown modally through the script dialog port; it edits the core's TScriptWahl.
class TZKSForm : public QDialog, public IScriptDialog
{
    Q_OBJECT

public:
    explicit TZKSForm(QWidget* eltern = nullptr);

    // Shows the values of `wahl`, lets the user edit them and writes them back, also on
    // Cancel (the core decides what a cancelled dialog keeps).
    bool zeigen(TScriptWahl& wahl) override;

private:
    void anzeigen();
    void uebernehmen();
    void BitBtn1Click();

    TScriptWahl* m_wahl = nullptr;
    QComboBox* m_skript = nullptr;
    QLineEdit* m_zahl1 = nullptr;
    QLineEdit* m_zahl2 = nullptr;
    QLineEdit* m_text1 = nullptr;
    QLineEdit* m_text2 = nullptr;
};
