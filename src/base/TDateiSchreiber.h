#pragma once

#include <QByteArray>
#include <QString>

// Replaces a whole file atomically: the old file stays intact until the new content is
// complete on disk, and every failure throws TFehler with the system's text.
class TDateiSchreiber
{
public:
    static void ersetzen(const QString& pfad, const QByteArray& inhalt);
};
