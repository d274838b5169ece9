#pragma once

#include "base/TZiehung.h"
#include "history/TProzessSperre.h"
#include "history/TSchadensPruefung.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

#include <functional>

class TMeldungen;

// The history file: a flat sequence of 32-byte records in ascending date order.
// Every failure throws TFehler with the system's error text; nothing is swallowed.
class TZiehungsDatei
{
public:
    explicit TZiehungsDatei(QString pfad) : m_pfad(std::move(pfad)) {}

    const QString& pfad() const { return m_pfad; }
    bool existiert() const;

    // All whole records; a trailing fragment shorter than one record is ignored.
    QVector<TZiehung> lesen() const;
    // Creates the file empty when it is missing.
    void anlegen() const;
    // Appends and flushes; a crash leaves at most a trailing fragment.
    void anhaengen(const QVector<TZiehung>& neue) const;
    // The size of a trailing fragment shorter than one record (0: none).
    qint64 fragment() const;
    // The file can be opened for writing (it exists, and neither its mode nor the file
    // system forbids it).
    bool beschreibbar() const;
    // Cuts off a trailing fragment shorter than one record; returns its size (0: none).
    qint64 fragmentEntfernen() const;
    // Replaces the whole file atomically: the old one stays intact until the new one is complete.
    void neuSchreiben(const QVector<TZiehung>& alle) const;

    // Converts the legacy 16-byte file once when the history file is missing.
    // Returns true when a conversion took place.
    static bool altKonvertieren(const QString& neuPfad, const QString& altPfad);

    // Text of a file failure as the user sees it.
    static QString fehlerText(const QString& pfad, const QString& systemText);

private:
    QString m_pfad;
};

// The history held in memory, read again only when the file changed on disk; a read takes
// the lock that every process of the program shares (TProzessSperre).
// While an operation holds the file for itself (THistorienSperre), every other access
// through datei() and ziehungen() is refused with TFehler.
class THistorie
{
public:
    // `meldungen`: the catalogue for the texts of a busy history (default: the German one).
    explicit THistorie(QString pfad, const TMeldungen* meldungen = nullptr)
        : m_datei(std::move(pfad)), m_meldungen(meldungen)
    {}

    const TZiehungsDatei& datei() const;
    const QString& pfad() const { return m_datei.pfad(); }
    void setPfad(const QString& pfad);

    // The records of the file as every reader uses them: a damaged record passed over, one
    // out of date order taken at the place of its date (TSchadensPruefung, checked once per
    // read). Throws TFehler when the file cannot be read.
    const QVector<TZiehung>& ziehungen();
    // What the check of the file found; reads it when needed.
    const TSchaden& schaden();
    // The check of the last read, when the file has been read since it last changed.
    const TSchaden* bekannterSchaden() const { return m_gueltig ? &m_schaden : nullptr; }
    // Nothing is added to, changed in or deleted from a damaged history until it is repaired:
    // throws TFehler saying which records are damaged and how to repair them.
    void unbeschaedigtPruefen();
    // The refusal text of unbeschaedigtPruefen for a check made elsewhere.
    QString ablehnung(const TSchaden& schaden) const;
    // Forget what is held, after the program wrote the file itself.
    void verwerfen() { m_gueltig = false; }

    // Today, as the check of the dates takes it (the calendar's, unless a test sets one).
    QDate heute() const { return m_heute(); }
    void setHeute(std::function<QDate()> heute) { m_heute = std::move(heute); }

    bool gesperrt() const { return m_gesperrt; }

    const TMeldungen& meldungen() const;
    // How long a read or write waits for another process that holds the history, in ms.
    int wartezeit() const { return m_wartezeit; }
    void setWartezeit(int ms) { m_wartezeit = ms; }

private:
    friend class THistorienSperre;
    friend class THistorienSchnappschuss;
    void pruefen() const;

    TZiehungsDatei m_datei;
    const TMeldungen* m_meldungen = nullptr;
    int m_wartezeit = TProzessSperre::Wartezeit;
    bool m_gesperrt = false;
    QString m_sperrGrund;
    TSchaden m_schaden;
    std::function<QDate()> m_heute = [] { return QDate::currentDate(); };
    bool m_gueltig = false;
    int m_schnappschuesse = 0;
    qint64 m_groesse = -1;
    QDateTime m_geaendert;
};

// One operation's view of the history: while one lives, the records read are kept without
// asking the file system whether the file changed, so an operation that runs many statistics
// looks at the file once. What the program writes itself (verwerfen, a new path) is read anew.
class THistorienSchnappschuss
{
public:
    explicit THistorienSchnappschuss(THistorie& historie) : m_historie(historie) { ++m_historie.m_schnappschuesse; }
    ~THistorienSchnappschuss() { --m_historie.m_schnappschuesse; }
    THistorienSchnappschuss(const THistorienSchnappschuss&) = delete;
    THistorienSchnappschuss& operator=(const THistorienSchnappschuss&) = delete;

private:
    THistorie& m_historie;
};
