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
};

// HTTP through the platform: proxy, 5 s time-outs, at most 15 redirects, the program's
// User-Agent and Accept headers, cookies, verified TLS 1.2 or later.
class IHttp
{
public:
    virtual ~IHttp() = default;
    virtual THttpAntwort holen(const THttpAnfrage& anfrage) = 0;
};
