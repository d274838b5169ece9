#pragma once

#include "base/TZiehung.h"
#include "platform/IHttp.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

struct TFormFelder;
class THistorienQuelle;
class TMeldungen;
class TOberflaeche;
class TOptionen;
class TScheinpruefung;
class TSpielregeln;
class TSprachen;
class TStatusLeiste;
class TZiehungsDatei;
struct TPorts;

// The internet update of the history: asks the draw service for one draw day at a time,
// from the day after the last stored draw up to today, and appends every draw it returns.
class TAktualisierung
{
public:
    TAktualisierung(TFormFelder& felder, THistorienQuelle& quelle, TOptionen& optionen, TOberflaeche& oberflaeche,
                    TStatusLeiste& status, const TMeldungen& meldungen, const TSpielregeln& regeln,
                    TScheinpruefung& pruefung, const TSprachen& sprachen, const TPorts& ports)
        : m_felder(felder), m_quelle(quelle), m_optionen(optionen), m_oberflaeche(oberflaeche), m_status(status),
          m_meldungen(meldungen), m_regeln(regeln), m_pruefung(pruefung), m_sprachen(sprachen), m_ports(ports)
    {}

    // The update. Holds the history file for itself while it runs (other commands that
    // reach the history are refused), then selects the newest draw and checks the sheet.
    // With no host of the draw service set it only says so in the status bar.
    // Throws TFehler on a file failure or a proxy port that is no port number.
    void TippWerkClick();
    void Aktualisieren1Click() { TippWerkClick(); }
    // The stop button: the update ends after the current request.
    void SpeedButton8Click();

    // The next request date after `tag`: a week on before 6 May 2011, from then on
    // Tuesday to Friday and Friday (or any other day) to the following Tuesday.
    static QDate naechsterTag(const QDate& tag);

    // The reply's lines: line breaks CR, LF or CR LF; a trailing break adds no line.
    static QStringList antwortZeilen(const QString& text);
    // The draws of a reply's lines, all stored under `datum`: eight comma-separated fields,
    // field 0 ignored, blanks and control characters around a field removed, numbers 1-50,
    // stars 1..sternMax. Nothing when any line fails, so a reply is stored whole or not at all.
    static std::optional<QVector<TZiehung>> antwortLesen(const QStringList& zeilen, double datum, int sternMax);

    // A request through the proxy of the internet options page (ProxyHostEdit, ProxyPortEdit;
    // an empty host: none). Throws TFehler when the port is no port number.
    static THttpAnfrage anfrageUeberProxy(const TOptionen& optionen, const TMeldungen& meldungen);

    static QString primaerAdresse(const QString& host, const QDate& datum);
    // The largest reply of a draw day taken: a line or two of numbers, with room to spare.
    static constexpr qint64 MaxAntwort = 8 * 1024;
    static QString ersatzAdresse(const QString& host, const QDate& datum);

private:
    void einlesen(const TZiehungsDatei& datei);
    // Stores the reply's draws under `tag`; false when the reply cannot be read.
    bool speichern(const TZiehungsDatei& datei, const QString& text, double tag);
    // Steps the request date and shows it in DateTimePicker1; false when the picker refuses it.
    bool schritt(double& tag);
    bool hostGesetzt() const;
    // Throws TFehler when the records read are damaged: the update writes nothing then.
    void unbeschaedigt(const QVector<TZiehung>& saetze);

    TFormFelder& m_felder;
    THistorienQuelle& m_quelle;
    TOptionen& m_optionen;
    TOberflaeche& m_oberflaeche;
    TStatusLeiste& m_status;
    const TMeldungen& m_meldungen;
    const TSpielregeln& m_regeln;
    TScheinpruefung& m_pruefung;
    const TSprachen& m_sprachen;
    const TPorts& m_ports;
};
