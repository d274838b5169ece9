#pragma once

#include "platform/IEreignisse.h"
#include "platform/IGeheimnisse.h"
#include "platform/IHauptfenster.h"
#include "platform/IKlang.h"
#include "platform/IScriptDialog.h"
#include "platform/IZahlenwahlDialog.h"
#include "platform/IZiehungsEingabe.h"
#include "platform/TQtWecker.h"

// The ports that only a window gives meaning to, as a run without windows has them: no
// sound, no events to serve, a main window of fixed size, no keyring, and the three modal
// dialogs closed at once (the number dialog with OK, which keeps the pool as computed).
class TOhneFenster : public IKlang,
                     public IEreignisse,
                     public IHauptfenster,
                     public IGeheimnisse,
                     public IZahlenwahlDialog,
                     public IZiehungsEingabe,
                     public IScriptDialog
{
public:
    void spielen(const QString&) override {}

    void verarbeiten() override {}
    void neuZeichnen() override {}
    void sanduhr(bool) override {}
    int spaeter(int ms, std::function<void()> tun) override { return m_wecker.spaeter(ms, std::move(tun)); }
    void absagen(int nummer) override { m_wecker.absagen(nummer); }

    int hoehe() const override { return m_hoehe; }
    int breite() const override { return m_breite; }
    bool normal() const override { return true; }
    void setGroesse(int hoehe, int breite) override
    {
        m_hoehe = hoehe;
        m_breite = breite;
    }
    QSize bildschirm() const override { return {}; }

    std::optional<QString> lesen(const QString&) override { return std::nullopt; }
    bool schreiben(const QString&, const QString&) override { return false; }

    TDialogErgebnis zeigen() override { return TDialogErgebnis::Ok; }
    std::optional<TZiehung> zeigen(const TZiehung&, int) override { return std::nullopt; }
    bool zeigen(TScriptWahl&) override { return false; }

private:
    TQtWecker m_wecker;
    int m_hoehe = 600;
    int m_breite = 900;
};
