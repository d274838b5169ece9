/*
 * Typed reads and writes on one key path of an IEinstellungsSpeicher. Each read fetches the raw
 * value, returns nothing when it is absent, checks its kind and size, and throws through
 * falscheArt on a mismatch. Each write encodes its value and hands it to the store at once.
 */
#include "shell/TSchluessel.h"

#include "base/TFehler.h"

#include <QtEndian>

using namespace Qt::StringLiterals;

void TSchluessel::falscheArt(const QString& name) const
{
    throw TFehler(u"Invalid data type for '%1'"_s.arg(name));
}

std::optional<int> TSchluessel::leseInteger(const QString& name) const
{
    const std::optional<TRegWert> w = m_speicher.wert(m_pfad, name);
    if (!w)
        return std::nullopt;
    // Only exactly four bytes of REG_DWORD pass; any other kind or length throws.
    if (w->art != TRegWert::Zahl || w->daten.size() != 4)
        falscheArt(name);
    return w->alsZahl();
}

std::optional<bool> TSchluessel::leseBool(const QString& name) const
{
    const std::optional<int> zahl = leseInteger(name);
    // A missing value stays missing rather than turning into false.
    if (!zahl)
        return std::nullopt;
    return *zahl != 0;
}

std::optional<QString> TSchluessel::leseString(const QString& name) const
{
    const std::optional<TRegWert> w = m_speicher.wert(m_pfad, name);
    if (!w)
        return std::nullopt;
    // The wrapper asks for the size first and returns an empty text for empty data of
    // any kind; only data it actually reads must be a text.
    if (w->daten.isEmpty())
        return QString();
    // Only plain and expandable texts pass; a REG_MULTI_SZ or binary value with data throws.
    if (w->art != TRegWert::Text && w->art != TRegWert::TextExpand)
        falscheArt(name);
    return w->alsText();
}

std::optional<double> TSchluessel::leseDatum(const QString& name) const
{
    const std::optional<TRegWert> w = m_speicher.wert(m_pfad, name);
    if (!w)
        return std::nullopt;
    // Only exactly eight bytes of REG_BINARY pass, read as a little-endian double.
    if (w->art != TRegWert::Binaer || w->daten.size() != 8)
        falscheArt(name);
    return qFromLittleEndian<double>(w->daten.constData());
}

std::optional<QByteArray> TSchluessel::leseBinaer(const QString& name, qsizetype maxGroesse) const
{
    const std::optional<TRegWert> w = m_speicher.wert(m_pfad, name);
    if (!w)
        return std::nullopt;
    // Binary, or a kind the wrapper does not know; never a text or a number.
    const bool bekannt = w->art == TRegWert::Text || w->art == TRegWert::TextExpand || w->art == TRegWert::Zahl;
    // Data longer than maxGroesse also throws; REG_NONE, REG_MULTI_SZ and unknown kinds pass with
    // their raw bytes.
    if (bekannt || w->daten.size() > maxGroesse)
        falscheArt(name);
    return w->daten;
}

void TSchluessel::schreibeInteger(const QString& name, int wert)
{
    m_speicher.setWert(m_pfad, name, TRegWert::zahl(wert));
}

void TSchluessel::schreibeString(const QString& name, const QString& wert)
{
    m_speicher.setWert(m_pfad, name, TRegWert::text(wert));
}

void TSchluessel::schreibeDatum(const QString& name, double tage)
{
    // Mirrors leseDatum: the double's eight little-endian bytes, stored as REG_BINARY.
    QByteArray daten(8, '\0');
    qToLittleEndian(tage, daten.data());
    m_speicher.setWert(m_pfad, name, TRegWert::binaer(daten));
}

void TSchluessel::schreibeBinaer(const QString& name, const QByteArray& daten)
{
    m_speicher.setWert(m_pfad, name, TRegWert::binaer(daten));
}
