#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <cmath>

// Dates as the history file and the pickers hold them: a day count as a double,
// day 0 being 30 December 1899.
namespace TDatum {

inline const QDate Nulltag{1899, 12, 30};

inline double aus(const QDate& datum)
{
    return datum.isValid() ? static_cast<double>(Nulltag.daysTo(datum)) : 0.0;
}

// Whole days only; a time of day in the count is dropped as the pickers do.
inline QDate nach(double tage)
{
    if (!std::isfinite(tage) || std::fabs(tage) > 3.0e6)
        return {};
    return Nulltag.addDays(static_cast<qint64>(std::floor(tage)));
}

// Rounds halves to the even neighbour, like every rounding in the program.
inline double runden(double wert)
{
    return std::nearbyint(wert);
}

// Weekday as the draw-day rules count it: Sunday = 1 … Saturday = 7.
inline int wochentag(const QDate& datum)
{
    return datum.dayOfWeek() % 7 + 1;
}

// "DDD": two-letter German weekday without the dot Qt's locale adds; in another language its
// short day name, without a dot.
QString wochentagKurz(const QDate& datum, const QLocale& sprache = QLocale(QLocale::German));
// "DDD dd.mm.yy", the current-draw caption's date.
QString kurzMitTag(const QDate& datum, const QLocale& sprache = QLocale(QLocale::German));
// The user's short date format ("dd.MM.yyyy" for German).
QString kurz(const QDate& datum);
// "yyyymmdd", used in file names and service requests.
QString kompakt(const QDate& datum);

// The earliest date the pickers accept.
inline const QDate Erstziehung{2004, 2, 13};

} // namespace TDatum
