#pragma once

#include <QMainWindow>

#include <memory>

class TKern;
class QTabWidget;
class QLabel;

// The main window: menu, status bar and the page control. It binds widgets to the
// core's models and forwards every user action to the core.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(TKern& kern, QWidget* eltern = nullptr);
    ~TForm1() override;

    TKern& kern() { return m_kern; }

private:
    void menueBauen();
    void seitenBauen();
    void statusBauen();

    TKern& m_kern;
    QTabWidget* m_PageControl1 = nullptr;
    QLabel* m_panel0 = nullptr;
    QLabel* m_panel1 = nullptr;
};
