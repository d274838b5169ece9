#pragma once

#include <QString>

#include <exception>

// A failure that ends the running operation; its text is shown to the user as it stands
// (file errors carry the system's own error text).
class TFehler : public std::exception
{
public:
    explicit TFehler(QString text) : m_text(std::move(text)), m_utf8(m_text.toUtf8()) {}
    const QString& text() const { return m_text; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_text;
    QByteArray m_utf8;
};
