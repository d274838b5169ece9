#pragma once

#include "cli/TBefehl.h"

// "update": the internet update of the history, for a scheduled job.
class TAktualisierungsBefehl : public TBefehl
{
public:
    QString name() const override;
    QString aufruf() const override;
    QString beschreibung() const override;
    TErgebnis ausfuehren(TKonsolenLauf& lauf, const TArgumente& argumente) const override;
    QStringList alsText(const QJsonObject& daten) const override;
};
