#pragma once

#include <QWidget>

class TKern;

// The page of the main window with the tip sheet.
class TTippSeite : public QWidget
{
    Q_OBJECT

public:
    TTippSeite(TKern& kern, QWidget* eltern);

private:
    TKern& m_kern;
};
