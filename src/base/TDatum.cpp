#include "base/TDatum.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace TDatum {

QString wochentagKurz(const QDate& datum, const QLocale& sprache)
{
    static const QString namen[] = {u"Mo"_s, u"Di"_s, u"Mi"_s, u"Do"_s, u"Fr"_s, u"Sa"_s, u"So"_s};
    const int tag = datum.dayOfWeek();
    if (tag < 1 || tag > 7)
        return QString();
    if (sprache.language() == QLocale::German)
        return namen[tag - 1];
    QString name = sprache.dayName(tag, QLocale::ShortFormat);
    if (name.endsWith(u'.'))
        name.chop(1);
    return name;
}

QString kurzMitTag(const QDate& datum, const QLocale& sprache)
{
    return wochentagKurz(datum, sprache) + u' ' + datum.toString(u"dd.MM.yy"_s);
}

QString kurz(const QDate& datum)
{
    return datum.toString(u"dd.MM.yyyy"_s);
}

QString kompakt(const QDate& datum)
{
    return datum.toString(u"yyyyMMdd"_s);
}

} // namespace TDatum
