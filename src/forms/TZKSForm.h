#pragma once

#include <QDialog>

// The choice of the click script and its four parameters for the hand-over to the web
// automat.
class TZKSForm : public QDialog
{
    Q_OBJECT

public:
    explicit TZKSForm(QWidget* eltern = nullptr);
};
