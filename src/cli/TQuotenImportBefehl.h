#pragma once

#include "cli/TBefehl.h"

// "import-prizes FILE.csv": merges a UK prize table into the player's own table in Home, as
// the import button's prize table item does.
class TQuotenImportBefehl : public TBefehl
{
public:
    QString name() const override;
    QString aufruf() const override;
    QString beschreibung() const override;
    TErgebnis ausfuehren(TKonsolenLauf& lauf, const TArgumente& argumente) const override;
    QStringList alsText(const QJsonObject& daten) const override;
};
