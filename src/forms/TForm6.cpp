#include "forms/TForm6.h"

#include "generator/TZahlenwahl.h"
#include "kern/TKern.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TForm6::TForm6(TKern& kern, QWidget* eltern) : QDialog(eltern), m_kern(kern), m_wahl(kern.zahlenwahl())
{
    setObjectName(u"Form6"_s);
    setModal(true);

    auto* gitter = new QGridLayout;
    gitter->setHorizontalSpacing(12);
    for (int i = 1; i <= TZahlenwahl::Boxen; ++i) {
        auto* box = new QCheckBox(QString::number(i), this);
        box->setObjectName(TZahlenwahl::boxName(i));
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        box->setAutoFillBackground(true);
        box->installEventFilter(this);
        gitter->addWidget(box, (i - 1) / 7, (i - 1) % 7);
        connect(box, &QCheckBox::clicked, this, [this, i](bool an) { m_wahl.angeklickt(i, an); });
        m_boxen[static_cast<size_t>(i - 1)] = box;
    }

    auto* Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    auto* leiste = new QHBoxLayout(Panel1);
    leiste->setContentsMargins(0, 0, 0, 0);
    auto* SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setObjectName(u"SpeedButton1"_s);
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    SpeedButton1->setToolTip(u"Speichern der Liste"_s);
    auto* SpeedButton2 = new QToolButton(Panel1);
    SpeedButton2->setObjectName(u"SpeedButton2"_s);
    SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    SpeedButton2->setToolTip(u"Laden der Liste"_s);
    auto knopf = [Panel1](const QString& name, const QString& text) {
        auto* k = new QPushButton(text, Panel1);
        k->setObjectName(name);
        k->setAutoDefault(false);
        return k;
    };
    auto* BitBtn1 = knopf(u"BitBtn1"_s, u"&OK"_s);
    BitBtn1->setDefault(true); // Enter confirms, also while "Rechnen" is shown
    auto* BitBtn2 = knopf(u"BitBtn2"_s, u"&Abbrechen"_s);
    m_BitBtn3 = knopf(u"BitBtn3"_s, u"&Rechnen"_s);
    m_BitBtn4 = knopf(u"BitBtn4"_s, QString());
    leiste->addWidget(SpeedButton1);
    leiste->addWidget(SpeedButton2);
    leiste->addStretch(1);
    leiste->addWidget(m_BitBtn4);
    leiste->addWidget(m_BitBtn3);
    leiste->addWidget(BitBtn1);
    leiste->addWidget(BitBtn2);

    auto* StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(u"StatusBar1"_s);
    StatusBar1->setSizeGripEnabled(false);
    m_panel = new QLabel(StatusBar1);
    StatusBar1->addWidget(m_panel, 1);

    auto* aussen = new QVBoxLayout(this);
    aussen->addLayout(gitter);
    aussen->addWidget(Panel1);
    aussen->addWidget(StatusBar1);
    aussen->setSizeConstraint(QLayout::SetFixedSize);

    m_Timer1 = new QTimer(this);
    m_Timer1->setObjectName(u"Timer1"_s);
    m_Timer1->setInterval(25);
    connect(m_Timer1, &QTimer::timeout, this, [this] { m_wahl.Timer1Timer(); });
    connect(&m_wahl, &TZahlenwahl::timerGeaendert, this, [this](bool laeuft) {
        if (laeuft)
            m_Timer1->start();
        else
            m_Timer1->stop();
    });

    connect(SpeedButton1, &QToolButton::clicked, this,
            [this] { m_kern.ausfuehren([this] { m_wahl.SpeedButton1Click(); }); });
    connect(SpeedButton2, &QToolButton::clicked, this,
            [this] { m_kern.ausfuehren([this] { m_wahl.SpeedButton2Click(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(ErgebnisOk); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { done(ErgebnisAbbruch); });
    connect(m_BitBtn3, &QPushButton::clicked, this, [this] { done(ErgebnisRechnen); });
    connect(m_BitBtn4, &QPushButton::clicked, this, [this] { m_wahl.BitBtn4Click(); });
    connect(&m_wahl, &TZahlenwahl::boxGeaendert, this, &TForm6::boxZeigen);
    connect(&m_wahl, &TZahlenwahl::geaendert, this, &TForm6::zustandZeigen);

    for (int i = 1; i <= TZahlenwahl::Boxen; ++i)
        boxZeigen(i);
    zustandZeigen();
}

void TForm6::boxZeigen(int i)
{
    QCheckBox* box = m_boxen.at(static_cast<size_t>(i - 1));
    box->setChecked(m_wahl.CheckBox(i)); // no handler runs: clicked() is only sent for the user's clicks
    box->setToolTip(m_wahl.Hint(i));
    QPalette palette = box->palette();
    const QColor farbe = m_wahl.farbe(i) == TBoxFarbe::Gelb ? QColor(Qt::yellow) : palette.color(QPalette::ToolTipBase);
    // Buttons fill their background with the button role, the rest of the dialog with the window role.
    palette.setColor(QPalette::Window, farbe);
    palette.setColor(QPalette::Button, farbe);
    box->setPalette(palette);
}

void TForm6::zustandZeigen()
{
    setWindowTitle(m_wahl.Caption());
    m_BitBtn3->setVisible(m_wahl.BitBtn3Sichtbar());
    m_BitBtn4->setVisible(m_wahl.BitBtn4Sichtbar());
    m_BitBtn4->setText(m_wahl.BitBtn4Caption());
    m_panel->setText(m_wahl.panel());
}

bool TForm6::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const auto it = std::find(m_boxen.begin(), m_boxen.end(), objekt);
    if (it != m_boxen.end()) {
        const int i = static_cast<int>(it - m_boxen.begin()) + 1;
        if (ereignis->type() == QEvent::MouseButtonPress || ereignis->type() == QEvent::MouseButtonDblClick) {
            const auto* maus = static_cast<QMouseEvent*>(ereignis);
            m_wahl.CheckBox1MouseDown(i, maus->button() == Qt::RightButton);
        } else if (ereignis->type() == QEvent::Enter || ereignis->type() == QEvent::MouseMove) {
            m_wahl.CheckBox2MouseMove(i);
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

TDialogErgebnis TForm6::zeigen()
{
    for (int i = 1; i <= TZahlenwahl::Boxen; ++i)
        boxZeigen(i);
    zustandZeigen();
    switch (exec()) {
    case ErgebnisOk:
        return TDialogErgebnis::Ok;
    case ErgebnisRechnen:
        return TDialogErgebnis::Rechnen;
    case ErgebnisAbbruch:
        return TDialogErgebnis::Abbruch;
    default:
        return TDialogErgebnis::Sonst;
    }
}

void TForm6::done(int ergebnis)
{
    m_wahl.FormClose();
    QDialog::done(ergebnis);
}
