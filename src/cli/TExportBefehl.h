#pragma once

#include "cli/TBefehl.h"

// "export FILE.csv": writes every draw of the history, oldest first, as the database
// page's export button does.
class TExportBefehl : public TBefehl
{
public:
    QString name() const override;
    QString aufruf() const override;
    QString beschreibung() const override;
    TErgebnis ausfuehren(TKonsolenLauf& lauf, const TArgumente& argumente) const override;
    QStringList alsText(const QJsonObject& daten) const override;
};
