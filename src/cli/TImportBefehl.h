#pragma once

#include "cli/TBefehl.h"

// "import FILE.csv": merges the draws of a CSV file into the history, as the database
// page's import button does.
class TImportBefehl : public TBefehl
{
public:
    QString name() const override;
    QString aufruf() const override;
    QString beschreibung() const override;
    TErgebnis ausfuehren(TKonsolenLauf& lauf, const TArgumente& argumente) const override;
    QStringList alsText(const QJsonObject& daten) const override;
};
