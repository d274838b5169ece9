#pragma once

#include <QDialog>

// The online hand-over form: the portal choice, the draw-day flags and the working copy
// of the click script. The hand-over fills and uses it without showing it.
class TAbgabeForm : public QDialog
{
    Q_OBJECT

public:
    explicit TAbgabeForm(QWidget* eltern = nullptr);
};
