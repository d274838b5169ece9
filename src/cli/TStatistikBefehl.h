#pragma once

#include "cli/TBefehl.h"

#include <QStringList>

// "stats NAME": one statistic of the history over the window of the two date pickers, or
// the distribution of a tip file's numbers; prints the chart store as the chart page
// would draw it.
class TStatistikBefehl : public TBefehl
{
public:
    static const QString TippVerteilung;

    // The names on the command line, in the order of the chart page.
    static QStringList namen();

    QString name() const override;
    QString aufruf() const override;
    QString beschreibung() const override;
    QList<QCommandLineOption> optionen() const override;
    TErgebnis ausfuehren(TKonsolenLauf& lauf, const TArgumente& argumente) const override;
    QStringList alsText(const QJsonObject& daten) const override;
};
