#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files as the program reads them: UTF-8, or UTF-8/UTF-16 with a byte-order mark.
// Any bytes are accepted; what does not decode becomes a replacement character.
namespace TTextZeilen {

QString text(const QByteArray& bytes);

// The lines of a text, ended by CR LF, LF or CR as a line reader takes them; a line end
// at the very end starts no further line.
QStringList zeilen(const QString& text);
inline QStringList zeilen(const QByteArray& bytes)
{
    return zeilen(text(bytes));
}

} // namespace TTextZeilen
