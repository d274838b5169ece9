#pragma once

#include "cli/TBefehl.h"

// "analyse params|draws": the two analyses of the database page from a start date, every
// "go on" question answered Yes; prints the lines of the report, which the core also
// writes to Test.rtf in Home.
class TAnalyseBefehl : public TBefehl
{
public:
    QString name() const override;
    QString aufruf() const override;
    QString beschreibung() const override;
    QList<QCommandLineOption> optionen() const override;
    TErgebnis ausfuehren(TKonsolenLauf& lauf, const TArgumente& argumente) const override;
    QStringList alsText(const QJsonObject& daten) const override;
};
