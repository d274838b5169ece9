#pragma once

#include "shell/IEinstellungsSpeicher.h"

#include <QByteArray>
#include <QString>

#include <optional>

// One key of the settings store, read and written by kind as the registry wrapper does:
// a missing value reads as nothing; a value of another kind throws TFehler, so a guarded
// block of reads stops there.
class TSchluessel
{
public:
    TSchluessel(IEinstellungsSpeicher& speicher, QString pfad) : m_speicher(speicher), m_pfad(std::move(pfad)) {}

    const QString& pfad() const { return m_pfad; }
    // Creates the key when missing.
    void oeffnen() { m_speicher.schluesselAnlegen(m_pfad); }
    bool existiert(const QString& name) const { return m_speicher.wert(m_pfad, name).has_value(); }

    // A 32-bit number.
    std::optional<int> leseInteger(const QString& name) const;
    // The same 32-bit number; any value other than 0 is true.
    std::optional<bool> leseBool(const QString& name) const;
    // A text value (plain or expandable, not expanded).
    std::optional<QString> leseString(const QString& name) const;
    // A date: 8 binary bytes holding the day count as a double.
    std::optional<double> leseDatum(const QString& name) const;
    // Binary data of at most maxGroesse bytes.
    std::optional<QByteArray> leseBinaer(const QString& name, qsizetype maxGroesse) const;

    void schreibeInteger(const QString& name, int wert);
    void schreibeBool(const QString& name, bool wert) { schreibeInteger(name, wert ? 1 : 0); }
    void schreibeString(const QString& name, const QString& wert);
    void schreibeDatum(const QString& name, double tage);
    void schreibeBinaer(const QString& name, const QByteArray& daten);

private:
    [[noreturn]] void falscheArt(const QString& name) const;

    IEinstellungsSpeicher& m_speicher;
    QString m_pfad;
};
