#pragma once

#include "platform/IKomponenten.h"

#include <QList>

#include <functional>

class QWidget;

// The windows of the program as the language visits them: each window in the order of
// creation, first the window itself, then its named objects in the order the window's
// constructor created them (TErzeugungsFolge). That order is the order of the window's
// definition; the program and the tool that writes the base file both take it from here.
class TQtKomponenten : public IKomponenten
{
public:
    // `fenster` gives the windows in the order of creation at the moment of each visit.
    explicit TQtKomponenten(std::function<QList<QWidget*>()> fenster) : m_fenster(std::move(fenster)) {}

    static std::vector<std::unique_ptr<IKomponente>> besuchen(const QList<QWidget*>& fenster);

    std::vector<std::unique_ptr<IKomponente>> komponenten() override;
    void sprachPunktMarkieren(const QString& menuePunkt, bool markiert) override;
    void setRechtsNachLinks(bool rechtsNachLinks) override;

private:
    std::function<QList<QWidget*>()> m_fenster;
};
