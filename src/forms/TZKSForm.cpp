#include "forms/TZKSForm.h"

#include "forms/TBaukasten.h"
#include "output/TScriptWahl.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TZKSForm::TZKSForm(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(u"ZKSForm"_s);
    setWindowTitle(u"Script für Zahlenübergabe auswählen!"_s);

    auto* skript = m_skript = new QComboBox(this);
    skript->setObjectName(u"LabeledEdit1"_s);
    skript->setEditable(true);
    skript->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    skript->setMinimumContentsLength(40);
    QLabel* skriptText = beschriftung(this, u"Label1"_s, u"Zandvorms Click-Script File"_s);
    skriptText->setBuddy(skript);
    QPushButton* suchen = knopf(this, u"BitBtn1"_s, u"…"_s, u"Click-Script auswählen"_s);
    suchen->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    connect(suchen, &QPushButton::clicked, this, &TZKSForm::BitBtn1Click);

    auto* skriptZeile = new QHBoxLayout;
    skriptZeile->addWidget(skript, 1);
    skriptZeile->addWidget(suchen);

    auto* parameter = new QGridLayout;
    parameter->addWidget(beschriftung(this, u"Label2"_s, u"Parameter "_s), 0, 0, 1, 4);
    struct TParameterFeld
    {
        QString name;
        QString label;
        QString wert;
    };
    const TParameterFeld felder[] = {{u"LabeledEdit2"_s, u"ZAHL1"_s, u"0"_s},
                                     {u"LabeledEdit3"_s, u"ZAHL2"_s, u"0"_s},
                                     {u"LabeledEdit4"_s, u"TEXT1"_s, u"Login"_s},
                                     {u"LabeledEdit5"_s, u"TEXT2"_s, {}}};
    int i = 0;
    for (const TParameterFeld& f : felder) {
        auto* feld = new QLineEdit(f.wert, this);
        feld->setObjectName(f.name);
        auto* text = new QLabel(f.label, this);
        text->setObjectName(u"Label"_s + QString::number(3 + i));
        text->setBuddy(feld);
        parameter->addWidget(text, 1 + i / 2, (i % 2) * 2);
        parameter->addWidget(feld, 1 + i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    // TEXT2 is typically the portal's password: masked, and no built-in value.
    m_zahl1 = findChild<QLineEdit*>(u"LabeledEdit2"_s);
    m_zahl2 = findChild<QLineEdit*>(u"LabeledEdit3"_s);
    m_text1 = findChild<QLineEdit*>(u"LabeledEdit4"_s);
    m_text2 = findChild<QLineEdit*>(u"LabeledEdit5"_s);
    m_text2->setEchoMode(QLineEdit::Password);

    QPushButton* ok = knopf(this, u"BitBtn2"_s, u"OK"_s);
    ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ok->setDefault(true);
    QPushButton* abbrechen = knopf(this, u"BitBtn3"_s, u"Abbrechen"_s);
    abbrechen->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(skriptText);
    layout->addLayout(skriptZeile);
    layout->addSpacing(8);
    layout->addLayout(parameter);
    layout->addSpacing(8);
    layout->addLayout(knoepfe);
}

bool TZKSForm::zeigen(TScriptWahl& wahl)
{
    m_wahl = &wahl;
    anzeigen();
    const bool ok = exec() == QDialog::Accepted;
    uebernehmen();
    m_wahl = nullptr;
    return ok;
}

void TZKSForm::anzeigen()
{
    m_skript->clear();
    m_skript->addItems(m_wahl->liste);
    m_skript->setEditText(m_wahl->LabeledEdit1);
    m_zahl1->setText(m_wahl->ZAHL1);
    m_zahl2->setText(m_wahl->ZAHL2);
    m_text1->setText(m_wahl->TEXT1);
    m_text2->setText(m_wahl->TEXT2);
}

void TZKSForm::uebernehmen()
{
    m_wahl->LabeledEdit1 = m_skript->currentText();
    m_wahl->ZAHL1 = m_zahl1->text();
    m_wahl->ZAHL2 = m_zahl2->text();
    m_wahl->TEXT1 = m_text1->text();
    m_wahl->TEXT2 = m_text2->text();
}

void TZKSForm::BitBtn1Click()
{
    if (!m_wahl)
        return;
    m_wahl->LabeledEdit1 = m_skript->currentText();
    m_wahl->BitBtn1Click();
    m_skript->setEditText(m_wahl->LabeledEdit1);
}
