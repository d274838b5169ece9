#pragma once

#include "platform/IHauptfenster.h"

#include <QMainWindow>

class TKern;
class TTippSeite;
class QActionGroup;
class QLabel;
class QTabWidget;

// The main window: menu, status bar and the page control. It binds widgets to the core's
// models and forwards every user action to the core. It is also the window-size port.
class TForm1 : public QMainWindow, public IHauptfenster
{
    Q_OBJECT

public:
    explicit TForm1(TKern& kern, QWidget* eltern = nullptr);
    ~TForm1() override;

    TKern& kern() { return m_kern; }
    TTippSeite* tippSeite() const { return m_tippSeite; }

    // The language items in menu order; each carries its language number as data.
    QList<QAction*> sprachEintraege() const;
    // Checks the item of language `sprache` (1-22) and unchecks the others; other numbers
    // uncheck all.
    void spracheMarkieren(int sprache);

    // IHauptfenster
    int hoehe() const override { return height(); }
    int breite() const override { return width(); }
    bool normal() const override;
    void setGroesse(int hoehe, int breite) override;
    QSize bildschirm() const override;

protected:
    bool event(QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void menueBauen();
    void seitenBauen();
    void statusBauen();
    void seiteZeigen(const QString& name);
    // Shows a control's hint in status panel 1; every control's mouse-over ends here.
    void Label30MouseMove(const QString& hinweis);
    // Scales the pages' fonts with the window's height.
    void FormResize();

    TKern& m_kern;
    QTabWidget* m_PageControl1 = nullptr;
    TTippSeite* m_tippSeite = nullptr;
    QActionGroup* m_sprachen = nullptr;
    QLabel* m_panel0 = nullptr;
    QLabel* m_panel1 = nullptr;
    bool m_gezeigt = false;
    // Closing was asked for while an analysis ran; it closes when the analysis has ended.
    bool m_schliessenNachAnalyse = false;
    double m_basisPunkte = 0;
    double m_skala = 1.0;
};
