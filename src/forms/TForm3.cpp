#include "forms/TForm3.h"

#include "base/TDatum.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TForm3::TForm3(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(u"Form3"_s);
    setWindowTitle(u"Zahlen der Ziehung eingeben"_s);
    setModal(true);

    m_DateTimePicker1 = new QDateEdit(this);
    m_DateTimePicker1->setObjectName(u"DateTimePicker1"_s);
    m_DateTimePicker1->setCalendarPopup(true);
    m_DateTimePicker1->setDisplayFormat(u"dd.MM.yyyy"_s);
    m_DateTimePicker1->setMinimumDate(TDatum::Nulltag);

    auto* zahlen = new QHBoxLayout;
    for (int i = 1; i <= 8; ++i) {
        auto* feld = new QSpinBox(this);
        feld->setObjectName(u"UpDown"_s + QString::number(i));
        // The edit of each up-down keeps its own name, as translations address it.
        if (auto* edit = feld->findChild<QLineEdit*>())
            edit->setObjectName(u"Edit"_s + QString::number(i));
        // Stars get their range from the game rules when the dialog is shown.
        if (i == 6)
            feld->setRange(0, 255);
        else if (i == 8)
            feld->setRange(0, 50);
        else
            feld->setRange(1, 50);
        m_UpDown[static_cast<size_t>(i - 1)] = feld;
        if (i == 7 || i == 8) {
            auto* s = new QLabel(u"S:"_s, this);
            s->setObjectName(u"Label"_s + QString::number(i - 6));
            QPalette rot = s->palette();
            rot.setColor(QPalette::WindowText, Qt::red);
            s->setPalette(rot);
            zahlen->addWidget(s);
        }
        zahlen->addWidget(feld);
        if (i == 6)
            feld->hide();
    }

    auto* BitBtn1 = new QPushButton(u"&Abbrechen"_s, this);
    BitBtn1->setObjectName(u"BitBtn1"_s);
    BitBtn1->setAutoDefault(false);
    auto* BitBtn2 = new QPushButton(u"&OK"_s, this);
    BitBtn2->setObjectName(u"BitBtn2"_s);
    BitBtn2->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(BitBtn2);
    knoepfe->addWidget(BitBtn1);

    auto* aussen = new QVBoxLayout(this);
    aussen->addWidget(m_DateTimePicker1, 0, Qt::AlignLeft);
    aussen->addLayout(zahlen);
    aussen->addLayout(knoepfe);
    aussen->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<TZiehung> TForm3::zeigen(const TZiehung& vorgabe, int sternMax)
{
    m_UpDown[6]->setRange(1, sternMax);
    m_UpDown[7]->setRange(0, sternMax);
    const QDate datum = TDatum::nach(vorgabe.Datum);
    m_DateTimePicker1->setDate(datum.isValid() ? datum : TDatum::Nulltag);
    for (int i = 1; i <= 8; ++i)
        m_UpDown[static_cast<size_t>(i - 1)]->setValue(vorgabe.Zahlen[i]);
    m_UpDown[0]->setFocus();
    m_UpDown[0]->selectAll();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    TZiehung ziehung = vorgabe;
    ziehung.Datum = TDatum::aus(m_DateTimePicker1->date());
    for (int i = 1; i <= 8; ++i)
        ziehung.Zahlen[i] = static_cast<quint8>(m_UpDown[static_cast<size_t>(i - 1)]->value());
    return ziehung;
}
