#include "forms/TAbgabeForm.h"

#include "forms/TBaukasten.h"
#include "output/TAbgabe.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TAbgabeForm::TAbgabeForm(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(u"AbgabeForm"_s);
    setWindowTitle(u"Tipp online abgeben"_s);

    // Its items are set by the hand-over.
    m_portal = new QGroupBox(u"Portal"_s, this);
    m_portal->setObjectName(u"RadioGroup1"_s);
    new QVBoxLayout(m_portal);

    auto* tage = new QHBoxLayout;
    QCheckBox** boxen[] = {&m_dauer, &m_dienstag, &m_freitag};
    int i = 0;
    for (const auto& [name, text] :
         {std::pair{u"CheckBox1"_s, u"Dauerspiel?"_s}, std::pair{u"CheckBox2"_s, u"Di/Tue/Ma"_s},
          std::pair{u"CheckBox3"_s, u"Fr /Ve/Vie"_s}}) {
        auto* box = new QCheckBox(text, this);
        box->setObjectName(name);
        tage->addWidget(box);
        *boxen[i++] = box;
    }
    tage->addStretch(1);

    m_skript = new QPlainTextEdit(this);
    m_skript->setObjectName(u"Memo1"_s);
    m_skript->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_skript->setReadOnly(true);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    QToolButton* abgeben = speedKnopf(this, u"SpeedButton14"_s, u"Abgeben"_s);
    abgeben->setAutoRaise(false);
    knoepfe->addWidget(abgeben);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_portal);
    layout->addLayout(tage);
    layout->addWidget(m_skript, 1);
    layout->addLayout(knoepfe);
    resize(480, 360);
}

void TAbgabeForm::binden(TAbgabe& abgabe)
{
    m_abgabe = &abgabe;
    connect(&abgabe, &TAbgabe::geaendert, this, &TAbgabeForm::anzeigen);
    anzeigen();
}

void TAbgabeForm::anzeigen()
{
    const QList<QRadioButton*> alt = m_portal->findChildren<QRadioButton*>();
    if (alt.size() != m_abgabe->RadioGroup1Items.size()) {
        qDeleteAll(alt);
        for (const QString& item : std::as_const(m_abgabe->RadioGroup1Items))
            m_portal->layout()->addWidget(new QRadioButton(item, m_portal));
    }
    const QList<QRadioButton*> items = m_portal->findChildren<QRadioButton*>();
    for (qsizetype n = 0; n < items.size(); ++n) {
        items.at(n)->setText(m_abgabe->RadioGroup1Items.at(n));
        items.at(n)->setChecked(n == m_abgabe->RadioGroup1);
    }
    m_dauer->setChecked(m_abgabe->CheckBox1);
    m_dienstag->setChecked(m_abgabe->CheckBox2);
    m_freitag->setChecked(m_abgabe->CheckBox3);
    m_skript->setPlainText(m_abgabe->Memo1.join(u'\n'));
}
