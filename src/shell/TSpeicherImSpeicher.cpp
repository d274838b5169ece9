/*
 * Keeps keys in a list in creation order, with a hash from each key's comparison form to its list
 * position; each key keeps its values the same way, indexed by case-folded name. Lookups go
 * through the hashes, while removals shift positions and therefore rebuild the affected index. Key
 * paths and value names match regardless of case, and key paths also ignore trailing separators.
 */
#include "shell/TSpeicherImSpeicher.h"

QString TSpeicherImSpeicher::vergleichsform(const QString& pfad)
{
    // "HKEY_CURRENT_USER\Software\" and "hkey_current_user\software" share one form and so name
    // one key.
    QString form = pfad.toCaseFolded();
    while (form.endsWith(u'\\'))
        form.chop(1);
    return form;
}

const TSpeicherImSpeicher::Schluessel* TSpeicherImSpeicher::finde(const QString& schluessel) const
{
    const auto it = m_index.constFind(vergleichsform(schluessel));
    return it == m_index.cend() ? nullptr : &m_schluessel.at(*it);
}

TSpeicherImSpeicher::Schluessel& TSpeicherImSpeicher::anlegen(const QString& schluessel)
{
    const QString form = vergleichsform(schluessel);
    const auto it = m_index.constFind(form);
    if (it != m_index.cend())
        return m_schluessel[*it];
    // The first spelling of a key is kept for listing and writing; only its trailing separators
    // are removed.
    QString pfad = schluessel;
    while (pfad.endsWith(u'\\'))
        pfad.chop(1);
    // The size before the append is the index the new key will have.
    m_index.insert(form, m_schluessel.size());
    m_schluessel.append(Schluessel{pfad, {}, {}});
    return m_schluessel.last();
}

bool TSpeicherImSpeicher::schluesselExistiert(const QString& schluessel) const
{
    const QString form = vergleichsform(schluessel);
    // An empty path, or one made only of separators, never exists.
    if (form.isEmpty())
        return false;
    if (m_index.contains(form))
        return true;
    // A key below it implies the key itself, as in the registry.
    const QString darunter = form + u'\\';
    // Linear scan over all keys: a stored "a\b" makes "a" exist without an entry of its own.
    for (auto it = m_index.cbegin(); it != m_index.cend(); ++it)
        if (it.key().startsWith(darunter))
            return true;
    return false;
}

void TSpeicherImSpeicher::schluesselAnlegen(const QString& schluessel)
{
    anlegen(schluessel);
}

std::optional<TRegWert> TSpeicherImSpeicher::wert(const QString& schluessel, const QString& name) const
{
    const Schluessel* s = finde(schluessel);
    if (!s)
        return std::nullopt;
    // Value names are case folded but keep any trailing characters as they are.
    const auto it = s->index.constFind(name.toCaseFolded());
    if (it == s->index.cend())
        return std::nullopt;
    return s->werte.at(*it).wert;
}

void TSpeicherImSpeicher::setWert(const QString& schluessel, const QString& name, const TRegWert& wert)
{
    Schluessel& s = anlegen(schluessel);
    const QString form = name.toCaseFolded();
    const auto it = s.index.constFind(form);
    // Overwriting keeps the value's first spelling and its place in the order.
    if (it != s.index.cend()) {
        s.werte[*it].wert = wert;
        return;
    }
    s.index.insert(form, s.werte.size());
    s.werte.append(Eintrag{name, wert});
}

bool TSpeicherImSpeicher::loeschen(const QString& schluessel, const QString& name)
{
    const auto si = m_index.constFind(vergleichsform(schluessel));
    if (si == m_index.cend())
        return false;
    Schluessel& s = m_schluessel[*si];
    const auto it = s.index.constFind(name.toCaseFolded());
    if (it == s.index.cend())
        return false;
    // removeAt shifts every later position down by one, so the name index is rebuilt from werte.
    s.werte.removeAt(*it);
    s.index.clear();
    for (qsizetype i = 0; i < s.werte.size(); ++i)
        s.index.insert(s.werte.at(i).name.toCaseFolded(), i);
    return true;
}

void TSpeicherImSpeicher::schluesselLoeschen(const QString& schluessel)
{
    const QString form = vergleichsform(schluessel);
    const QString darunter = form + u'\\';
    const qsizetype vorher = m_schluessel.size();
    // Matches the key itself and every key below it; "a\bc" is not below "a\b", because the
    // separator is part of the prefix.
    m_schluessel.removeIf([&](const Schluessel& s) {
        const QString f = vergleichsform(s.pfad);
        return f == form || f.startsWith(darunter);
    });
    // Removal shifts positions, so the key index is rebuilt, but only when something was removed.
    if (m_schluessel.size() != vorher)
        indexNeu();
}

void TSpeicherImSpeicher::leeren()
{
    m_schluessel.clear();
    m_index.clear();
}

void TSpeicherImSpeicher::indexNeu()
{
    m_index.clear();
    for (qsizetype i = 0; i < m_schluessel.size(); ++i)
        m_index.insert(vergleichsform(m_schluessel.at(i).pfad), i);
}

QStringList TSpeicherImSpeicher::schluesselListe() const
{
    QStringList liste;
    liste.reserve(m_schluessel.size());
    for (const Schluessel& s : m_schluessel)
        liste.append(s.pfad);
    return liste;
}

// An unknown key gives an empty list.
QStringList TSpeicherImSpeicher::namen(const QString& schluessel) const
{
    QStringList liste;
    if (const Schluessel* s = finde(schluessel))
        for (const Eintrag& e : s->werte)
            liste.append(e.name);
    return liste;
}
