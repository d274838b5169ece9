#pragma once

#include "cli/TBefehl.h"

// "check": loads a tip file into the sheet and checks it against the draw the date selects,
// as the tip page's open button does.
class TPruefBefehl : public TBefehl
{
public:
    QString name() const override;
    QString aufruf() const override;
    QString beschreibung() const override;
    QList<QCommandLineOption> optionen() const override;
    TErgebnis ausfuehren(TKonsolenLauf& lauf, const TArgumente& argumente) const override;
    QStringList alsText(const QJsonObject& daten) const override;
};
