#include "forms/TForm8.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

struct TPosition
{
    int edit;
    const char16_t* wert; // form value
};

// The carried edits in the order the settings store lists them.
const TPosition Positionen[] = {
    {1, u"14"},   {2, u"14"},   {3, u"3"},    {4, u"0"},    {5, u"258"},         {6, u"162"},  {7, u"258"},
    {8, u"204"},  {9, u"258"},  {10, u"285"}, {11, u"325"}, {12, u"258"},        {13, u"216"}, {15, u"545"},
    {17, u"216"}, {19, u"449"}, {21, u""},    {23, u""},    {14, u"schein.jpg"},
};

} // namespace

TForm8::TForm8(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(u"Form8"_s);
    setWindowTitle(u"Druckpositionen"_s);

    auto* spalten = new QHBoxLayout;
    QFormLayout* spalte = nullptr;
    int i = 0;
    for (const TPosition& p : Positionen) {
        if (i++ % 10 == 0) {
            spalte = new QFormLayout;
            spalten->addLayout(spalte);
        }
        auto* feld = new QLineEdit(QString::fromUtf16(p.wert), this);
        const QString name = u"Edit"_s + QString::number(p.edit);
        feld->setObjectName(name);
        auto* text = new QLabel(name + u':', this);
        text->setObjectName(u"Label"_s + QString::number(p.edit));
        spalte->addRow(text, feld);
    }

    auto* gruppe = new QGroupBox(u"Vorlage"_s, this);
    gruppe->setObjectName(u"RadioGroup1"_s);
    auto* gruppenLayout = new QHBoxLayout(gruppe);
    for (const QString& text : {u"Vorlage 1"_s, u"Vorlage 2"_s})
        gruppenLayout->addWidget(new QRadioButton(text, gruppe));
    gruppe->findChild<QRadioButton*>()->setChecked(true);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Ok)->setObjectName(u"BitBtn1"_s);
    knoepfe->button(QDialogButtonBox::Cancel)->setObjectName(u"BitBtn2"_s);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(u"Abbrechen"_s);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(spalten);
    layout->addWidget(gruppe);
    layout->addWidget(knoepfe);
}
