#include "forms/TAufAbFeld.h"

#include "generator/TOptionen.h"

#include <QLineEdit>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

TAufAbFeld::TAufAbFeld(TOptionen& optionen, int n, QWidget* eltern) : QSpinBox(eltern), m_optionen(optionen), m_n(n)
{
    setObjectName(u"UpDown"_s + QString::number(n));
    lineEdit()->setObjectName(TOptionen::editName(n));
    // The model takes a typed value once it is complete (Enter, focus change), not every
    // intermediate text on the way to it.
    setKeyboardTracking(false);
    setAccelerated(true);
    zeigen();
    // The edit shows the value from the start, also before the box is first shown.
    lineEdit()->setText(textFromValue(value()));
    connect(this, &QSpinBox::valueChanged, this, &TAufAbFeld::uebernehmen);
    connect(&m_optionen, &TOptionen::upDownGeaendert, this, [this](int geaendert) {
        if (geaendert == m_n)
            zeigen();
    });
}

void TAufAbFeld::zeigen()
{
    const TAufAb& ud = m_optionen.aufAb(m_n);
    const QSignalBlocker sperre(this);
    // Only touch what differs: setting the range rewrites the text being typed.
    if (minimum() != ud.min || maximum() != std::max(ud.min, ud.max))
        setRange(ud.min, std::max(ud.min, ud.max));
    if (value() != ud.position)
        setValue(ud.position);
}

void TAufAbFeld::uebernehmen(int wert)
{
    m_optionen.setUpDown(m_n, wert);
    // The model may clamp to a range the spin box has not seen yet.
    zeigen();
    Q_EMIT nachAenderung();
}

void TAufAbFeld::stepBy(int schritte)
{
    Q_EMIT vorAenderung();
    QSpinBox::stepBy(schritte);
}

void TAufAbFeld::mousePressEvent(QMouseEvent* ereignis)
{
    Q_EMIT vorAenderung();
    QSpinBox::mousePressEvent(ereignis);
}

void TAufAbFeld::keyPressEvent(QKeyEvent* ereignis)
{
    Q_EMIT vorAenderung();
    QSpinBox::keyPressEvent(ereignis);
}
