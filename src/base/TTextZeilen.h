#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files as the program reads them: UTF-8, or UTF-8/UTF-16 with a byte-order mark.
// Any bytes are accepted; what does not decode becomes a replacement character.
namespace TTextZeilen {

QString text(const QByteArray& bytes);
// The same, but a byte that is no part of valid UTF-8 is kept as the lone surrogate
// U+DC00 + byte, which no decoded text holds, so sichtbar() can show it as it was. For
// readers whose refused lines are shown to the player.
QString textMitRohbytes(const QByteArray& bytes);
// A text as a report line shows it: ordinary text as it is, a control or other unprintable
// character escaped (\x00, \u200E), and a byte kept by textMitRohbytes as \xNN.
QString sichtbar(const QString& text);

// The lines of a text, ended by CR LF, LF or CR as a line reader takes them; a line end
// at the very end starts no further line.
QStringList zeilen(const QString& text);
inline QStringList zeilen(const QByteArray& bytes)
{
    return zeilen(text(bytes));
}

} // namespace TTextZeilen
