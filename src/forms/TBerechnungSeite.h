#pragma once

#include <QWidget>

class TKern;

// The page of the main window with the calculation options on five sub-pages.
class TBerechnungSeite : public QWidget
{
    Q_OBJECT

public:
    TBerechnungSeite(TKern& kern, QWidget* eltern);

private:
    TKern& m_kern;
};
