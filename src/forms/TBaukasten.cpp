#include "forms/TBaukasten.h"

#include "generator/TOptionen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

using namespace Qt::StringLiterals;

void laufzeitText(QWidget* control)
{
    control->setProperty("tag", LaufzeitTag);
}

void setzeHinweis(QWidget* control, const QString& hinweis)
{
    control->setStatusTip(hinweis);
    control->setToolTip(hinweis);
}

QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text, const QString& hinweis)
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    setzeHinweis(k, hinweis);
    return k;
}

QToolButton* speedKnopf(QWidget* eltern, const QString& name, const QString& text, const QString& hinweis)
{
    auto* k = new QToolButton(eltern);
    k->setObjectName(name);
    k->setText(text);
    k->setAutoRaise(true);
    k->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setzeHinweis(k, hinweis);
    return k;
}

QLabel* beschriftung(QWidget* eltern, const QString& name, const QString& text, const QString& hinweis)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    setzeHinweis(l, hinweis);
    return l;
}

QSpinBox* aufAb(QWidget* eltern, TOptionen& optionen, int upDown, const QString& hinweis)
{
    auto* box = new QSpinBox(eltern);
    box->setObjectName(u"UpDown"_s + QString::number(upDown));
    // The spin box's own edit is the up-down's associated edit; only its name changes.
    auto* edit = box->findChild<QLineEdit*>();
    edit->setObjectName(TOptionen::editName(upDown));
    box->setAlignment(Qt::AlignRight);
    setzeHinweis(box, hinweis);
    setzeHinweis(edit, hinweis);

    auto zeigen = [box, &optionen, upDown] {
        const TAufAb& ud = optionen.aufAb(upDown);
        // Range and position arrive together; no half-set state may flow back.
        const QSignalBlocker sperre(box);
        box->setRange(ud.min, std::max(ud.min, ud.max));
        box->setValue(ud.position);
    };
    zeigen();
    QObject::connect(&optionen, &TOptionen::upDownGeaendert, box, [zeigen, upDown](int n) {
        if (n == upDown)
            zeigen();
    });
    QObject::connect(box, &QSpinBox::valueChanged, box, [box, &optionen, upDown, zeigen](int wert) {
        optionen.setUpDown(upDown, wert);
        if (optionen.UpDown(upDown) != box->value())
            zeigen();
    });
    return box;
}
