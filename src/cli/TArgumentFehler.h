#pragma once

#include <QString>

#include <exception>

// A command line the companion cannot follow: an unknown command or option, a value that
// is no date or number, a date the picker refuses. Ends the run with exit status 2.
class TArgumentFehler : public std::exception
{
public:
    explicit TArgumentFehler(QString text) : m_text(std::move(text)), m_utf8(m_text.toUtf8()) {}
    const QString& text() const { return m_text; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_text;
    QByteArray m_utf8;
};
