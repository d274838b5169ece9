#pragma once

#include "platform/IDialoge.h"

#include <QList>
#include <QStringList>

#include <functional>

// The dialogs of a run without windows: nothing waits for a person. Questions are answered
// Yes ("go on"), input boxes keep their preset and file dialogs count as cancelled: a command
// hands what the command line names to the core's operations directly. Messages and errors
// go to stderr as one line each and are kept, so the run can tell how it went.
class TKonsolenDialoge : public IDialoge
{
public:
    struct TFrage
    {
        QString text;
        QString titel;
    };

    // Called at every question before it is answered, to note what the core shows then.
    std::function<void(const TFrage&)> beiFrage;

    const QStringList& fehlerTexte() const { return m_fehler; }
    const QStringList& meldungen() const { return m_meldungen; }
    const QList<TFrage>& fragen() const { return m_fragen; }

    void fehler(const QString& text) override;
    void meldung(const QString& text, const QString& titel = {}) override;
    bool frage(const QString& text, const QString& titel) override;
    std::optional<QString> eingabe(const QString& titel, const QString& prompt, const QString& vorgabe) override;
    std::optional<QString> dateiSpeichern(const TDateiDialog& dialog) override;
    std::optional<QString> dateiOeffnen(const TDateiDialog& dialog) override;

    // One line on stderr, "eurovek-cli: " and the text with its line breaks as blanks.
    static void melden(const QString& text);

private:
    QStringList m_fehler;
    QStringList m_meldungen;
    QList<TFrage> m_fragen;
};
