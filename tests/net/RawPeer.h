#pragma once

// A TLS WebSocket server that plays Engine.IO frames by hand, for tests of what the chat client
// and the chat session do with frames a real server sends rarely or never.
#include "tests/net/NetTestSupport.h"

#include <QWebSocket>
#include <QWebSocketServer>

inline const QString kOpen = QStringLiteral(
    R"(0{"sid":"s1","upgrades":[],"pingInterval":300,"pingTimeout":200,"maxPayload":1000000})");

// One TLS WebSocket server; every accepted connection is kept with the frames it received.
class RawPeer : public QObject
{
public:
    struct Link
    {
        QWebSocket *socket;
        QStringList received;
        bool closed = false;
    };

    explicit RawPeer(const QSslConfiguration &tls = localServerTls())
        : m_server(QStringLiteral("raw"), QWebSocketServer::SecureMode)
    {
        m_server.setSslConfiguration(tls);
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QWebSocketServer::newConnection, this, [this] {
            while (QWebSocket *s = m_server.nextPendingConnection()) {
                const int index = links.size();
                links.append({s, {}, false});
                connect(s, &QWebSocket::textMessageReceived, this,
                        [this, index](const QString &m) { links[index].received.append(m); });
                connect(s, &QWebSocket::disconnected, this, [this, index] { links[index].closed = true; });
                if (autoOpen)
                    s->sendTextMessage(kOpen);
            }
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("wss://127.0.0.1:%1").arg(m_server.serverPort())); }
    Link &last() { return links.last(); }
    void send(const QString &frame) { last().socket->sendTextMessage(frame); }

    QList<Link> links;
    bool autoOpen = true;

private:
    QWebSocketServer m_server;
};
