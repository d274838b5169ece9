#include "base/TTextZeilen.h"

#include <QStringDecoder>

using namespace Qt::StringLiterals;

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

QString textMitRohbytes(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return text(bytes);
    const qsizetype anfang = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    QString ergebnis;
    ergebnis.reserve(n - anfang);
    qsizetype i = anfang;
    while (i < n) {
        const unsigned char c = b[i];
        if (c < 0x80) {
            ergebnis.append(QChar(char16_t(c)));
            ++i;
            continue;
        }
        // The length of the sequence and the range of its second byte, which rules out
        // overlong forms, surrogates and code points past U+10FFFF.
        int laenge = 0;
        unsigned char min = 0x80, max = 0xBF;
        if (c >= 0xC2 && c <= 0xDF)
            laenge = 2;
        else if (c >= 0xE0 && c <= 0xEF) {
            laenge = 3;
            if (c == 0xE0)
                min = 0xA0;
            else if (c == 0xED)
                max = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            laenge = 4;
            if (c == 0xF0)
                min = 0x90;
            else if (c == 0xF4)
                max = 0x8F;
        }
        bool gueltig = laenge > 0 && i + laenge <= n && b[i + 1] >= min && b[i + 1] <= max;
        for (int k = 2; gueltig && k < laenge; ++k)
            gueltig = (b[i + k] & 0xC0) == 0x80;
        if (!gueltig) {
            ergebnis.append(QChar(char16_t(0xDC00 + c)));
            ++i;
            continue;
        }
        char32_t punkt = c & (0xFF >> (laenge + 1));
        for (int k = 1; k < laenge; ++k)
            punkt = (punkt << 6) | (b[i + k] & 0x3F);
        // Not QString::fromUcs4: it takes a U+FEFF inside the text for a byte-order mark and drops it.
        if (QChar::requiresSurrogates(punkt)) {
            ergebnis.append(QChar(QChar::highSurrogate(punkt)));
            ergebnis.append(QChar(QChar::lowSurrogate(punkt)));
        } else {
            ergebnis.append(QChar(char16_t(punkt)));
        }
        i += laenge;
    }
    return ergebnis;
}

QString sichtbar(const QString& text)
{
    QString ergebnis;
    ergebnis.reserve(text.size());
    const auto hex = [&](uint wert, int stellen) {
        ergebnis += (stellen == 2   ? u"\\x"_s
                     : stellen == 4 ? u"\\u"_s
                                    : u"\\U"_s) +
                    QString::number(wert, 16).toUpper().rightJustified(stellen, u'0');
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            const char32_t punkt = QChar::surrogateToUcs4(c, text.at(i + 1));
            if (QChar::isPrint(punkt))
                ergebnis += text.sliced(i, 2);
            else
                hex(punkt, 8);
            ++i;
        } else if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) {
            hex(c.unicode() - 0xDC00u, 2); // a byte kept by textMitRohbytes
        } else if (c.isSurrogate() || !c.isPrint()) {
            hex(c.unicode(), c.unicode() < 0x100 ? 2 : 4);
        } else {
            ergebnis += c;
        }
    }
    return ergebnis;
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
