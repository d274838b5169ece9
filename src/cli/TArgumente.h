#pragma once

#include <QDate>
#include <QStringList>

#include <optional>

class QCommandLineParser;

// The parsed command line of one command, read by type; a value that cannot be read throws
// TArgumentFehler naming the option.
class TArgumente
{
public:
    // `positionen`: the positional arguments after the command's name.
    TArgumente(const QCommandLineParser& parser, QStringList positionen);

    bool gesetzt(const QString& option) const;
    QString wert(const QString& option) const;
    // YYYY-MM-DD or dd.mm.yyyy; nothing when the option is not given.
    std::optional<QDate> datum(const QString& option) const;
    // A whole number as the program reads one from a field; nothing when not given.
    std::optional<int> zahl(const QString& option) const;

    const QStringList& positionen() const { return m_positionen; }
    // Exactly `anzahl` positional arguments, named `was` in the message otherwise.
    void positionenPruefen(qsizetype anzahl, const QString& was) const;
    // Refuses an option that this form of the command does not take.
    void nichtMit(const QString& option, const QString& grund) const;

    static std::optional<QDate> datumAus(const QString& text);

private:
    const QCommandLineParser& m_parser;
    QStringList m_positionen;
};
