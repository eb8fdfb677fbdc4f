#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// A loopback port this process holds bound and never listens on: a connection to it is refused
// at once, and no other program (a local server someone runs, another test) can take it while
// the object lives.
class ClosedPort
{
public:
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort &) = delete;
    ClosedPort &operator=(const ClosedPort &) = delete;

    int port() const { return m_port; }

private:
    int m_socket = -1;
    int m_port = 0;
};

// A Node script run for a test: started, awaited until it prints its "READY ..." line, and
// stopped (SIGTERM, then kill) when the object goes.
class NodeProcess
{
public:
    NodeProcess() = default;
    NodeProcess(const NodeProcess &) = delete;
    NodeProcess &operator=(const NodeProcess &) = delete;
    ~NodeProcess() { stop(); }

    // script relative to the source folder. False when it does not get ready in time.
    bool start(const QString &script, const QStringList &args, int timeoutMs = 15000);
    void stop();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

    // The words of the READY line after "READY": "name=value" ones by name, all by position.
    QHash<QString, QString> readyFields() const { return m_fields; }
    QStringList readyWords() const { return m_words; }

private:
    QProcess m_process;
    QHash<QString, QString> m_fields;
    QStringList m_words;
};

// The operator server (server/src/main.js) on free ports with a store of its own, and a client
// of its admin API.
class LocalServer
{
public:
    LocalServer();

    // extraArgs: for example {"--ping-interval", "300"}. Keeps the ports of an earlier start, so a
    // restart comes back where clients look for it.
    bool start(const QStringList &extraArgs = {});
    void stop() { m_node.stop(); }
    bool isRunning() const { return m_node.isRunning(); }

    int chatPort() const { return m_chat; }
    int apiPort() const { return m_api; }
    int adminPort() const { return m_admin; }
    // wss://127.0.0.1:<chat>
    QUrl chatUrl() const;
    // https://127.0.0.1:<api>/
    QString serverRoot() const;

    // One admin request; the answer's JSON (null when the request failed).
    QJsonDocument admin(const QByteArray &method, const QString &path, const QJsonObject &body = {});

private:
    QTemporaryDir m_store;
    NodeProcess m_node;
    bool launch(const QStringList &extraArgs);

    int m_chat = 0;
    int m_api = 0;
    int m_admin = 0;
};
