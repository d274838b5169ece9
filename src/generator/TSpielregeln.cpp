/*
 * Answers the date-bound rules by testing a draw date against the rule-change dates in order,
 * earliest first.
 */
#include "generator/TSpielregeln.h"

int TSpielregeln::sternMaxAm(const QDate& datum)
{
    if (datum < QDate(2011, 5, 10))
        return 9;
    if (datum < QDate(2016, 9, 27))
        return 11;
    return 12;
}

bool TSpielregeln::ziehungstag(const QDate& datum)
{
    const int tag = datum.dayOfWeek();
    if (datum < QDate(2011, 5, 10))
        return tag == Qt::Friday;
    return tag == Qt::Tuesday || tag == Qt::Friday;
}
