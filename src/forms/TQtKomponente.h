#pragma once

#include "platform/IKomponenten.h"

#include <QPointer>

#include <optional>

class QObject;

// A Qt object as a component of a window: a named widget, menu or menu action of one of
// the program's windows, with the texts a language sets on it.
class TQtKomponente : public IKomponente
{
public:
    TQtKomponente(QObject* objekt, const QString& fenster, TKomponentenArt art);

    // The kind of an object below a window; nothing for kinds a language does not visit.
    static std::optional<TKomponentenArt> artVon(const QObject* objekt);

    // The tag of a control: the int property "tag", 0 when it has none.
    static int tagVon(const QObject* objekt);

    QObject* objekt() const { return m_objekt; }

    QString fenster() const override { return m_fenster; }
    QString name() const override;
    TKomponentenArt art() const override { return m_art; }
    int tag() const override { return tagVon(m_objekt); }
    QString caption() const override;
    QString hint() const override;
    void setCaption(const QString& caption) override;
    void setHint(const QString& hint) override;
    void setZeichensatz(int zeichensatz) override;

private:
    QPointer<QObject> m_objekt;
    QString m_fenster;
    TKomponentenArt m_art;
};
