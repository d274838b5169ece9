#pragma once

#include "cli/TBefehl.h"

// eurovek-cli repair: writes a damaged history anew without its damaged records.
class TReparaturBefehl : public TBefehl
{
public:
    QString name() const override;
    QString aufruf() const override;
    QString beschreibung() const override;
    TErgebnis ausfuehren(TKonsolenLauf& lauf, const TArgumente& argumente) const override;
    QStringList alsText(const QJsonObject& daten) const override;
};
