#pragma once

#include "base/TZiehung.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVector>

class TMeldungen;

// Why a record of the history file is damaged.
enum class TSchadenGrund {
    DatumKeineZahl, // not a finite number
    DatumVorErster, // before the first draw, 13 February 2004
    DatumNachHeute,
    ZahlAusserhalb,
    SternAusserhalb, // outside the star range of its date
    Reihenfolge      // earlier than a sound record before it
};

struct TSchadenEintrag
{
    int satz = 0; // record number in the file, from 1
    TSchadenGrund grund{};
    int sternMax = 0; // the star range of the record's date, for the text
};

// What the check of a history file found: the damaged records, and the history as the
// readers use it.
struct TSchaden
{
    int saetze = 0;                   // records in the file
    QList<TSchadenEintrag> eintraege; // one per damaged record, in file order
    // Every record with sound values, in date order: a record out of order is taken at the
    // place of its date, one with a damaged value is passed over.
    QVector<TZiehung> gesund;

    bool beschaedigt() const { return !eintraege.isEmpty(); }
};

// The check of the history's records, made once when the file is read: the file format
// and its reader stay as they are, and nothing of this is written back unless the player
// asks for a repair.
class TSchadensPruefung
{
public:
    static TSchaden pruefen(const QVector<TZiehung>& saetze, const QDate& heute);
    // What a repair writes: the sound records in date order, one per date (of records that
    // share a date the one written last).
    static QVector<TZiehung> repariert(const TSchaden& schaden);
    // "3 of 1980 records in ZahlenEU.dat are damaged: record 1: …; record 17: …." — the first
    // few named, the rest counted.
    static QString text(const TSchaden& schaden, const QString& datei, const TMeldungen& meldungen);
};
