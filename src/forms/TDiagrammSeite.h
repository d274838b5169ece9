#pragma once

#include <QWidget>

class TKern;

// The page of the main window with the chart page.
class TDiagrammSeite : public QWidget
{
    Q_OBJECT

public:
    TDiagrammSeite(TKern& kern, QWidget* eltern);

private:
    TKern& m_kern;
};
