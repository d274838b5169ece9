#pragma once

#include <QLineEdit>

// A cell of the tip sheet: a centred edit two digits wide, growing and shrinking with its font.
class TZahlFeld : public QLineEdit
{
    Q_OBJECT

public:
    explicit TZahlFeld(QWidget* eltern = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};
