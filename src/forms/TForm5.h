#pragma once

#include <QDialog>

class QLabel;

// Holder of the carried print font: restored at start and written back at close, never
// shown by an operation.
class TForm5 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm5(QWidget* eltern = nullptr);

    // The print font; the sample line shows it.
    QFont druckSchrift() const;
    void setDruckSchrift(const QFont& schrift);

private:
    QLabel* m_muster = nullptr;
};
