#pragma once

#include <QSpinBox>

class TOptionen;

// A numeric option: a spin box named like the up-down ("UpDown12") whose line edit
// carries the edit field's name ("Edit85"), bound both ways to the up-down in TOptionen.
// Its range follows the model's current min/max, which change at run time.
class TAufAbFeld : public QSpinBox
{
    Q_OBJECT

public:
    TAufAbFeld(TOptionen& optionen, int n, QWidget* eltern);

    int nummer() const { return m_n; }
    void stepBy(int schritte) override;

Q_SIGNALS:
    // Before the user changes the value (a press on an arrow, a step, a key) and after the
    // model took a value from the user: where the coupled ranges are adjusted.
    void vorAenderung();
    void nachAenderung();

protected:
    void mousePressEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void zeigen();
    void uebernehmen(int wert);

    TOptionen& m_optionen;
    int m_n;
};
