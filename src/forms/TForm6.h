#pragma once

#include "platform/IZahlenwahlDialog.h"

#include <QDialog>

#include <array>

class TKern;
class TZahlenwahl;
class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

// The number selection dialog "Welche Zahlen für die Berechnung": fifty number boxes in
// lines of seven, bound to the core's TZahlenwahl, shown modally through the port.
class TForm6 : public QDialog, public IZahlenwahlDialog
{
    Q_OBJECT

public:
    explicit TForm6(TKern& kern, QWidget* eltern = nullptr);

    TDialogErgebnis zeigen() override;

    // Result codes of the buttons; closing the window otherwise counts as abort.
    enum Ergebnis { ErgebnisAbbruch = QDialog::Rejected, ErgebnisOk = QDialog::Accepted, ErgebnisRechnen };

    void done(int ergebnis) override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void boxZeigen(int i);
    void zustandZeigen();

    TKern& m_kern;
    TZahlenwahl& m_wahl;
    std::array<QCheckBox*, 50> m_boxen{};
    QPushButton* m_BitBtn3 = nullptr;
    QPushButton* m_BitBtn4 = nullptr;
    QLabel* m_panel = nullptr;
    QTimer* m_Timer1 = nullptr;
};
