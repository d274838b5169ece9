#pragma once

#include <QString>

#include <optional>

// Secrets the user typed (portal logins and passwords), kept in the desktop's keyring and
// never in a file in the clear.
class IGeheimnisse
{
public:
    virtual ~IGeheimnisse() = default;
    // The kept value; nothing when none is kept or no keyring can be reached.
    virtual std::optional<QString> lesen(const QString& name) = 0;
    // False when the keyring could not keep it; then the value is kept nowhere.
    virtual bool schreiben(const QString& name, const QString& wert) = 0;
};
