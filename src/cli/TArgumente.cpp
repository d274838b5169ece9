#include "cli/TArgumente.h"

#include "base/TZahlText.h"
#include "cli/TArgumentFehler.h"

#include <QCommandLineParser>

using namespace Qt::StringLiterals;

TArgumente::TArgumente(const QCommandLineParser& parser, QStringList positionen)
    : m_parser(parser), m_positionen(std::move(positionen))
{}

bool TArgumente::gesetzt(const QString& option) const
{
    return m_parser.isSet(option);
}

QString TArgumente::wert(const QString& option) const
{
    return m_parser.value(option);
}

std::optional<QDate> TArgumente::datumAus(const QString& text)
{
    const QString t = text.trimmed();
    for (const QString& format : {u"yyyy-MM-dd"_s, u"dd.MM.yyyy"_s}) {
        const QDate datum = QDate::fromString(t, format);
        if (datum.isValid())
            return datum;
    }
    return std::nullopt;
}

std::optional<QDate> TArgumente::datum(const QString& option) const
{
    if (!gesetzt(option))
        return std::nullopt;
    const auto datum = datumAus(wert(option));
    if (!datum)
        throw TArgumentFehler(u"--"_s + option + u": '"_s + wert(option) +
                              u"' is no date (YYYY-MM-DD or dd.mm.yyyy)"_s);
    return datum;
}

std::optional<int> TArgumente::zahl(const QString& option) const
{
    if (!gesetzt(option))
        return std::nullopt;
    const auto zahl = zahlAus(wert(option));
    if (!zahl)
        throw TArgumentFehler(u"--"_s + option + u": '"_s + wert(option) + u"' is no whole number"_s);
    return zahl;
}

void TArgumente::positionenPruefen(qsizetype anzahl, const QString& was) const
{
    if (m_positionen.size() < anzahl)
        throw TArgumentFehler(u"missing "_s + was);
    if (m_positionen.size() > anzahl)
        throw TArgumentFehler(u"unexpected argument '"_s + m_positionen.at(anzahl) + u'\'');
}

void TArgumente::nichtMit(const QString& option, const QString& grund) const
{
    if (gesetzt(option))
        throw TArgumentFehler(u"--"_s + option + u' ' + grund);
}
