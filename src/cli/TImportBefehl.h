#pragma once

#include "cli/TBefehl.h"

// "import FILE.csv|URL": merges the draws of a CSV file, or of one fetched from an address,
// into the history, as the database page's import button does.
class TImportBefehl : public TBefehl
{
public:
    QString name() const override;
    QString aufruf() const override;
    QString beschreibung() const override;
    TErgebnis ausfuehren(TKonsolenLauf& lauf, const TArgumente& argumente) const override;
    QStringList alsText(const QJsonObject& daten) const override;
};
