#pragma once

#include "cli/TBefehl.h"

// "tips": the whole calculation as the start button runs it, with the options of the
// settings file, and the twelve rows of the sheet afterwards.
class TTippsBefehl : public TBefehl
{
public:
    QString name() const override;
    QString aufruf() const override;
    QString beschreibung() const override;
    QList<QCommandLineOption> optionen() const override;
    TErgebnis ausfuehren(TKonsolenLauf& lauf, const TArgumente& argumente) const override;
    QStringList alsText(const QJsonObject& daten) const override;
};
