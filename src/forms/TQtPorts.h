#pragma once

#include "platform/IDialoge.h"
#include "platform/IEreignisse.h"
#include "platform/IKlang.h"
#include "platform/IShell.h"
#include "platform/TQtWecker.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

class QSoundEffect;

// Message boxes, input boxes and file dialogs of Qt, parented to the main window.
class TQtDialoge : public IDialoge
{
public:
    explicit TQtDialoge(QWidget* eltern) : m_eltern(eltern) {}
    void fehler(const QString& text) override;
    void meldung(const QString& text, const QString& titel) override;
    bool frage(const QString& text, const QString& titel) override;
    std::optional<QString> eingabe(const QString& titel, const QString& prompt, const QString& vorgabe) override;
    std::optional<QString> dateiSpeichern(const TDateiDialog& dialog) override;
    std::optional<QString> dateiOeffnen(const TDateiDialog& dialog) override;

private:
    QPointer<QWidget> m_eltern;
};

// Documents and addresses through the desktop, programs through an argument list.
class TQtShell : public IShell
{
public:
    bool oeffnen(const QString& dokumentOderAdresse) override;
    bool starten(const QString& programm, const QStringList& argumente) override;
};

// Wave files through QSoundEffect; a missing file or device stays silent.
class TQtKlang : public IKlang
{
public:
    ~TQtKlang() override;
    void spielen(const QString& datei) override;

private:
    QList<QSoundEffect*> m_effekte;
};

// Pending events at most every 15 ms, so a long run stays fast and a stop press is seen at once.
class TQtEreignisse : public IEreignisse
{
public:
    TQtEreignisse() { m_seit.start(); }
    void verarbeiten() override;
    void neuZeichnen() override;
    void sanduhr(bool an) override;
    int spaeter(int ms, std::function<void()> tun) override { return m_wecker.spaeter(ms, std::move(tun)); }
    void absagen(int nummer) override { m_wecker.absagen(nummer); }

private:
    TQtWecker m_wecker;
    QElapsedTimer m_seit;
    int m_sanduhren = 0;
};
