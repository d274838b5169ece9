#pragma once

#include <QObject>
#include <QStringList>

// The message catalogue: every text an operation shows at run time, fetched by index.
// A messages file of a language replaces all lines at once.
class TMeldungen : public QObject
{
    Q_OBJECT

public:
    TMeldungen();

    // Line n; an index past the end (or below 0) yields an empty text.
    QString Meldung(int n) const;
    QString operator()(int n) const { return Meldung(n); }

    const QStringList& zeilen() const { return m_zeilen; }
    void ersetzen(QStringList zeilen);

    static QStringList deutsch();

Q_SIGNALS:
    void geaendert();

private:
    QStringList m_zeilen;
};
