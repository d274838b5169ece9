#pragma once

#include "platform/IZiehungsEingabe.h"

#include <QDialog>

#include <array>

class QDateEdit;
class QSpinBox;

// The manual draw entry "Zahlen der Ziehung eingeben": a date, five numbers, a hidden
// unused slot and two stars, shown modally through the port.
class TForm3 : public QDialog, public IZiehungsEingabe
{
    Q_OBJECT

public:
    explicit TForm3(QWidget* eltern = nullptr);

    std::optional<TZiehung> zeigen(const TZiehung& vorgabe, int sternMax) override;

private:
    QDateEdit* m_DateTimePicker1 = nullptr;
    std::array<QSpinBox*, 8> m_UpDown{};
};
