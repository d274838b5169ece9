#include "forms/TForm1.h"

#include "evaluation/TAnalyse.h"
#include "forms/TBaukasten.h"
#include "forms/TBerechnungSeite.h"
#include "forms/TDatenbankSeite.h"
#include "forms/TDiagrammSeite.h"
#include "forms/TInternetSeite.h"
#include "forms/TOberflaechenBinder.h"
#include "forms/TTippSeite.h"
#include "kern/TKern.h"
#include "kern/TStart.h"
#include "shell/TSprachen.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Fonts never shrink or grow beyond what stays readable and fits a screen.
constexpr double SkalaMin = 0.5;
constexpr double SkalaMax = 3.0;

} // namespace

TForm1::TForm1(TKern& kern, QWidget* eltern) : QMainWindow(eltern), m_kern(kern)
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Zandvorms EuroMillion"_s);
    menueBauen();
    seitenBauen();
    statusBauen();
    new TOberflaechenBinder(m_kern.oberflaeche(), this);
    resize(1000, 700);
}

TForm1::~TForm1() = default;

void TForm1::menueBauen()
{
    QMenu* datei = menuBar()->addMenu(u"&Datei"_s);
    datei->setObjectName(u"Datei1"_s);
    auto eintrag = [datei](const QString& name, const QString& text, const QKeySequence& taste) {
        QAction* a = datei->addAction(text);
        a->setObjectName(name);
        a->setShortcut(taste);
        return a;
    };
    eintrag(u"Aktualisieren1"_s, u"&Ziehungsdaten laden"_s, QKeySequence(Qt::CTRL | Qt::Key_A));
    eintrag(u"Berechnen1"_s, u"&Berechnen"_s, QKeySequence(Qt::CTRL | Qt::Key_R));
    eintrag(u"Abgeben1"_s, u"&Abgeben"_s, QKeySequence(Qt::CTRL | Qt::Key_G));
    eintrag(u"Zufall1"_s, u"Zufall und &Wert einer Reihe…"_s, QKeySequence())
        ->setStatusTip(u"Prüft die Ziehungen gegen reinen Zufall und zeigt, was eine Reihe im Mittel zurückgibt"_s);
    datei->addSeparator();
    QAction* schliessen = eintrag(u"Schlieen1"_s, u"&Schließen"_s, QKeySequence());
    connect(schliessen, &QAction::triggered, this, &QWidget::close);

    QMenu* sprache = menuBar()->addMenu(u"Sprache/&Language"_s);
    sprache->setObjectName(u"SpracheLanguage1"_s);
    m_sprachen = new QActionGroup(sprache);
    m_sprachen->setExclusive(true);
    for (int nummer : TSprachen::menueFolge()) {
        const TSprachen::TSprache s = *TSprachen::sprache(nummer);
        QAction* a = sprache->addAction(s.caption);
        a->setObjectName(s.menuePunkt);
        a->setCheckable(true);
        a->setData(s.nummer);
        m_sprachen->addAction(a);
    }
}

QList<QAction*> TForm1::sprachEintraege() const
{
    return m_sprachen->actions();
}

void TForm1::spracheMarkieren(int sprache)
{
    for (QAction* a : m_sprachen->actions())
        a->setChecked(a->data().toInt() == sprache);
}

void TForm1::seitenBauen()
{
    m_PageControl1 = new QTabWidget(this);
    m_PageControl1->setObjectName(u"PageControl1"_s);
    m_tippSeite = new TTippSeite(m_kern, m_PageControl1);
    m_PageControl1->addTab(m_tippSeite, u"Tipp-Übersicht"_s);
    m_PageControl1->addTab(new TDiagrammSeite(m_kern, m_PageControl1), u"Diagramm"_s);
    m_PageControl1->addTab(new TDatenbankSeite(m_kern, m_PageControl1), u"Datenbank"_s);
    m_PageControl1->addTab(new TBerechnungSeite(m_kern, m_PageControl1), u"Berechnung"_s);
    m_PageControl1->addTab(new TInternetSeite(m_kern, m_PageControl1), u"Internet-Optionen"_s);
    setCentralWidget(m_PageControl1);
    m_basisPunkte = m_PageControl1->font().pointSizeF();

    TOberflaeche& oberflaeche = m_kern.oberflaeche();
    connect(&oberflaeche, &TOberflaeche::seiteGeaendert, this, &TForm1::seiteZeigen);
    if (!oberflaeche.seite().isEmpty())
        seiteZeigen(oberflaeche.seite());
    // The user's choice of page is the page in front for the core as well.
    connect(m_PageControl1, &QTabWidget::currentChanged, this, [this, &oberflaeche] {
        QWidget* seite = m_PageControl1->currentWidget();
        const QString& name = oberflaeche.seite();
        const QWidget* vorne = name.isEmpty() ? nullptr : m_PageControl1->findChild<QWidget*>(name);
        // A sub-page the core brought forward stays the page in front.
        if (vorne && (vorne == seite || seite->isAncestorOf(vorne)))
            return;
        oberflaeche.zeigeSeite(seite->objectName());
    });
}

void TForm1::seiteZeigen(const QString& name)
{
    if (name.isEmpty())
        return;
    QWidget* seite = m_PageControl1->findChild<QWidget*>(name);
    // Brings the page and every page control it sits in to the front (sub-pages of the options).
    while (seite && seite != m_PageControl1) {
        auto* stapel = qobject_cast<QStackedWidget*>(seite->parentWidget());
        if (auto* reiter = stapel ? qobject_cast<QTabWidget*>(stapel->parentWidget()) : nullptr) {
            reiter->setCurrentWidget(seite);
            seite = reiter;
        } else {
            seite = seite->parentWidget();
        }
    }
}

void TForm1::statusBauen()
{
    auto* leiste = new QStatusBar(this);
    leiste->setObjectName(u"StatusBar1"_s);
    m_panel0 = new QLabel(leiste);
    m_panel0->setObjectName(u"Panel0"_s);
    laufzeitText(m_panel0);
    m_panel0->setFixedWidth(150);
    m_panel1 = new QLabel(leiste);
    m_panel1->setObjectName(u"Panel1"_s);
    laufzeitText(m_panel1);
    leiste->addWidget(m_panel0);
    leiste->addWidget(m_panel1, 1);
    // In the status bar, not on a page: both analyses bring the tip page to the front.
    QToolButton* stopp = speedKnopf(leiste, u"SpeedButton27"_s, u"Analyse stoppen"_s,
                                    u"Beendet die laufende Analyse nach der aktuellen Runde (Esc)"_s);
    stopp->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    stopp->setAutoRaise(false);
    stopp->setVisible(m_kern.oberflaeche().sichtbar(u"SpeedButton27"_s, false));
    leiste->addPermanentWidget(stopp);
    setStatusBar(leiste);

    // Esc presses the stop button, and only while an analysis runs: the rest of the time
    // the key belongs to the controls. Not the button's own shortcut, which every new
    // caption (a language switch) would replace with its mnemonic.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setObjectName(u"AnalyseEsc"_s);
    esc->setEnabled(m_kern.analyse().laeuft());
    connect(esc, &QShortcut::activated, stopp, &QToolButton::click);
    connect(&m_kern.analyse(), &TAnalyse::laufGeaendert, esc, &QShortcut::setEnabled);
    connect(&m_kern.analyse(), &TAnalyse::laufGeaendert, this, [this](bool laeuft) {
        if (!laeuft && m_schliessenNachAnalyse) {
            m_schliessenNachAnalyse = false;
            // Queued: the analysis's handler returns first.
            QTimer::singleShot(0, this, &QWidget::close);
        }
    });
    auto zeigen = [this](int panel) {
        QLabel* label = panel == 0 ? m_panel0 : m_panel1;
        label->setText(m_kern.status().panel(panel));
    };
    connect(&m_kern.status(), &TStatusLeiste::geaendert, this, zeigen);
    zeigen(0);
    zeigen(1);
}

bool TForm1::event(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::StatusTip) {
        // Panel 1 instead of Qt's temporary message, which would cover both panels.
        Label30MouseMove(static_cast<QStatusTipEvent*>(ereignis)->tip());
        return true;
    }
    return QMainWindow::event(ereignis);
}

void TForm1::Label30MouseMove(const QString& hinweis)
{
    m_kern.status().setPanel(1, hinweis);
}

void TForm1::resizeEvent(QResizeEvent* ereignis)
{
    QMainWindow::resizeEvent(ereignis);
    FormResize();
}

void TForm1::FormResize()
{
    int& Groesse = m_kern.felder().Groesse;
    const int neu = height();
    if (neu == Groesse || neu <= 0)
        return;
    // Without a height to compare with there is nothing to scale by.
    if (Groesse > 0 && m_basisPunkte > 0) {
        m_skala = std::clamp(m_skala * neu / Groesse, SkalaMin, SkalaMax);
        // Only the size: everything else keeps following the application's font.
        QFont schrift;
        schrift.setPointSizeF(m_basisPunkte * m_skala);
        m_PageControl1->setFont(schrift);
    }
    Groesse = neu;
}

bool TForm1::normal() const
{
    return !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

void TForm1::setGroesse(int hoehe, int breite)
{
    resize(breite, hoehe);
}

QSize TForm1::bildschirm() const
{
    // Before the window shows, this is the screen it will open on.
    const QScreen* schirm = screen();
    return schirm ? schirm->availableGeometry().size() : QSize();
}

void TForm1::showEvent(QShowEvent* ereignis)
{
    QMainWindow::showEvent(ereignis);
    if (m_gezeigt)
        return;
    m_gezeigt = true;
    // After the first paint, so the window is there while the update runs.
    QTimer::singleShot(0, this, [this] { m_kern.start().FormShow(); });
}

void TForm1::closeEvent(QCloseEvent* ereignis)
{
    // A running analysis winds down after its round without a report; the window closes
    // once it has put back the options it borrowed, so the settings keep the user's values.
    if (m_kern.analyse().laeuft()) {
        m_kern.analyse().abbrechen();
        m_schliessenNachAnalyse = true;
        ereignis->ignore();
        return;
    }
    if (const auto fehler = m_kern.start().FormClose())
        m_kern.dialoge().fehler(*fehler);
    QMainWindow::closeEvent(ereignis);
}
