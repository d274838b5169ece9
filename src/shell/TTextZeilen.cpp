#include "shell/TTextZeilen.h"

#include <QStringDecoder>

namespace TTextZeilen {

QString text(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.sliced(3));
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder utf16(QStringConverter::Utf16LE);
        return utf16(bytes.sliced(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(QStringConverter::Utf16BE);
        return utf16(bytes.sliced(2));
    }
    return QString::fromUtf8(bytes);
}

QStringList zeilen(const QString& text)
{
    QStringList ergebnis;
    qsizetype anfang = 0;
    const qsizetype laenge = text.size();
    for (qsizetype i = 0; i < laenge; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        ergebnis.append(text.sliced(anfang, i - anfang));
        if (c == u'\r' && i + 1 < laenge && text.at(i + 1) == u'\n')
            ++i;
        anfang = i + 1;
    }
    if (anfang < laenge)
        ergebnis.append(text.sliced(anfang));
    return ergebnis;
}

} // namespace TTextZeilen
