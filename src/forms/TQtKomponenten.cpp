#include "forms/TQtKomponenten.h"

#include "forms/TErzeugungsFolge.h"
#include "forms/TQtKomponente.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Objects without a name, and Qt's own parts of a widget, are no components.
bool benannt(const QObject* objekt)
{
    const QString name = objekt->objectName();
    return !name.isEmpty() && !name.startsWith(u"qt_") && !name.startsWith(u"_q_");
}

struct TFund
{
    QObject* objekt;
    TKomponentenArt art;
};

void kinderSammeln(const QObject* eltern, QList<TFund>& funde)
{
    for (QObject* kind : eltern->children()) {
        // A window shown above this one (a message box) has components of its own; a menu
        // is a window too, but belongs to the window whose menu bar holds it. A tab bar's
        // scroll buttons are Qt's own.
        const auto* widget = qobject_cast<const QWidget*>(kind);
        if ((widget && widget->isWindow() && !qobject_cast<const QMenu*>(kind)) || qobject_cast<const QTabBar*>(kind))
            continue;
        if (benannt(kind)) {
            if (const std::optional<TKomponentenArt> art = TQtKomponente::artVon(kind))
                funde.append({kind, *art});
        }
        kinderSammeln(kind, funde);
    }
}

// Objects created while no order was kept come last, as Qt lists them.
quint64 folge(const TFund& fund)
{
    const quint64 nummer = TErzeugungsFolge::nummer(fund.objekt);
    return nummer ? nummer : std::numeric_limits<quint64>::max();
}

} // namespace

std::vector<std::unique_ptr<IKomponente>> TQtKomponenten::besuchen(const QList<QWidget*>& fenster)
{
    std::vector<std::unique_ptr<IKomponente>> liste;
    for (QWidget* f : fenster) {
        if (!f)
            continue;
        const QString name = f->objectName();
        liste.push_back(std::make_unique<TQtKomponente>(f, name, TKomponentenArt::Form));
        QList<TFund> funde;
        kinderSammeln(f, funde);
        std::stable_sort(funde.begin(), funde.end(),
                         [](const TFund& a, const TFund& b) { return folge(a) < folge(b); });
        for (const TFund& fund : funde)
            liste.push_back(std::make_unique<TQtKomponente>(fund.objekt, name, fund.art));
    }
    return liste;
}

std::vector<std::unique_ptr<IKomponente>> TQtKomponenten::komponenten()
{
    return besuchen(m_fenster());
}

void TQtKomponenten::sprachPunktMarkieren(const QString& menuePunkt, bool markiert)
{
    if (menuePunkt.isEmpty())
        return;
    for (QWidget* f : m_fenster()) {
        if (!f)
            continue;
        for (QAction* eintrag : f->findChildren<QAction*>(menuePunkt))
            eintrag->setChecked(markiert);
    }
}

void TQtKomponenten::setRechtsNachLinks(bool rechtsNachLinks)
{
    QApplication::setLayoutDirection(rechtsNachLinks ? Qt::RightToLeft : Qt::LeftToRight);
}
