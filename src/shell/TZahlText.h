#pragma once

#include <QString>

#include <optional>

// The one conversion of cell, field and file texts to whole numbers: decimal digits with
// an optional sign and blanks around them, within 32 bits; anything else fails.
inline std::optional<int> zahlAus(const QString& text)
{
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return wert;
}
