#pragma once

#include <QString>

#include <optional>

// The one conversion of cell, field and file texts to whole numbers: decimal digits with
// an optional sign and blanks around them, within 32 bits; anything else fails.
inline std::optional<int> zahlAus(const QString& text)
{
    const QString zahl = text.trimmed();
    // Checked first because toInt reads through a C string and stops at a NUL: "3\0xyz" is
    // no number, not 3.
    const qsizetype anfang = zahl.startsWith(u'+') || zahl.startsWith(u'-') ? 1 : 0;
    if (zahl.size() == anfang)
        return std::nullopt;
    for (qsizetype i = anfang; i < zahl.size(); ++i)
        if (zahl.at(i) < u'0' || zahl.at(i) > u'9')
            return std::nullopt;
    bool ok = false;
    const int wert = zahl.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return wert;
}
