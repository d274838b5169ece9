#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// One HTTP GET as the services use it.
struct THttpAnfrage
{
    QString adresse;
    QString proxyHost; // empty: no proxy
    quint16 proxyPort = 0;
    qint64 maxGroesse = 0; // largest body taken, in bytes; 0: no limit
    int frist = 0;         // deadline of the whole request in ms; 0: the client's own (5 s)
};

// Why a request failed where the status line alone would not say it.
enum class THttpUrsache {
    Keine,           // none, or an error status, or a failure Qt's own text describes
    Zeitlimit,       // no complete reply within the client's deadline
    ZuGross,         // the body grew past maxGroesse
    Umleitungen,     // more redirects than the client follows
    UmleitungSchema, // a redirect to a scheme that is not followed (`detail`: the target)
    Zertifikat,      // the server's certificate was refused (`detail`: why)
    Abgebrochen      // ended by abbrechen()
};

struct THttpAntwort
{
    bool fehler = true;   // no connection, time-out, status 400 or higher, or a body too large
    bool zuGross = false; // the body grew past maxGroesse: the transfer was ended, nothing kept
    int status = 0;       // 0 when no response arrived
    QString statusZeile;  // "HTTP/1.1 200 OK", or the error text when none arrived
    QString fehlerText;
    QByteArray inhalt;
    QDateTime letzteAenderung; // Last-Modified, invalid when absent
    THttpUrsache ursache = THttpUrsache::Keine;
    QString detail;
    qint64 grenze = 0; // the limit that ended it: the deadline in ms, or maxGroesse in bytes
};

// HTTP through the platform: proxy, a 5 s deadline for the whole request unless the request
// sets its own, at most 15 redirects, the program's User-Agent and Accept headers, cookies,
// verified TLS 1.2 or later.
class IHttp
{
public:
    virtual ~IHttp() = default;
    virtual THttpAntwort holen(const THttpAnfrage& anfrage) = 0;
    // Ends the running request at once (the stop button); it fails with Abgebrochen.
    virtual void abbrechen() {}
};
