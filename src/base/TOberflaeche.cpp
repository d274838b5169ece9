#include "base/TOberflaeche.h"

void TOberflaeche::setText(const QString& name, const QString& text)
{
    auto it = m_texte.find(name);
    if (it != m_texte.end() && *it == text)
        return;
    m_texte.insert(name, text);
    Q_EMIT textGeaendert(name);
}

void TOberflaeche::setSichtbar(const QString& name, bool sichtbar)
{
    if (m_sichtbar.contains(name) && m_sichtbar.value(name) == sichtbar)
        return;
    m_sichtbar.insert(name, sichtbar);
    Q_EMIT zustandGeaendert(name);
}

void TOberflaeche::setAktiv(const QString& name, bool aktiv)
{
    if (m_aktiv.contains(name) && m_aktiv.value(name) == aktiv)
        return;
    m_aktiv.insert(name, aktiv);
    Q_EMIT zustandGeaendert(name);
}

void TOberflaeche::setSchriftFarbe(const QString& name, TFarbe farbe)
{
    if (m_farben.value(name, 0) == farbe && m_farben.contains(name))
        return;
    m_farben.insert(name, farbe);
    Q_EMIT zustandGeaendert(name);
}

void TOberflaeche::zeigeSeite(const QString& name)
{
    m_seite = name;
    Q_EMIT seiteGeaendert(name);
}
