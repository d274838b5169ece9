#pragma once

#include <QDialog>

// Holder of the carried print positions: edits Edit1 … Edit23 and the choice RadioGroup1,
// restored at start and written back at close, never shown by an operation.
class TForm8 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm8(QWidget* eltern = nullptr);
};
