#pragma once

#include "shell/IEinstellungsSpeicher.h"

#include <QHash>
#include <QList>
#include <QStringList>

// The settings store held in memory, keys and values in the order they were first
// created. Tests use it as it is; the .reg file backend keeps its content in it.
class TSpeicherImSpeicher : public IEinstellungsSpeicher
{
public:
    bool schluesselExistiert(const QString& schluessel) const override;
    void schluesselAnlegen(const QString& schluessel) override;
    std::optional<TRegWert> wert(const QString& schluessel, const QString& name) const override;
    void setWert(const QString& schluessel, const QString& name, const TRegWert& wert) override;
    void speichern() override {}

    // Removes a value; false when it did not exist.
    bool loeschen(const QString& schluessel, const QString& name);
    // Removes a key with every key below it.
    void schluesselLoeschen(const QString& schluessel);
    void leeren();

    // The keys as first written, in order, and the names of a key's values in order.
    QStringList schluesselListe() const;
    QStringList namen(const QString& schluessel) const;

    // A key path as the store compares it: no separators at the end, case folded.
    static QString vergleichsform(const QString& pfad);

private:
    struct Eintrag
    {
        QString name;
        TRegWert wert;
    };
    struct Schluessel
    {
        QString pfad;
        QList<Eintrag> werte;
        QHash<QString, qsizetype> index; // case-folded name -> position in werte
    };

    const Schluessel* finde(const QString& schluessel) const;
    Schluessel& anlegen(const QString& schluessel);
    void indexNeu();

    QList<Schluessel> m_schluessel;
    QHash<QString, qsizetype> m_index; // vergleichsform -> position in m_schluessel
};
