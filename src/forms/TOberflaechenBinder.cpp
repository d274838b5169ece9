#include "forms/TOberflaechenBinder.h"

#include "base/TOberflaeche.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// The page control that shows `seite` as one of its pages, if any.
QTabWidget* reiterVon(QWidget* seite)
{
    auto* stapel = qobject_cast<QStackedWidget*>(seite->parentWidget());
    return stapel ? qobject_cast<QTabWidget*>(stapel->parentWidget()) : nullptr;
}

QString beschriftungVon(QObject* objekt)
{
    if (auto* knopf = qobject_cast<QAbstractButton*>(objekt))
        return knopf->text();
    if (auto* eintrag = qobject_cast<QAction*>(objekt))
        return eintrag->isSeparator() ? QString() : eintrag->text();
    if (auto* menue = qobject_cast<QMenu*>(objekt))
        return menue->title();
    if (auto* seite = qobject_cast<QWidget*>(objekt)) {
        if (QTabWidget* reiter = reiterVon(seite))
            return reiter->tabText(reiter->indexOf(seite));
    }
    return {};
}

} // namespace

TOberflaechenBinder::TOberflaechenBinder(TOberflaeche& oberflaeche, QWidget* wurzel)
    : QObject(wurzel), m_oberflaeche(oberflaeche), m_wurzel(wurzel)
{
    const QList<QObject*> alle = wurzel->findChildren<QObject*>();
    for (QObject* objekt : alle) {
        const QString name = objekt->objectName();
        if (name.isEmpty() || name.startsWith(u"qt_"))
            continue;
        if (m_oberflaeche.hatText(name)) {
            textZeigen(name);
        } else {
            const QString text = beschriftungVon(objekt);
            if (!text.isEmpty())
                m_oberflaeche.setText(name, text);
        }
        zustandZeigen(name, true);
    }
    connect(&m_oberflaeche, &TOberflaeche::textGeaendert, this, &TOberflaechenBinder::textZeigen);
    connect(&m_oberflaeche, &TOberflaeche::zustandGeaendert, this,
            [this](const QString& name) { zustandZeigen(name, false); });
}

QObject* TOberflaechenBinder::finde(const QString& name)
{
    // An empty name would match any object.
    if (name.isEmpty())
        return nullptr;
    QPointer<QObject>& ziel = m_gefunden[name];
    if (!ziel)
        ziel = m_wurzel->objectName() == name ? m_wurzel : m_wurzel->findChild<QObject*>(name);
    return ziel;
}

void TOberflaechenBinder::textZeigen(const QString& name)
{
    QObject* ziel = finde(name);
    if (!ziel)
        return;
    const QString text = m_oberflaeche.text(name);
    // Edits and spin boxes hold values, not captions; their models set them.
    if (qobject_cast<QLineEdit*>(ziel) || qobject_cast<QAbstractSpinBox*>(ziel))
        return;
    if (auto* label = qobject_cast<QLabel*>(ziel)) {
        label->setText(text);
    } else if (auto* knopf = qobject_cast<QAbstractButton*>(ziel)) {
        knopf->setText(text);
    } else if (auto* eintrag = qobject_cast<QAction*>(ziel)) {
        eintrag->setText(text);
    } else if (auto* menue = qobject_cast<QMenu*>(ziel)) {
        menue->setTitle(text);
    } else if (auto* gruppe = qobject_cast<QGroupBox*>(ziel)) {
        gruppe->setTitle(text);
    } else if (auto* widget = qobject_cast<QWidget*>(ziel)) {
        if (QTabWidget* reiter = reiterVon(widget))
            reiter->setTabText(reiter->indexOf(widget), text);
        else if (widget->isWindow())
            widget->setWindowTitle(text);
    }
}

void TOberflaechenBinder::zustandZeigen(const QString& name, bool nurGesetztes)
{
    QObject* ziel = finde(name);
    // At the start only what the core has set: an unset state must not undo a page's own choice.
    const bool aktivSetzen = !nurGesetztes || !m_oberflaeche.aktiv(name);
    if (auto* eintrag = qobject_cast<QAction*>(ziel)) {
        eintrag->setVisible(m_oberflaeche.sichtbar(name, eintrag->isVisible()));
        if (aktivSetzen)
            eintrag->setEnabled(m_oberflaeche.aktiv(name));
        return;
    }
    auto* widget = qobject_cast<QWidget*>(ziel);
    if (!widget)
        return;
    // Pages and windows are shown by the page control and the program, not by the core.
    if (!widget->isWindow() && !reiterVon(widget)) {
        const bool sichtbar = m_oberflaeche.sichtbar(name, !widget->isHidden());
        if (sichtbar == widget->isHidden())
            widget->setVisible(sichtbar);
    }
    if (aktivSetzen)
        widget->setEnabled(m_oberflaeche.aktiv(name));
    if (const TFarbe farbe = m_oberflaeche.schriftFarbe(name)) {
        QPalette palette = widget->palette();
        const QColor farbeQt = QColor::fromRgba(farbe);
        palette.setColor(QPalette::WindowText, farbeQt);
        palette.setColor(QPalette::ButtonText, farbeQt);
        palette.setColor(QPalette::Text, farbeQt);
        widget->setPalette(palette);
    }
}
