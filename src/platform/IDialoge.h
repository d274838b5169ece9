#pragma once

#include <QString>

#include <optional>

// What a file dialog is prepared with.
struct TDateiDialog
{
    QString titel;
    QString ordner; // initial folder
    QString name;   // proposed file name
    QString filter; // "Tippdatei|*.zlt"
    QString endung; // default extension without dot
};

// Message boxes, input boxes and file dialogs. The windows show real ones;
// tests answer from a queue, so nothing ever blocks on a modal window.
class IDialoge
{
public:
    virtual ~IDialoge() = default;

    // A failure that ended an operation (file errors, conversion errors).
    virtual void fehler(const QString& text) = 0;
    // An information box with an optional title.
    virtual void meldung(const QString& text, const QString& titel = {}) = 0;
    // Yes/No; true only for Yes.
    virtual bool frage(const QString& text, const QString& titel) = 0;
    // A text input box; nothing when cancelled.
    virtual std::optional<QString> eingabe(const QString& titel, const QString& prompt, const QString& vorgabe) = 0;
    // The chosen file's full name; nothing when cancelled.
    virtual std::optional<QString> dateiSpeichern(const TDateiDialog& dialog) = 0;
    virtual std::optional<QString> dateiOeffnen(const TDateiDialog& dialog) = 0;
};
