#include "forms/TForm1.h"

#include "forms/TBerechnungSeite.h"
#include "forms/TDatenbankSeite.h"
#include "forms/TDiagrammSeite.h"
#include "forms/TInternetSeite.h"
#include "forms/TTippSeite.h"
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
    m_PageControl1->addTab(new TTippSeite(m_kern, m_PageControl1), u"Tipp-Übersicht"_s);
    m_PageControl1->addTab(new TDiagrammSeite(m_kern, m_PageControl1), u"Diagramm"_s);
    m_PageControl1->addTab(new TDatenbankSeite(m_kern, m_PageControl1), u"Datenbank"_s);
    m_PageControl1->addTab(new TBerechnungSeite(m_kern, m_PageControl1), u"Berechnung"_s);
    m_PageControl1->addTab(new TInternetSeite(m_kern, m_PageControl1), u"Internet-Optionen"_s);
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
