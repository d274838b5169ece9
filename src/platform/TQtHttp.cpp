#include "platform/TQtHttp.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QSslError>
#include <QStringList>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* AbgebrochenMerkmal = "eurovekAbgebrochen";

} // namespace

TQtHttp::TQtHttp(const QList<QSslCertificate>& zusaetzlicheZertifikate, int zeitlimit)
    : m_netz(std::make_unique<QNetworkAccessManager>()), m_zertifikate(zusaetzlicheZertifikate), m_zeitlimit(zeitlimit)
{
    m_netz->setCookieJar(new QNetworkCookieJar(m_netz.get()));
    m_netz->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

TQtHttp::~TQtHttp() = default;

void TQtHttp::abbrechen()
{
    if (m_laufend) {
        m_laufend->setProperty(AbgebrochenMerkmal, true);
        m_laufend->abort();
    }
}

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
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!m_zertifikate.isEmpty())
        tls.addCaCertificates(m_zertifikate);
    req.setSslConfiguration(tls);

    QNetworkReply* reply = m_netz->get(req);
    // A request started while another waits (a click during an update) is the one stopped.
    const QPointer<QNetworkReply> aeusserer = m_laufend;
    m_laufend = reply;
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
    QStringList zertifikatsFehler;
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [&zertifikatsFehler](const QList<QSslError>& fehler) {
        for (const QSslError& f : fehler)
            zertifikatsFehler.append(f.errorString());
    });
    // The deadline holds for the whole request: Qt's transfer time-out restarts with every
    // byte, so a server sending one byte a second would hold the request for ever.
    bool abgelaufen = false;
    QTimer frist;
    frist.setSingleShot(true);
    QObject::connect(&frist, &QTimer::timeout, reply, [reply, &abgelaufen] {
        abgelaufen = true;
        reply->abort();
    });
    const int zeitlimit = anfrage.frist > 0 ? anfrage.frist : m_zeitlimit;
    if (zeitlimit > 0)
        frist.start(zeitlimit);
    if (!reply->isFinished()) {
        QEventLoop warten;
        QObject::connect(reply, &QNetworkReply::finished, &warten, &QEventLoop::quit);
        warten.exec();
    }
    frist.stop();
    m_laufend = aeusserer;

    antwort.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString grund = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const QNetworkReply::NetworkError fehler = reply->error();
    antwort.fehler = fehler != QNetworkReply::NoError || antwort.status >= 400;
    antwort.fehlerText = fehler != QNetworkReply::NoError ? reply->errorString() : QString();
    if (antwort.status > 0)
        antwort.statusZeile = u"HTTP/1.1 "_s + QString::number(antwort.status) + u' ' + grund;
    else
        antwort.statusZeile = antwort.fehlerText;
    antwort.letzteAenderung = reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
    const bool umleitung = antwort.status >= 300 && antwort.status < 400;
    if (zuGross) {
        antwort.fehler = true;
        antwort.zuGross = true;
        antwort.ursache = THttpUrsache::ZuGross;
        antwort.grenze = anfrage.maxGroesse;
        antwort.fehlerText = u"The reply is larger than %1 bytes"_s.arg(anfrage.maxGroesse);
        antwort.statusZeile = antwort.fehlerText;
    } else if (reply->property(AbgebrochenMerkmal).toBool()) {
        antwort.ursache = THttpUrsache::Abgebrochen;
    } else if (abgelaufen) {
        antwort.fehler = true;
        antwort.ursache = THttpUrsache::Zeitlimit;
        antwort.grenze = zeitlimit;
    } else if (fehler == QNetworkReply::TooManyRedirectsError) {
        antwort.ursache = THttpUrsache::Umleitungen;
    } else if (umleitung &&
               (fehler == QNetworkReply::ProtocolUnknownError || fehler == QNetworkReply::InsecureRedirectError)) {
        antwort.ursache = THttpUrsache::UmleitungSchema;
        antwort.detail = QString::fromUtf8(reply->rawHeader("Location"));
    } else if (fehler == QNetworkReply::SslHandshakeFailedError) {
        antwort.ursache = THttpUrsache::Zertifikat;
        zertifikatsFehler.removeDuplicates();
        antwort.detail = zertifikatsFehler.isEmpty() ? reply->errorString() : zertifikatsFehler.join(u"; "_s);
    }
    if (!zuGross && reply->isOpen()) {
        // An aborted reply (deadline, stop) is closed; reading it would only warn.
        antwort.inhalt = reply->readAll();
    }
    delete reply;
    return antwort;
}
