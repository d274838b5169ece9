#pragma once

#include <QDialog>

class TAbgabe;
class QCheckBox;
class QGroupBox;
class QPlainTextEdit;

// The online hand-over form: the portal choice, the draw-day flags and the working copy
// of the click script. The hand-over fills its values in the core (TAbgabe) and uses them
// without showing the form; bound, the form follows them.
class TAbgabeForm : public QDialog
{
    Q_OBJECT

public:
    explicit TAbgabeForm(QWidget* eltern = nullptr);

    void binden(TAbgabe& abgabe);

private:
    void anzeigen();

    TAbgabe* m_abgabe = nullptr;
    QGroupBox* m_portal = nullptr;
    QCheckBox* m_dauer = nullptr;
    QCheckBox* m_dienstag = nullptr;
    QCheckBox* m_freitag = nullptr;
    QPlainTextEdit* m_skript = nullptr;
};
