#pragma once

#include "platform/IGeheimnisse.h"

// Secrets in the desktop's keyring through Qt Keychain, under one service name. Without a
// keyring (a headless session) every call fails at once and nothing is kept: Qt Keychain
// is used without its plain-text fallback.
class TKeychainGeheimnisse : public IGeheimnisse
{
public:
    explicit TKeychainGeheimnisse(QString dienst) : m_dienst(std::move(dienst)) {}

    std::optional<QString> lesen(const QString& name) override;
    bool schreiben(const QString& name, const QString& wert) override;

private:
    QString m_dienst;
};
