/*
 * Issues a token that names this installation and receives push messages on a local socket named
 * after it. registerDevice() loads or creates the token, opens the channel and reports both
 * through queued signals. From then on each new connection goes through accept(), its lines
 * through readFrom(), and each non-empty line through deliver(), which emits what parses. The
 * limits on connections, messages, size and time are kept per socket, with m_connections shared by
 * all of them. Answers to requests are queued, so they arrive after the calling method has
 * returned.
 */
#include "platform/devices/DesktopPushService.h"

#include "platform/DebugLog.h"
#include "platform/devices/PushMessage.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

namespace {

const QString kTokenFile = QStringLiteral("push-token");
// 16 random bytes make the 32 hex digits that isToken() asks for; the two have to change together.
constexpr int kTokenBytes = 16;

bool isToken(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("^[0-9a-f]{32}$"));
    return shape.match(text).hasMatch();
}

QString newToken()
{
    QByteArray bytes(kTokenBytes, Qt::Uninitialized);
    // Fills whole 32-bit words, 16 / 4 = 4 of them, so the byte count has to stay a multiple of
    // four.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), kTokenBytes / 4);
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

DesktopPushService::DesktopPushService(QString dataFolder, QString channelFolder, QObject *parent)
    : PushService(parent), m_dataFolder(std::move(dataFolder)), m_channelFolder(std::move(channelFolder))
{
    // Only the user who runs the app may connect to the socket. The option has to be set before
    // listen() to take effect.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.setMaxPendingConnections(kMaxConnections);
    connect(&m_server, &QLocalServer::newConnection, this, &DesktopPushService::accept);
}

DesktopPushService::~DesktopPushService()
{
    // The writers go while the counter they lower is still there; close() removes the socket
    // file, so no writer finds a channel nobody reads.
    qDeleteAll(m_server.findChildren<QLocalSocket *>());
    m_server.close();
}

QString DesktopPushService::defaultChannelFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
        .filePath(QStringLiteral("lumora-push"));
}

QString DesktopPushService::channelPath() const
{
    // A token "ab..." gives "ab....sock" in the channel folder. Without a token there is no path,
    // rather than a socket called just ".sock".
    return m_token.isEmpty() ? QString() : QDir(m_channelFolder).filePath(m_token + QStringLiteral(".sock"));
}

void DesktopPushService::checkReadiness()
{
    // The folder counts as ready only when it exists and could be limited to its owner; failing at
    // either step reports Missing.
    const bool folder =
        QDir().mkpath(m_channelFolder) &&
        QFile::setPermissions(m_channelFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const Readiness readiness = folder ? Readiness::Available : Readiness::Missing;
    QMetaObject::invokeMethod(
        this, [this, readiness] { emit readinessChecked(readiness); }, Qt::QueuedConnection);
}

void DesktopPushService::subscribeToTopic(const QString &topic)
{
    // A topic asked for twice is kept once, though each request is logged.
    if (!m_topics.contains(topic))
        m_topics.append(topic);
    qInfo("push: subscribed to topic %s", qPrintable(topic));
}

void DesktopPushService::requestAdvertisingId()
{
    QMetaObject::invokeMethod(
        this, [this] { emit advertisingIdLoaded(false, QString()); }, Qt::QueuedConnection);
}

QString DesktopPushService::loadOrIssueToken()
{
    const QString path = QDir(m_dataFolder).filePath(kTokenFile);
    QFile stored(path);
    if (stored.open(QIODevice::ReadOnly)) {
        // 64 bytes leave room for the 32 digits and a line end, and bound what a damaged file can
        // bring in. A longer content fails the shape test and leads to a new token.
        const QString token = QString::fromLatin1(stored.read(64)).trimmed();
        if (isToken(token))
            return token;
        qCWarning(lumoraLog, "push: the stored token is damaged; a new one is issued");
    }
    const QString token = newToken();
    QDir().mkpath(m_dataFolder);
    // The save file replaces the old one only on commit, so a write that breaks off leaves no half
    // token behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(token.toLatin1()) != token.size() || !file.commit()) {
        qCWarning(lumoraLog, "push: cannot keep the token in %s: %s", qPrintable(path),
                  qPrintable(file.errorString()));
        // A token that could not be kept is not used: the next run would issue a different one and
        // the channel would change its name. The empty result makes the registration fail, and a
        // later registerDevice() tries again.
        return QString();
    }
    return token;
}

bool DesktopPushService::openChannel()
{
    // Registering again keeps the open channel. Going on would remove the socket file that is in
    // use.
    if (m_server.isListening())
        return true;
    if (!QDir().mkpath(m_channelFolder))
        return false;
    const QString path = channelPath();
    // A socket file left by a run that ended without closing it would block listen().
    QLocalServer::removeServer(path);
    if (!m_server.listen(path)) {
        qCWarning(lumoraLog, "push: cannot open the channel %s: %s", qPrintable(path),
                  qPrintable(m_server.errorString()));
        return false;
    }
    return true;
}

void DesktopPushService::registerDevice()
{
    if (m_token.isEmpty())
        m_token = loadOrIssueToken();
    // Without a token there is no socket name, so the channel is not tried.
    const bool ok = !m_token.isEmpty() && openChannel();
    const QString token = m_token;
    QMetaObject::invokeMethod(
        this,
        [this, ok, token] {
            // The token goes out before the result, and also when only the channel failed:
            // listeners then get tokenReceived followed by registered(false).
            if (!token.isEmpty())
                emit tokenReceived(token);
            emit registered(ok);
        },
        Qt::QueuedConnection);
}

void DesktopPushService::accept()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        // The count covers sockets until they are destroyed, not just until they disconnect. With
        // 8 alive, the ninth is turned away before it is counted, so it must not get the destroyed
        // handler below.
        if (m_connections >= kMaxConnections) {
            qCWarning(lumoraLog, "push: too many writers on the channel; one is turned away");
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_connections;
        // One byte more than the longest message, so that readFrom() can tell a message that is
        // too long from one that just fits. With a buffer of exactly kMaxBytes the excess would
        // never show.
        socket->setReadBufferSize(PushMessage::kMaxBytes + 1);
        socket->setProperty("messages", 0);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            socket->deleteLater();
            // A writer cut for breaking the bounds leaves nothing to read.
            if (!socket->isOpen())
                return;
            readFrom(socket);
            if (!socket->isOpen())
                return;
            // What is left without a newline is the last message of the writer.
            const QByteArray rest = socket->readAll().trimmed();
            if (!rest.isEmpty())
                deliver(rest);
        });
        // The only place the count goes down, paired with the increment above, whichever way the
        // socket ends.
        connect(socket, &QObject::destroyed, this, [this] { --m_connections; });
        // The time runs from acceptance and is not extended by data. With the socket as context,
        // the timer is dropped when the socket is destroyed earlier.
        QTimer::singleShot(kConnectionDeadlineMs, socket, [socket] {
            qCWarning(lumoraLog, "push: a writer on the channel took too long; it is cut");
            socket->abort();
        });
        // Data may have arrived before readyRead was connected, and no further signal need come
        // for it.
        readFrom(socket);
    }
}

void DesktopPushService::readFrom(QLocalSocket *socket)
{
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine().trimmed();
        int messages = socket->property("messages").toInt();
        // Blank lines count too: the count is stored before the line is looked at, so the 17th
        // line cuts the writer whatever the first 16 held.
        if (++messages > kMaxMessagesPerConnection) {
            qCWarning(lumoraLog, "push: a writer sent more messages than one connection may carry");
            socket->abort();
            return;
        }
        socket->setProperty("messages", messages);
        if (!line.isEmpty())
            deliver(line);
    }
    // No complete line is left here, so what remains is the start of one message that has already
    // outgrown the limit.
    if (socket->bytesAvailable() > PushMessage::kMaxBytes) {
        qCWarning(lumoraLog, "push: a message on the channel is longer than %lld bytes; the writer is cut",
                  static_cast<long long>(PushMessage::kMaxBytes));
        socket->abort();
    }
}

void DesktopPushService::deliver(const QByteArray &line)
{
    const std::optional<QVariantMap> data = PushMessage::parse(line);
    if (!data) {
        qCWarning(lumoraLog, "push: a message on the channel is not an object of texts; it is dropped");
        return;
    }
    emit messageReceived(*data);
}
