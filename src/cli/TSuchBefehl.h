#pragma once

#include "cli/TBefehl.h"

// "search": loads a tip file into the sheet and runs the history search of the tip page,
// every "go on" question answered Yes; prints the draws at which a row reached the threshold
// and how often each row reached it.
class TSuchBefehl : public TBefehl
{
public:
    QString name() const override;
    QString aufruf() const override;
    QString beschreibung() const override;
    QList<QCommandLineOption> optionen() const override;
    TErgebnis ausfuehren(TKonsolenLauf& lauf, const TArgumente& argumente) const override;
    QStringList alsText(const QJsonObject& daten) const override;
};
