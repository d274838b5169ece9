#pragma once

#include "shell/TRegWert.h"

#include <QString>

#include <memory>
#include <optional>

// The settings store: registry keys, addressed by their full path
// ("HKEY_CURRENT_USER\SOFTWARE\Zandvorm\EuroVek"), holding named values of the registry's
// kinds. Keys and value names compare without regard to case, as in the registry. A value
// name of "" is the key's default value. Failures throw TFehler.
class IEinstellungsSpeicher
{
public:
    virtual ~IEinstellungsSpeicher() = default;

    // True when the key or any key below it exists.
    virtual bool schluesselExistiert(const QString& schluessel) const = 0;
    // Creates the key (and the keys above it) when missing.
    virtual void schluesselAnlegen(const QString& schluessel) = 0;
    // The value, or nothing when the key or the value is missing.
    virtual std::optional<TRegWert> wert(const QString& schluessel, const QString& name) const = 0;
    // Creates the key when missing and sets the value.
    virtual void setWert(const QString& schluessel, const QString& name, const TRegWert& wert) = 0;
    // Makes every change so far durable (the file backend writes its file here).
    virtual void speichern() = 0;

    // Why the stored settings could not be read at all (system text), empty when they could.
    virtual QString lesefehler() const { return {}; }
    // How many entries of the stored settings were unreadable and count as absent.
    virtual int uebergangeneZeilen() const { return 0; }
    // True when this program never writes the store back (what it says about damage differs).
    virtual bool nurGelesen() const { return false; }

    // The store of this system: the registry on Windows, elsewhere the .reg file at its
    // standard place (read at once).
    static std::unique_ptr<IEinstellungsSpeicher> fuerDiesesSystem();
};
