#include "forms/TAbgabeForm.h"

#include "forms/TBaukasten.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TAbgabeForm::TAbgabeForm(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(u"AbgabeForm"_s);
    setWindowTitle(u"Tipp online abgeben"_s);

    // Its items are set by the hand-over.
    auto* portal = new QGroupBox(u"Portal"_s, this);
    portal->setObjectName(u"RadioGroup1"_s);
    new QVBoxLayout(portal);

    auto* tage = new QHBoxLayout;
    for (const auto& [name, text] :
         {std::pair{u"CheckBox1"_s, u"Dauerspiel?"_s}, std::pair{u"CheckBox2"_s, u"Di/Tue/Ma"_s},
          std::pair{u"CheckBox3"_s, u"Fr /Ve/Vie"_s}}) {
        auto* box = new QCheckBox(text, this);
        box->setObjectName(name);
        tage->addWidget(box);
    }
    tage->addStretch(1);

    auto* skript = new QPlainTextEdit(this);
    skript->setObjectName(u"Memo1"_s);
    skript->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    QToolButton* abgeben = speedKnopf(this, u"SpeedButton14"_s, u"Abgeben"_s);
    abgeben->setAutoRaise(false);
    knoepfe->addWidget(abgeben);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(portal);
    layout->addLayout(tage);
    layout->addWidget(skript, 1);
    layout->addLayout(knoepfe);
    resize(480, 360);
}
