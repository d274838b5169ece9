#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class TOberflaeche;
class QWidget;

// Keeps the named controls below a window in step with TOberflaeche: captions, visibility,
// enabled state and font colour, looked up by object name. At the start it hands the
// built-in captions of buttons, menu items and pages to TOberflaeche, so the core can read
// a caption it has not set itself (the start button's normal caption).
class TOberflaechenBinder : public QObject
{
    Q_OBJECT

public:
    TOberflaechenBinder(TOberflaeche& oberflaeche, QWidget* wurzel);

private:
    QObject* finde(const QString& name);
    void textZeigen(const QString& name);
    void zustandZeigen(const QString& name, bool nurGesetztes);

    TOberflaeche& m_oberflaeche;
    QWidget* m_wurzel;
    QHash<QString, QPointer<QObject>> m_gefunden;
};
