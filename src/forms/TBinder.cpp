#include "forms/TBinder.h"

#include "forms/TKlickLabel.h"

#include <QAbstractButton>
#include <QAction>

bool beiKlick(QObject* wurzel, const QString& name, std::function<void()> aktion)
{
    QObject* ziel = wurzel->objectName() == name ? wurzel : wurzel->findChild<QObject*>(name);
    if (auto* knopf = qobject_cast<QAbstractButton*>(ziel)) {
        QObject::connect(knopf, &QAbstractButton::clicked, knopf, [aktion] { aktion(); });
        return true;
    }
    if (auto* eintrag = qobject_cast<QAction*>(ziel)) {
        QObject::connect(eintrag, &QAction::triggered, eintrag, [aktion] { aktion(); });
        return true;
    }
    if (auto* label = qobject_cast<TKlickLabel*>(ziel)) {
        QObject::connect(label, &TKlickLabel::geklickt, label, [aktion] { aktion(); });
        return true;
    }
    return false;
}
