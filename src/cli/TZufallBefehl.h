#pragma once

#include "cli/TBefehl.h"

// "randomness": whether the draws of a window of the history differ from pure chance, each
// test with its statistic, p-value, corrected p-value and verdict.
class TZufallBefehl : public TBefehl
{
public:
    QString name() const override;
    QString aufruf() const override;
    QString beschreibung() const override;
    QList<QCommandLineOption> optionen() const override;
    TErgebnis ausfuehren(TKonsolenLauf& lauf, const TArgumente& argumente) const override;
    QStringList alsText(const QJsonObject& daten) const override;
};
