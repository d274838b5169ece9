#include "forms/TForm5.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TForm5::TForm5(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(u"Form5"_s);
    setWindowTitle(u"Druckeinstellungen"_s);

    m_muster = new QLabel(u"Zandvorms Lotto-Tipp"_s, this);
    m_muster->setObjectName(u"Label1"_s);
    m_muster->setAlignment(Qt::AlignCenter);
    m_muster->setFrameShape(QFrame::StyledPanel);
    m_muster->setMinimumSize(260, 60);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setObjectName(u"BitBtn1"_s);
    knoepfe->button(QDialogButtonBox::Cancel)->setObjectName(u"BitBtn2"_s);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(u"Abbrechen"_s);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    auto* ueberschrift = new QLabel(u"Schrift der Tippliste:"_s, this);
    ueberschrift->setObjectName(u"Label2"_s);
    layout->addWidget(ueberschrift);
    layout->addWidget(m_muster);
    layout->addWidget(knoepfe);
}

QFont TForm5::druckSchrift() const
{
    return m_muster->font();
}

void TForm5::setDruckSchrift(const QFont& schrift)
{
    m_muster->setFont(schrift);
}
