#include "forms/TErzeugungsFolge.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QVariant>

namespace {

constexpr char Eigenschaft[] = "eurovekFolge";
quint64 zaehler = 0;

} // namespace

TErzeugungsFolge::TErzeugungsFolge()
{
    QCoreApplication::instance()->installEventFilter(this);
}

TErzeugungsFolge::~TErzeugungsFolge()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

quint64 TErzeugungsFolge::nummer(const QObject* objekt)
{
    return objekt->property(Eigenschaft).toULongLong();
}

bool TErzeugungsFolge::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::ChildAdded) {
        QObject* kind = static_cast<QChildEvent*>(ereignis)->child();
        // A later change of parent keeps the first number.
        if (!kind->property(Eigenschaft).isValid())
            kind->setProperty(Eigenschaft, ++zaehler);
    }
    return QObject::eventFilter(objekt, ereignis);
}
