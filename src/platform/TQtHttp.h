#pragma once

#include "platform/IHttp.h"

#include <QList>
#include <QSslCertificate>

#include <memory>

class QNetworkAccessManager;

// HTTP GET through Qt Network: proxy per request, 5 s without progress ends a request,
// at most 15 redirects (never from https down to http), cookies kept for the session,
// User-Agent "Tippwerk", TLS 1.2 or later with the server's certificate verified, and a body
// larger than the request's limit ended as soon as it is announced or arrives.
// The window stays painted while a request runs, but user input waits until it ends.
class TQtHttp : public IHttp
{
public:
    // Extra certificate authorities to trust besides the system's (tests use their own).
    explicit TQtHttp(const QList<QSslCertificate>& zusaetzlicheZertifikate = {});
    ~TQtHttp() override;

    THttpAntwort holen(const THttpAnfrage& anfrage) override;

    static constexpr int Zeitlimit = 5000;
    static constexpr int MaxUmleitungen = 15;

private:
    std::unique_ptr<QNetworkAccessManager> m_netz;
    QList<QSslCertificate> m_zertifikate;
};
