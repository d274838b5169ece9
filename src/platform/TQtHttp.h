#pragma once

#include "platform/IHttp.h"

#include <QList>
#include <QPointer>
#include <QSslCertificate>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// HTTP GET through Qt Network: proxy per request, a deadline for the whole request (a server
// that trickles is cut off as one that is silent), at most 15 redirects (never from https down
// to http, never to another scheme), cookies kept for the session, User-Agent "Tippwerk",
// TLS 1.2 or later with the server's certificate verified, and a body larger than the
// request's limit ended as soon as it is announced or arrives.
// Window events, user input included, run while a request waits, so the stop button is seen.
class TQtHttp : public IHttp
{
public:
    // Extra certificate authorities to trust besides the system's (tests use their own);
    // `zeitlimit`: the deadline of every request in ms (tests shorten it).
    explicit TQtHttp(const QList<QSslCertificate>& zusaetzlicheZertifikate = {}, int zeitlimit = Zeitlimit);
    ~TQtHttp() override;

    THttpAntwort holen(const THttpAnfrage& anfrage) override;
    void abbrechen() override;

    static constexpr int Zeitlimit = 5000;
    static constexpr int MaxUmleitungen = 15;

private:
    std::unique_ptr<QNetworkAccessManager> m_netz;
    QList<QSslCertificate> m_zertifikate;
    int m_zeitlimit;
    QPointer<QNetworkReply> m_laufend;
};
