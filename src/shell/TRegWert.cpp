/*
 * Converts between typed registry values and their raw bytes: numbers as four little-endian bytes,
 * texts as UTF-16LE units followed by a closing NUL.
 */
#include "shell/TRegWert.h"

#include <QtEndian>

TRegWert TRegWert::zahl(qint32 wert)
{
    QByteArray daten(4, '\0');
    qToLittleEndian(wert, daten.data());
    return {Zahl, daten};
}

TRegWert TRegWert::text(const QString& text)
{
    // One extra UTF-16 unit is left zero as the closing NUL, so "ab" gives 6 bytes.
    QByteArray daten((text.size() + 1) * 2, '\0');
    qToLittleEndian<char16_t>(text.utf16(), text.size(), daten.data());
    return {Text, daten};
}

QString TRegWert::alsText() const
{
    // An odd last byte is dropped, and data without any NUL is read whole.
    const qsizetype zeichen = daten.size() / 2;
    QString text(zeichen, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(daten.constData(), zeichen, text.data());
    const qsizetype ende = text.indexOf(QChar(u'\0'));
    if (ende >= 0)
        text.truncate(ende);
    return text;
}

qint32 TRegWert::alsZahl() const
{
    // Shorter data reads as 0; from longer data only the first four bytes count.
    if (daten.size() < 4)
        return 0;
    return qFromLittleEndian<qint32>(daten.constData());
}
