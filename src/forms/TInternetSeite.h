#pragma once

#include <QWidget>

class TKern;

// The page of the main window with the internet options.
class TInternetSeite : public QWidget
{
    Q_OBJECT

public:
    TInternetSeite(TKern& kern, QWidget* eltern);

private:
    TKern& m_kern;
};
