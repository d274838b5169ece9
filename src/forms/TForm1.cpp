#include "forms/TForm1.h"

#include "shell/TKern.h"

#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>

using namespace Qt::StringLiterals;

TForm1::TForm1(TKern& kern, QWidget* eltern) : QMainWindow(eltern), m_kern(kern)
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Zandvorms EuroMillion"_s);
    menueBauen();
    seitenBauen();
    statusBauen();
    resize(960, 640);
}

TForm1::~TForm1() = default;

void TForm1::menueBauen()
{
    QMenu* datei = menuBar()->addMenu(u"&Datei"_s);
    datei->setObjectName(u"Datei1"_s);
    QAction* schliessen = datei->addAction(u"&Schließen"_s);
    schliessen->setObjectName(u"Schlieen1"_s);
    connect(schliessen, &QAction::triggered, this, &QWidget::close);
}

void TForm1::seitenBauen()
{
    m_PageControl1 = new QTabWidget(this);
    m_PageControl1->setObjectName(u"PageControl1"_s);
    const std::pair<const char16_t*, const char16_t*> seiten[] = {
        {u"TabSheet1", u"Tipp-Übersicht"}, {u"TabSheet5", u"Diagramm"}, {u"TabSheet2", u"Datenbank"},
        {u"TabSheet3", u"Berechnung"},     {u"TabSheet4", u"Internet-Optionen"},
    };
    for (const auto& [name, titel] : seiten) {
        auto* seite = new QWidget(m_PageControl1);
        seite->setObjectName(QString::fromUtf16(name));
        m_PageControl1->addTab(seite, QString::fromUtf16(titel));
    }
    setCentralWidget(m_PageControl1);
}

void TForm1::statusBauen()
{
    auto* leiste = new QStatusBar(this);
    leiste->setObjectName(u"StatusBar1"_s);
    m_panel0 = new QLabel(leiste);
    m_panel0->setFixedWidth(150);
    m_panel1 = new QLabel(leiste);
    leiste->addWidget(m_panel0);
    leiste->addWidget(m_panel1, 1);
    setStatusBar(leiste);
    auto zeigen = [this](int panel) {
        (panel == 0 ? m_panel0 : m_panel1)->setText(m_kern.status().panel(panel));
    };
    connect(&m_kern.status(), &TStatusLeiste::geaendert, this, zeigen);
}
