#pragma once

#include "shell/IEinstellungsSpeicher.h"

// The settings store in the Windows registry, through the Windows API. Every change is
// written at once; keys are full paths from a root ("HKEY_CURRENT_USER\SOFTWARE\...").
class TRegistrySpeicher : public IEinstellungsSpeicher
{
public:
    bool schluesselExistiert(const QString& schluessel) const override;
    void schluesselAnlegen(const QString& schluessel) override;
    std::optional<TRegWert> wert(const QString& schluessel, const QString& name) const override;
    void setWert(const QString& schluessel, const QString& name, const TRegWert& wert) override;
    void speichern() override {}
};
