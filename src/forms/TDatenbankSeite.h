#pragma once

#include <QWidget>

class TKern;

// The page of the main window with the database page.
class TDatenbankSeite : public QWidget
{
    Q_OBJECT

public:
    TDatenbankSeite(TKern& kern, QWidget* eltern);

private:
    TKern& m_kern;
};
