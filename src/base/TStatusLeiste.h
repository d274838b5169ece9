#pragma once

#include <QObject>
#include <QString>

#include <array>

// The two panels of the main window's status bar: 0 the request or run state (150 px),
// 1 messages and hints.
class TStatusLeiste : public QObject
{
    Q_OBJECT

public:
    const QString& panel(int i) const { return m_panels.at(static_cast<size_t>(i)); }
    void setPanel(int i, const QString& text)
    {
        QString& p = m_panels.at(static_cast<size_t>(i));
        if (p == text)
            return;
        p = text;
        Q_EMIT geaendert(i);
    }

Q_SIGNALS:
    void geaendert(int panel);

private:
    std::array<QString, 2> m_panels;
};
