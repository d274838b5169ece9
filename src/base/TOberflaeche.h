#pragma once

#include "base/TFarbe.h"
#include <QHash>
#include <QObject>
#include <QString>

// State of named controls that operations set and the windows show: label and button
// captions, visibility, enabled state, font colour, and the page in front. Controls are
// addressed by their object names, as the windows name their widgets.
class TOberflaeche : public QObject
{
    Q_OBJECT

public:
    QString text(const QString& name) const { return m_texte.value(name); }
    void setText(const QString& name, const QString& text);
    bool hatText(const QString& name) const { return m_texte.contains(name); }

    bool sichtbar(const QString& name, bool vorgabe = true) const { return m_sichtbar.value(name, vorgabe); }
    void setSichtbar(const QString& name, bool sichtbar);

    bool aktiv(const QString& name) const { return m_aktiv.value(name, true); }
    void setAktiv(const QString& name, bool aktiv);

    // Font colour of a label; invalid when the control keeps its own.
    TFarbe schriftFarbe(const QString& name) const { return m_farben.value(name, 0); }
    void setSchriftFarbe(const QString& name, TFarbe farbe);

    const QString& seite() const { return m_seite; }
    void zeigeSeite(const QString& name);

    const QHash<QString, QString>& texte() const { return m_texte; }

Q_SIGNALS:
    void textGeaendert(const QString& name);
    void zustandGeaendert(const QString& name);
    void seiteGeaendert(const QString& name);

private:
    QHash<QString, QString> m_texte;
    QHash<QString, bool> m_sichtbar;
    QHash<QString, bool> m_aktiv;
    QHash<QString, TFarbe> m_farben;
    QString m_seite;
};
