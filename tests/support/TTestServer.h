#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

// What a test server received.
struct TServerAnfrage
{
    QByteArray methode;
    QByteArray pfad;                    // path with query, as sent
    QHash<QByteArray, QByteArray> kopf; // header names in lower case
};

// What it answers.
struct TServerAntwort
{
    TServerAntwort() = default;
    TServerAntwort(int s, QByteArray g, QByteArray i, QList<std::pair<QByteArray, QByteArray>> k = {})
        : status(s), grund(std::move(g)), inhalt(std::move(i)), kopf(std::move(k))
    {}

    int status = 200;
    QByteArray grund = "OK";
    QByteArray inhalt;
    QList<std::pair<QByteArray, QByteArray>> kopf;
    bool laengeAngeben = true; // false: no Content-Length, the closed connection ends the body
    int tropfenMs = 0;         // > 0: after the header, one byte of the body every tropfenMs ms
    bool endlos = false;       // a body without end, until the client hangs up (no Content-Length)
};

// A self-signed certificate for 127.0.0.1, made with openssl for the running test.
struct TTestZertifikat
{
    QSslCertificate zertifikat;
    QSslKey schluessel;
    static const TTestZertifikat& einmal(); // made once per test process
};

// A real HTTP/1.1 server on 127.0.0.1 (plain, or TLS with the test certificate) that
// runs in the test's own thread: the client's event loop serves it.
class TTestServer : public QObject
{
    Q_OBJECT

public:
    explicit TTestServer(bool tls = false);
    ~TTestServer() override;

    quint16 port() const;
    // "http://127.0.0.1:port" or "https://127.0.0.1:port"; hosts as the program stores them: "127.0.0.1:port".
    QString basis() const;
    QString host() const;

    std::function<TServerAntwort(const TServerAnfrage&)> beantworter = [](const TServerAnfrage&) {
        return TServerAntwort{};
    };
    QList<TServerAnfrage> anfragen;

private:
    void bedienen(QTcpSocket* socket);

    bool m_tls;
    std::unique_ptr<QTcpServer> m_server;
};
