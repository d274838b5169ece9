#include "platform/TQtHttp.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QUrl>

using namespace Qt::StringLiterals;

TQtHttp::TQtHttp(const QList<QSslCertificate>& zusaetzlicheZertifikate)
    : m_netz(std::make_unique<QNetworkAccessManager>()), m_zertifikate(zusaetzlicheZertifikate)
{
    m_netz->setCookieJar(new QNetworkCookieJar(m_netz.get()));
    m_netz->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    m_netz->setTransferTimeout(Zeitlimit);
}

TQtHttp::~TQtHttp() = default;

THttpAntwort TQtHttp::holen(const THttpAnfrage& anfrage)
{
    THttpAntwort antwort;
    const QUrl adresse(anfrage.adresse, QUrl::StrictMode);
    const QString schema = adresse.scheme().toLower();
    if (!adresse.isValid() || (schema != u"http"_s && schema != u"https"_s) || adresse.host().isEmpty()) {
        antwort.fehlerText = u"Invalid address: "_s + anfrage.adresse;
        antwort.statusZeile = antwort.fehlerText;
        return antwort;
    }

    if (anfrage.proxyHost.isEmpty())
        m_netz->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    else
        m_netz->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, anfrage.proxyHost, anfrage.proxyPort));

    QNetworkRequest req(adresse);
    req.setHeader(QNetworkRequest::UserAgentHeader, u"Tippwerk"_s);
    req.setRawHeader("Accept", "text/html, */*");
    req.setMaximumRedirectsAllowed(MaxUmleitungen);
    req.setTransferTimeout(Zeitlimit);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!m_zertifikate.isEmpty())
        tls.addCaCertificates(m_zertifikate);
    req.setSslConfiguration(tls);

    QNetworkReply* reply = m_netz->get(req);
    // A body past the limit ends the transfer at once, whether the server announced its size or not.
    bool zuGross = false;
    if (anfrage.maxGroesse > 0) {
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                         [reply, &zuGross, max = anfrage.maxGroesse](qint64 empfangen, qint64 gesamt) {
                             if (!zuGross && (empfangen > max || gesamt > max)) {
                                 zuGross = true;
                                 reply->abort();
                             }
                         });
    }
    if (!reply->isFinished()) {
        QEventLoop warten;
        QObject::connect(reply, &QNetworkReply::finished, &warten, &QEventLoop::quit);
        // Network events run, user input waits: nothing else starts while this request runs.
        warten.exec(QEventLoop::ExcludeUserInputEvents);
    }

    antwort.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString grund = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    antwort.fehler = reply->error() != QNetworkReply::NoError || antwort.status >= 400;
    antwort.fehlerText = reply->error() != QNetworkReply::NoError ? reply->errorString() : QString();
    if (antwort.status > 0)
        antwort.statusZeile = u"HTTP/1.1 "_s + QString::number(antwort.status) + u' ' + grund;
    else
        antwort.statusZeile = antwort.fehlerText;
    antwort.letzteAenderung = reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
    if (zuGross) {
        antwort.fehler = true;
        antwort.zuGross = true;
        antwort.fehlerText = u"The reply is larger than %1 bytes"_s.arg(anfrage.maxGroesse);
        antwort.statusZeile = antwort.fehlerText;
    } else if (reply->isOpen()) {
        // An aborted reply (time-out) is closed; reading it would only warn.
        antwort.inhalt = reply->readAll();
    }
    delete reply;
    return antwort;
}
