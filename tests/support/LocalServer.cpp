/*
 * Runs the Node server as a child process on loopback ports and sends requests to its admin port;
 * it can also hold a port that refuses connections. LocalServer picks the ports, passes them as
 * arguments and accepts the launch only when the child's READY line reports the same ones. The
 * ports outlive a stop, so a restarted server comes back where its clients expect it. Waiting is
 * done in the calling thread.
 */
#include "tests/support/LocalServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

QString sourceFolder()
{
    // The environment variable wins over the path compiled in; unset and empty count the same.
    const QString fromEnv = qEnvironmentVariable("LUMORA_SOURCE_DIR");
    return fromEnv.isEmpty() ? QStringLiteral(LUMORA_SOURCE_DIR) : fromEnv;
}

} // namespace

ClosedPort::ClosedPort()
{
    // Bound but not listening, the socket makes connections to its port fail while keeping others
    // from taking it. Close-on-exec keeps child processes from inheriting it and holding the port
    // beyond the destructor.
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The address asks for port 0, so the kernel chooses one and getsockname reads back which.
    if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
        ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        qFatal("no loopback port to hold closed");
    m_port = ntohs(address.sin_port);
}

ClosedPort::~ClosedPort()
{
    ::close(m_socket);
}

// The timeout counts once for the process to start and again for its READY line, so a call can
// take about twice as long. After a timeout on READY the child still runs until the next start()
// or stop().
bool NodeProcess::start(const QString &script, const QStringList &args, int timeoutMs)
{
    stop();
    m_fields.clear();
    m_words.clear();
    m_process.setProgram(QStringLiteral("node"));
    m_process.setArguments(QStringList{sourceFolder() + QLatin1Char('/') + script} + args);
    // Errors go straight to the test's own output, which leaves standard output for the READY
    // line.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    if (!m_process.waitForStarted(timeoutMs))
        return false;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        while (m_process.canReadLine()) {
            const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
            if (!line.startsWith(QLatin1String("READY")))
                continue;
            // "READY chat=20001 api=20002" gives two words and the fields chat and api; a word
            // without a key before "=" stays in the words only.
            m_words = line.mid(5).split(u' ', Qt::SkipEmptyParts);
            for (const QString &word : std::as_const(m_words)) {
                const qsizetype eq = word.indexOf(u'=');
                if (eq > 0)
                    m_fields.insert(word.left(eq), word.mid(eq + 1));
            }
            return true;
        }
        // Checked after the buffered lines, so a last line from a child that has ended is still
        // read.
        if (m_process.state() == QProcess::NotRunning)
            return false;
        m_process.waitForReadyRead(100);
    }
    return false;
}

void NodeProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // Events keep flowing meanwhile, so clients in this process can answer the server's goodbye.
    QElapsedTimer timer;
    timer.start();
    while (!m_process.waitForFinished(10) && timer.elapsed() < 5000)
        QCoreApplication::processEvents();
    // About five seconds of grace are over; a child left running would keep its ports.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

LocalServer::LocalServer() = default;

namespace {
// Server ports come from below the kernel's range of ports for outgoing connections, so no
// client elsewhere on the machine holds one when a stopped server comes back on it.
constexpr int kFirstServerPort = 20000;
// The bound is exclusive, so ports run from 20000 to 31999.
constexpr int kServerPorts = 12000;

// Returns 0 when no port is found. A failed bind leaves the socket unbound, so one socket serves
// all the tries; closing it frees the port again for the server.
int freeServerPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    int found = 0;
    for (int attempt = 0; attempt < 50 && !found; ++attempt) {
        const int port = kFirstServerPort + int(QRandomGenerator::global()->bounded(kServerPorts));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(quint16(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0)
            found = port;
    }
    ::close(fd);
    return found;
}
} // namespace

bool LocalServer::start(const QStringList &extraArgs)
{
    // Port 0 means no start has succeeded yet. A first start draws new ports on each attempt; a
    // later one keeps its ports and pauses between attempts, as the old ones may still be in use.
    const bool firstStart = m_chat == 0;
    // Another test may take a free port between the check and the server's listen: try anew.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (firstStart) {
            m_chat = freeServerPort();
            m_api = freeServerPort();
            m_admin = freeServerPort();
        }
        if (launch(extraArgs))
            return true;
        if (!firstStart)
            QThread::msleep(200);
    }
    if (firstStart)
        m_chat = m_api = m_admin = 0;
    return false;
}

bool LocalServer::launch(const QStringList &extraArgs)
{
    const auto port = [](int p) { return QString::number(p); };
    QStringList args{QStringLiteral("--chat-port"), port(m_chat), QStringLiteral("--api-port"), port(m_api),
                     QStringLiteral("--admin-port"), port(m_admin), QStringLiteral("--certs"),
                     sourceFolder() + QStringLiteral("/certs"), QStringLiteral("--store"), m_store.path(),
                     // No banner panel over the talk unless a test sets banners.
                     QStringLiteral("--banners"),
                     sourceFolder() + QStringLiteral("/server/testing/no-banners.json")};
    if (!m_node.start(QStringLiteral("server/src/main.js"), args + extraArgs))
        return false;
    // A missing or unreadable field becomes 0 and does not match a chosen port.
    const auto fields = m_node.readyFields();
    return fields.value(QStringLiteral("chat")).toInt() == m_chat &&
           fields.value(QStringLiteral("api")).toInt() == m_api &&
           fields.value(QStringLiteral("admin")).toInt() == m_admin;
}

QUrl LocalServer::chatUrl() const
{
    return QUrl(QStringLiteral("wss://127.0.0.1:%1").arg(m_chat));
}

QString LocalServer::serverRoot() const
{
    return QStringLiteral("https://127.0.0.1:%1/").arg(m_api);
}

// The path follows the port directly, so it must begin with a slash. An answer that is empty or
// not JSON comes back as a null document.
QJsonDocument LocalServer::admin(const QByteArray &method, const QString &path, const QJsonObject &body)
{
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_admin).arg(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QByteArray data =
        body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact);
    // A server that never answers fails the request, not the whole run.
    request.setTransferTimeout(5000);
    QNetworkReply *reply = network.sendCustomRequest(request, method, data);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Other events of this thread are handled during the wait, so a test's own slots may run
    // before admin() returns.
    loop.exec();
    const QJsonDocument answer = QJsonDocument::fromJson(reply->readAll());
    reply->deleteLater();
    return answer;
}
