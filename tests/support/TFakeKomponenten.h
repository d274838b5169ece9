#pragma once

#include "platform/IKomponenten.h"

#include <QHash>
#include <QString>

#include <deque>
#include <optional>

// A control of a fake window: what the language set on it.
struct TFakeControl
{
    QString fenster;
    QString name;
    TKomponentenArt art = TKomponentenArt::Label;
    int tag = 0;
    QString caption;
    QString hint;
    std::optional<int> zeichensatz;
    int captionGesetzt = 0;
    int hintGesetzt = 0;
};

// Windows as a list of controls in visiting order, recording the menu checks and the
// layout direction.
class TFakeKomponenten : public IKomponenten
{
public:
    // Stable references: controls may be added while others are held.
    std::deque<TFakeControl> controls;
    QHash<QString, bool> markiert;
    std::optional<bool> rechtsNachLinks;
    int besuche = 0;

    TFakeControl& dazu(const QString& fenster, const QString& name, TKomponentenArt art = TKomponentenArt::Label,
                       int tag = 0)
    {
        TFakeControl c;
        c.fenster = fenster;
        c.name = name;
        c.art = art;
        c.tag = tag;
        controls.push_back(c);
        return controls.back();
    }

    std::vector<std::unique_ptr<IKomponente>> komponenten() override
    {
        ++besuche;
        std::vector<std::unique_ptr<IKomponente>> liste;
        for (TFakeControl& c : controls)
            liste.push_back(std::make_unique<Komponente>(c));
        return liste;
    }
    void sprachPunktMarkieren(const QString& menuePunkt, bool an) override { markiert[menuePunkt] = an; }
    void setRechtsNachLinks(bool an) override { rechtsNachLinks = an; }

    QStringList markierte() const
    {
        QStringList namen;
        for (auto it = markiert.cbegin(); it != markiert.cend(); ++it)
            if (it.value())
                namen.append(it.key());
        return namen;
    }

private:
    class Komponente : public IKomponente
    {
    public:
        explicit Komponente(TFakeControl& c) : m_c(c) {}
        QString fenster() const override { return m_c.fenster; }
        QString name() const override { return m_c.name; }
        TKomponentenArt art() const override { return m_c.art; }
        int tag() const override { return m_c.tag; }
        QString caption() const override { return m_c.caption; }
        QString hint() const override { return m_c.hint; }
        void setCaption(const QString& caption) override
        {
            m_c.caption = caption;
            ++m_c.captionGesetzt;
        }
        void setHint(const QString& hint) override
        {
            m_c.hint = hint;
            ++m_c.hintGesetzt;
        }
        void setZeichensatz(int zeichensatz) override { m_c.zeichensatz = zeichensatz; }

    private:
        TFakeControl& m_c;
    };
};
