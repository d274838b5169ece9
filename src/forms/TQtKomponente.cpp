#include "forms/TQtKomponente.h"

#include "forms/TRadioGruppe.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The page control that shows `seite` as one of its pages, if any.
QTabWidget* reiterVon(const QObject* objekt)
{
    const auto* seite = qobject_cast<const QWidget*>(objekt);
    if (!seite)
        return nullptr;
    auto* stapel = qobject_cast<QStackedWidget*>(seite->parentWidget());
    auto* reiter = stapel ? qobject_cast<QTabWidget*>(stapel->parentWidget()) : nullptr;
    return reiter && reiter->indexOf(seite) >= 0 ? reiter : nullptr;
}

// The script a Windows character-set number stands for.
std::optional<QFontDatabase::WritingSystem> schriftsystem(int zeichensatz)
{
    switch (zeichensatz) {
    case 0:   // ANSI
    case 1:   // default
    case 162: // Turkish
    case 186: // Baltic
    case 238: // East Europe
        return QFontDatabase::Latin;
    case 134:
        return QFontDatabase::SimplifiedChinese;
    case 136:
        return QFontDatabase::TraditionalChinese;
    case 161:
        return QFontDatabase::Greek;
    case 177:
        return QFontDatabase::Hebrew;
    case 178:
        return QFontDatabase::Arabic;
    case 204:
        return QFontDatabase::Cyrillic;
    default:
        return std::nullopt;
    }
}

} // namespace

TQtKomponente::TQtKomponente(QObject* objekt, const QString& fenster, TKomponentenArt art)
    : m_objekt(objekt), m_fenster(fenster), m_art(art)
{}

std::optional<TKomponentenArt> TQtKomponente::artVon(const QObject* objekt)
{
    if (const auto* eintrag = qobject_cast<const QAction*>(objekt))
        return eintrag->isSeparator() ? std::nullopt : std::optional(TKomponentenArt::Menuepunkt);
    if (qobject_cast<const QMenu*>(objekt))
        return TKomponentenArt::Menuepunkt;
    if (qobject_cast<const QLabel*>(objekt))
        return TKomponentenArt::Label;
    if (qobject_cast<const TRadioGruppe*>(objekt))
        return TKomponentenArt::RadioGroup;
    if (qobject_cast<const QGroupBox*>(objekt))
        return objekt->objectName().startsWith(u"RadioGroup") ? TKomponentenArt::RadioGroup : TKomponentenArt::Panel;
    if (qobject_cast<const QToolButton*>(objekt))
        return TKomponentenArt::SpeedButton;
    if (qobject_cast<const QPushButton*>(objekt))
        return TKomponentenArt::Button;
    if (qobject_cast<const QCheckBox*>(objekt))
        return TKomponentenArt::CheckBox;
    if (qobject_cast<const QRadioButton*>(objekt))
        return TKomponentenArt::RadioButton;
    if (qobject_cast<const QLineEdit*>(objekt))
        return TKomponentenArt::Edit;
    if (reiterVon(objekt))
        return TKomponentenArt::TabSheet;
    if (const auto* widget = qobject_cast<const QWidget*>(objekt)) {
        if (widget->isWindow())
            return TKomponentenArt::Form;
        if (objekt->objectName().startsWith(u"Panel"))
            return TKomponentenArt::Panel;
    }
    return std::nullopt;
}

int TQtKomponente::tagVon(const QObject* objekt)
{
    return objekt ? objekt->property("tag").toInt() : 0;
}

QString TQtKomponente::name() const
{
    return m_objekt ? m_objekt->objectName() : QString();
}

QString TQtKomponente::caption() const
{
    QObject* o = m_objekt;
    if (!o || m_art == TKomponentenArt::Edit)
        return {};
    if (auto* eintrag = qobject_cast<QAction*>(o))
        return eintrag->text();
    if (auto* menue = qobject_cast<QMenu*>(o))
        return menue->title();
    if (auto* label = qobject_cast<QLabel*>(o))
        return label->text();
    if (auto* knopf = qobject_cast<QAbstractButton*>(o))
        return knopf->text();
    if (auto* gruppe = qobject_cast<QGroupBox*>(o))
        return gruppe->title();
    if (QTabWidget* reiter = reiterVon(o))
        return reiter->tabText(reiter->indexOf(static_cast<QWidget*>(o)));
    if (auto* widget = qobject_cast<QWidget*>(o); widget && widget->isWindow())
        return widget->windowTitle();
    return {};
}

void TQtKomponente::setCaption(const QString& caption)
{
    QObject* o = m_objekt;
    if (!o || m_art == TKomponentenArt::Edit)
        return;
    if (auto* eintrag = qobject_cast<QAction*>(o))
        eintrag->setText(caption);
    else if (auto* menue = qobject_cast<QMenu*>(o))
        menue->setTitle(caption);
    else if (auto* label = qobject_cast<QLabel*>(o))
        label->setText(caption);
    else if (auto* knopf = qobject_cast<QAbstractButton*>(o))
        knopf->setText(caption);
    else if (auto* gruppe = qobject_cast<QGroupBox*>(o))
        gruppe->setTitle(caption);
    else if (QTabWidget* reiter = reiterVon(o))
        reiter->setTabText(reiter->indexOf(static_cast<QWidget*>(o)), caption);
    else if (auto* widget = qobject_cast<QWidget*>(o); widget && widget->isWindow())
        widget->setWindowTitle(caption);
    // Panels without a title show no caption.
}

QString TQtKomponente::hint() const
{
    QObject* o = m_objekt;
    // An action's tooltip falls back to its text; only the status tip is its own hint.
    if (auto* eintrag = qobject_cast<QAction*>(o))
        return eintrag->statusTip();
    if (auto* menue = qobject_cast<QMenu*>(o))
        return menue->menuAction()->statusTip();
    if (auto* widget = qobject_cast<QWidget*>(o))
        return widget->toolTip().isEmpty() ? widget->statusTip() : widget->toolTip();
    return {};
}

void TQtKomponente::setHint(const QString& hint)
{
    QObject* o = m_objekt;
    QAction* eintrag = qobject_cast<QAction*>(o);
    if (auto* menue = qobject_cast<QMenu*>(o))
        eintrag = menue->menuAction();
    if (eintrag) {
        eintrag->setStatusTip(hint);
        eintrag->setToolTip(hint);
        return;
    }
    auto* widget = qobject_cast<QWidget*>(o);
    if (!widget)
        return;
    // The tooltip shows at the control, the status tip in the main window's status bar.
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
    if (QTabWidget* reiter = reiterVon(widget))
        reiter->setTabToolTip(reiter->indexOf(widget), hint);
}

void TQtKomponente::setZeichensatz(int zeichensatz)
{
    auto* widget = qobject_cast<QWidget*>(m_objekt.data());
    const std::optional<QFontDatabase::WritingSystem> system = schriftsystem(zeichensatz);
    if (!widget || !system)
        return;
    const QFont schrift = widget->font();
    if (QFontDatabase::writingSystems(QFontInfo(schrift).family()).contains(*system))
        return;
    const QStringList familien = QFontDatabase::families(*system);
    if (familien.isEmpty())
        return;
    // Only the family: size and style keep following the window (its scaling included).
    QFont neu = schrift;
    neu.setFamilies({familien.constFirst()});
    widget->setFont(neu);
}
