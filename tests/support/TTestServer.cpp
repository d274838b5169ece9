#include "support/TTestServer.h"

#include <QFile>
#include <QProcess>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

const TTestZertifikat& TTestZertifikat::einmal()
{
    static const TTestZertifikat z = [] {
        TTestZertifikat neu;
        QTemporaryDir ordner;
        const QString schluessel = ordner.filePath(u"key.pem"_s);
        const QString zert = ordner.filePath(u"cert.pem"_s);
        // EC P-256: made in milliseconds, unlike RSA.
        const int rc =
            QProcess::execute(u"openssl"_s, {u"req"_s, u"-x509"_s, u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s,
                                             u"ec_paramgen_curve:prime256v1"_s, u"-nodes"_s, u"-keyout"_s, schluessel,
                                             u"-out"_s, zert, u"-days"_s, u"2"_s, u"-subj"_s, u"/CN=127.0.0.1"_s,
                                             u"-addext"_s, u"subjectAltName=IP:127.0.0.1"_s});
        EXPECT_EQ(rc, 0) << "openssl could not make the test certificate";
        QFile k(schluessel), c(zert);
        if (k.open(QIODevice::ReadOnly) && c.open(QIODevice::ReadOnly)) {
            neu.schluessel = QSslKey(k.readAll(), QSsl::Ec);
            neu.zertifikat = QSslCertificate(c.readAll());
        }
        return neu;
    }();
    return z;
}

TTestServer::TTestServer(bool tls) : m_tls(tls)
{
    if (tls) {
        auto* server = new QSslServer;
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(TTestZertifikat::einmal().zertifikat);
        conf.setPrivateKey(TTestZertifikat::einmal().schluessel);
        conf.setPeerVerifyMode(QSslSocket::VerifyNone);
        server->setSslConfiguration(conf);
        m_server.reset(server);
    } else {
        m_server = std::make_unique<QTcpServer>();
    }
    EXPECT_TRUE(m_server->listen(QHostAddress::LocalHost, 0));
    // QSslServer hands out a connection only after the handshake; plain servers at once.
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket* socket = m_server->nextPendingConnection())
            bedienen(socket);
    });
}

TTestServer::~TTestServer() = default;

quint16 TTestServer::port() const
{
    return m_server->serverPort();
}

QString TTestServer::host() const
{
    return u"127.0.0.1:"_s + QString::number(port());
}

QString TTestServer::basis() const
{
    return (m_tls ? u"https://"_s : u"http://"_s) + host();
}

void TTestServer::bedienen(QTcpSocket* socket)
{
    auto puffer = std::make_shared<QByteArray>();
    auto lesen = [this, socket, puffer] {
        puffer->append(socket->readAll());
        const qsizetype ende = puffer->indexOf("\r\n\r\n");
        if (ende < 0)
            return;
        const QList<QByteArray> zeilen = puffer->left(ende).split('\n');
        TServerAnfrage anfrage;
        const QList<QByteArray> erste = zeilen.value(0).trimmed().split(' ');
        anfrage.methode = erste.value(0);
        anfrage.pfad = erste.value(1);
        for (qsizetype i = 1; i < zeilen.size(); ++i) {
            const qsizetype dp = zeilen[i].indexOf(':');
            if (dp > 0)
                anfrage.kopf.insert(zeilen[i].left(dp).trimmed().toLower(), zeilen[i].mid(dp + 1).trimmed());
        }
        anfragen.append(anfrage);
        const TServerAntwort antwort = beantworter(anfrage);
        QByteArray text = "HTTP/1.1 " + QByteArray::number(antwort.status) + ' ' + antwort.grund + "\r\n";
        for (const auto& [name, wert] : antwort.kopf)
            text += name + ": " + wert + "\r\n";
        if (antwort.laengeAngeben && !antwort.endlos)
            text += "Content-Length: " + QByteArray::number(antwort.inhalt.size()) + "\r\n";
        text += "Connection: close\r\n\r\n";
        puffer->clear();
        if (antwort.endlos) {
            socket->write(text);
            // Topped up by a timer, not on every written block: a TLS socket in the same thread
            // would otherwise keep the event loop to itself and starve the client.
            auto* uhr = new QTimer(socket);
            connect(uhr, &QTimer::timeout, socket, [socket] {
                qint64 offen = socket->bytesToWrite();
                if (auto* tls = qobject_cast<QSslSocket*>(socket))
                    offen += tls->encryptedBytesToWrite();
                if (socket->state() == QAbstractSocket::ConnectedState && offen < 64 * 1024)
                    socket->write(QByteArray(16 * 1024, 'x'));
            });
            uhr->start(5);
            return;
        }
        if (antwort.tropfenMs > 0) {
            socket->write(text);
            auto rest = std::make_shared<QByteArray>(antwort.inhalt);
            auto* uhr = new QTimer(socket);
            connect(uhr, &QTimer::timeout, socket, [socket, uhr, rest] {
                if (rest->isEmpty()) {
                    uhr->stop();
                    socket->disconnectFromHost();
                    return;
                }
                socket->write(rest->left(1));
                rest->remove(0, 1);
            });
            uhr->start(antwort.tropfenMs);
            return;
        }
        text += antwort.inhalt;
        socket->write(text);
        socket->disconnectFromHost();
    };
    connect(socket, &QTcpSocket::readyRead, this, lesen);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (socket->bytesAvailable() > 0)
        lesen();
}
