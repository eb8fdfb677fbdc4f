/*
 * Runs a Socket.IO session over a WebSocket as a state machine: startAttempt() opens a socket, the
 * Engine.IO open packet moves it to Joining, and the server's connect packet to Connected.
 * Incoming text goes through onText() and onSocketPacket() to onEvent() and fire(), while emits go
 * through sendEvent(), which transmits or holds them depending on the state. Link failures, bad
 * packets and timeouts meet in drop(), which detaches the socket, sets the next state and reports
 * it. Two routines on the frame loop add the timing: watchdog() ends a link whose deadline has
 * passed, and retryLater() starts the next attempt.
 */
#include "net/socketio/SocketIOClient.h"

#include "net/tls/TlsTrust.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/json/JsonWriter.h"

#include <algorithm>
#include <cmath>
#include <QJsonDocument>
#include <QWebSocket>

namespace {

// Names the client reports itself; a server event of the same name would fake them.
bool isOwnEvent(const QString &event)
{
    return event == QLatin1String("open") || event == QLatin1String("close") ||
           event == QLatin1String("error");
}

QJsonObject reasonObject(const char *key, const QString &text)
{
    return QJsonObject{{QLatin1String(key), text}};
}

// Keeps log lines short when a frame is large or hostile.
QString excerpt(QStringView frame)
{
    constexpr qsizetype kMax = 120;
    return frame.size() <= kMax ? frame.toString() : frame.left(kMax).toString() + QStringLiteral("…");
}

} // namespace

SocketIOClient::SocketIOClient(Settings settings, QObject *parent)
    : QObject(parent), m_settings(std::move(settings))
{
    if (m_settings.autoConnect)
        Connect();
}

SocketIOClient::~SocketIOClient()
{
    m_retry.stop();
    m_watchdog.stop();
    if (m_socket) {
        // Detaching first keeps the signals of abort() from running drop() and the handlers on an
        // object that is being destroyed.
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

QUrl SocketIOClient::address() const
{
    QUrl url = m_settings.url;
    url.setPath(QStringLiteral("/socket.io/"));
    url.setQuery(QStringLiteral("EIO=4&transport=websocket"));
    return url;
}

void SocketIOClient::On(const QString &event, Handler handler)
{
    // Handlers add up: a second On() for the same event does not replace the first, and they run
    // in the order they were added.
    m_handlers[event].append(std::move(handler));
}

void SocketIOClient::Emit(const QString &event)
{
    sendEvent(event, {});
}

void SocketIOClient::Emit(const QString &event, const QByteArray &payloadJson)
{
    sendEvent(event, payloadJson);
}

void SocketIOClient::Emit(const QString &event, const QJsonObject &payload)
{
    sendEvent(event, QJsonDocument(payload).toJson(QJsonDocument::Compact));
}

void SocketIOClient::Connect()
{
    if (m_state == State::Opening || m_state == State::Joining || m_state == State::Connected)
        return;
    // Called during a back-off, this cuts the wait short. The failure count stays, so if this
    // attempt fails too, the next delay still grows.
    m_retry.stop();
    startAttempt();
}

void SocketIOClient::Close()
{
    // The frame "41" leaves the namespace, which makes sense only once it was joined; a link still
    // opening or joining is just dropped.
    if (m_state == State::Connected)
        sendFrame(EngineIo::encode(EngineIo::PacketType::Message, u"1"));
    drop(QStringLiteral("client close"), false);
}

void SocketIOClient::startAttempt()
{
    m_socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    m_socket->setSslConfiguration(TlsTrust::configuration());
    m_socket->setMaxAllowedIncomingMessageSize(quint64(m_settings.maxIncomingMessage));
    m_socket->setMaxAllowedIncomingFrameSize(quint64(m_settings.maxIncomingMessage));
    connect(m_socket, &QWebSocket::textMessageReceived, this, &SocketIOClient::onText);
    connect(m_socket, &QWebSocket::binaryMessageReceived, this, [](const QByteArray &data) {
        qCWarning(lumoraLog, "[SocketIO] binary frame of %lld bytes ignored", qlonglong(data.size()));
    });
    connect(m_socket, &QWebSocket::sslErrors, this, [](const QList<QSslError> &errors) {
        for (const QSslError &error : errors)
            qCWarning(lumoraLog, "[SocketIO] TLS: %s", qPrintable(error.errorString()));
    });
    // A failing socket can signal both an error and a disconnect. The first one to arrive reaches
    // drop(), which detaches the socket, so one lost link is counted and reported once.
    connect(m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this] { onTransportEnded(m_socket->errorString()); });
    connect(m_socket, &QWebSocket::disconnected, this, [this] {
        const QString reason = m_socket->closeCode() == QWebSocketProtocol::CloseCodeTooMuchData
                                   ? QStringLiteral("message too large")
                               : m_socket->closeReason().isEmpty() ? m_socket->errorString()
                                                                   : m_socket->closeReason();
        onTransportEnded(reason);
    });
    setState(State::Opening);
    setDeadline(m_settings.connectTimeout);
    // A watchdog from the previous link may still be asleep. It reads the state and deadline when
    // it wakes, so it serves the new link as well, provided both were set before this point.
    if (!m_watchdog.isRunning())
        m_watchdog = Engine::instance()->frames().start(watchdog(), this);
    DebugLog::Show(QStringLiteral("[SocketIO] connecting to ") + address().toString());
    m_socket->open(address());
}

void SocketIOClient::onText(const QString &frame)
{
    const auto packet = EngineIo::decode(frame);
    if (!packet) {
        protocolError(QStringLiteral("not an Engine.IO packet"), frame);
        return;
    }
    using EngineIo::PacketType;
    switch (packet->type) {
    case PacketType::Open:
        onEngineOpen(packet->data);
        break;
    case PacketType::Ping:
        if (m_state != State::Joining && m_state != State::Connected) {
            protocolError(QStringLiteral("ping before the open packet"), frame);
            return;
        }
        // A ping moves the deadline on by the whole silence limit: with an interval of 25000 ms
        // and a timeout of 20000 ms, the next one has 45 seconds to arrive.
        setDeadline(m_open.silenceLimit());
        // The pong returns the ping's own data.
        sendFrame(EngineIo::encode(PacketType::Pong, packet->data));
        break;
    case PacketType::Close:
        drop(QStringLiteral("server close"), true);
        break;
    case PacketType::Message:
        if (m_state != State::Joining && m_state != State::Connected) {
            protocolError(QStringLiteral("message before the open packet"), frame);
            return;
        }
        onSocketPacket(packet->data);
        break;
    case PacketType::Pong:
    case PacketType::Upgrade:
    case PacketType::Noop:
        break;
    }
}

void SocketIOClient::onEngineOpen(QStringView data)
{
    if (m_state != State::Opening) {
        protocolError(QStringLiteral("a second open packet"), data);
        return;
    }
    const auto open = EngineIo::decodeOpen(data);
    if (!open) {
        protocolError(QStringLiteral("an open packet without session settings"), data);
        return;
    }
    m_open = *open;
    setState(State::Joining);
    // From here the server's silence limit replaces what was left of the connect timeout, so the
    // wait for the join answer is measured by it too.
    setDeadline(m_open.silenceLimit());
    sendFrame(EngineIo::encode(EngineIo::PacketType::Message, SocketIo::connectDefault()));
}

void SocketIOClient::onSocketPacket(QStringView message)
{
    const auto packet = SocketIo::decode(message);
    if (!packet) {
        protocolError(QStringLiteral("not a Socket.IO packet"), message);
        return;
    }
    if (packet->nsp != QLatin1String("/")) {
        qCWarning(lumoraLog, "[SocketIO] packet for namespace %s ignored", qPrintable(packet->nsp));
        return;
    }
    using SocketIo::PacketType;
    switch (packet->type) {
    case PacketType::Connect: {
        // A repeated connect packet changes nothing; otherwise "open" would fire twice for one
        // link.
        if (m_state != State::Joining)
            return;
        // The count is cleared by the join, not by the opened socket, so a server that accepts
        // sockets but refuses the join still meets growing delays.
        m_failures = 0;
        setState(State::Connected);
        // The queue is emptied before sending, and its frames go out before "open" fires, so emits
        // made by the "open" handlers follow the older ones.
        const QList<Held> held = std::exchange(m_held, {});
        m_heldBytes = 0;
        for (const Held &waiting : held)
            transmit(waiting.event, waiting.frame);
        fire(QStringLiteral("open"), std::nullopt);
        break;
    }
    case PacketType::ConnectError: {
        // Handlers and the log get one shape: data that is not an object, such as the text
        // "denied", becomes {"message": "denied"}.
        const QJsonObject detail = packet->data.isObject()
                                       ? packet->data.toObject()
                                       : reasonObject("message", packet->data.toVariant().toString());
        qCWarning(lumoraLog, "[SocketIO] the server refused the join: %s",
                  qPrintable(QString::fromUtf8(QJsonDocument(detail).toJson(QJsonDocument::Compact))));
        drop(QStringLiteral("connect error"), true);
        break;
    }
    case PacketType::Disconnect:
        drop(QStringLiteral("server disconnect"), true);
        break;
    case PacketType::Event:
        onEvent(*packet);
        break;
    case PacketType::Ack:
        break;
    case PacketType::BinaryEvent:
    case PacketType::BinaryAck:
        qCWarning(lumoraLog, "[SocketIO] binary packet ignored");
        break;
    }
}

void SocketIOClient::onEvent(const SocketIo::Packet &packet)
{
    if (m_state != State::Connected) {
        qCWarning(lumoraLog, "[SocketIO] event before the join ignored");
        return;
    }
    // The acknowledgement goes out before the name and payload are checked, so the server gets its
    // answer even for an event that is ignored below.
    if (packet.ackId)
        sendFrame(EngineIo::encode(EngineIo::PacketType::Message, SocketIo::encodeAck(*packet.ackId)));
    // SocketIo::decode() has already made sure that an event's data is a non-empty array starting
    // with a string, so first() has something to return.
    const QJsonArray args = packet.data.toArray();
    const QString name = args.first().toString();
    if (isOwnEvent(name)) {
        qCWarning(lumoraLog, "[SocketIO] server event named \"%s\" ignored", qPrintable(name));
        return;
    }
    std::optional<QJsonObject> payload;
    // A lone name gives handlers no payload. Arguments after the first are not looked at, and a
    // first argument of null counts as a payload that is not an object.
    if (args.size() > 1) {
        if (!args.at(1).isObject()) {
            qCWarning(lumoraLog, "[SocketIO] event \"%s\" ignored: its payload is not an object",
                      qPrintable(name));
            return;
        }
        payload = args.at(1).toObject();
    }
    fire(name, payload);
}

void SocketIOClient::onTransportEnded(const QString &reason)
{
    qCInfo(lumoraLog, "[SocketIO] link ended: %s", qPrintable(reason));
    drop(reason, true);
}

void SocketIOClient::drop(const QString &reason, bool retry)
{
    const State previous = m_state;
    if (m_socket) {
        // m_socket is cleared and its signals are cut before the socket is ended; otherwise
        // abort() could signal a disconnect and come back into this method.
        QWebSocket *socket = std::exchange(m_socket, nullptr);
        socket->disconnect(this);
        if (previous == State::Connected && !retry) {
            // A polite close lets the server see the leave at once; the socket goes when it is done.
            connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
            socket->close();
        } else {
            socket->abort();
            socket->deleteLater();
        }
    }
    m_retry.stop();
    if (retry) {
        // With the default settings the delays run 0.5, 1, 2, 4 and then 5 seconds: the fifth
        // failure in a row would give 0.5 * 16 = 8, which the maximum cuts down.
        const double delay =
            std::min(m_settings.reconnectDelay * std::pow(2.0, m_failures), m_settings.reconnectDelayMax);
        ++m_failures;
        setState(State::WaitingToRetry);
        m_retry = Engine::instance()->frames().start(retryLater(delay), this);
    } else {
        setState(State::Closed);
    }
    // The events come last, once state and retry are settled: a handler may call Connect() or
    // Close(), or delete the client. Closing a link that had not joined yet reports nothing.
    if (previous == State::Connected)
        fire(QStringLiteral("close"), reasonObject("reason", reason));
    else if (retry && (previous == State::Opening || previous == State::Joining))
        fire(QStringLiteral("error"), reasonObject("message", reason));
}

void SocketIOClient::protocolError(const QString &what, QStringView frame)
{
    qCWarning(lumoraLog, "[SocketIO] protocol error, resetting the link: %s: %s", qPrintable(what),
              qPrintable(excerpt(frame)));
    drop(QStringLiteral("protocol error"), true);
}

void SocketIOClient::sendEvent(const QString &event, const QByteArray &payloadJson)
{
    // The frame is encoded at once even when it has to wait, so hold() can count its size and the
    // payload is fixed at the time of the emit.
    const QString frame =
        EngineIo::encode(EngineIo::PacketType::Message, SocketIo::encodeEvent(event, payloadJson));
    if (m_state == State::Connected)
        transmit(event, frame);
    else
        hold(event, frame);
}

void SocketIOClient::hold(const QString &event, const QString &frame)
{
    // Counts UTF-16 storage, two bytes per character unit, so the default 256 KiB holds 131072
    // units. When full, the new emit is dropped and those already waiting keep their places.
    const qint64 bytes = frame.size() * qint64(sizeof(QChar));
    if (m_held.size() >= m_settings.maxHeldEmits || m_heldBytes + bytes > m_settings.maxHeldBytes) {
        qCWarning(lumoraLog, "[SocketIO] emit \"%s\" dropped: %lld emits already wait for the link",
                  qPrintable(event), qlonglong(m_held.size()));
        return;
    }
    m_held.append({event, frame});
    m_heldBytes += bytes;
}

void SocketIOClient::transmit(const QString &event, const QString &frame)
{
    // One UTF-16 unit takes at most three bytes in UTF-8, so a frame of up to a third of the limit
    // must fit and needs no conversion. At 1000000 bytes, frames up to 333333 units skip the exact
    // count.
    if (m_open.maxPayload > 0 && frame.size() > m_open.maxPayload / 3 &&
        frame.toUtf8().size() > m_open.maxPayload) {
        qCWarning(lumoraLog, "[SocketIO] emit \"%s\" dropped: larger than the server takes",
                  qPrintable(event));
        return;
    }
    sendFrame(frame);
}

void SocketIOClient::sendFrame(const QString &frame)
{
    if (m_socket)
        m_socket->sendTextMessage(frame);
}

void SocketIOClient::setState(State state)
{
    // Moves such as Opening to Joining leave connected() false on both sides and emit nothing.
    const bool wasConnected = connected();
    m_state = state;
    if (wasConnected != connected())
        emit connectedChanged();
}

void SocketIOClient::fire(const QString &event, const std::optional<QJsonObject> &payload)
{
    // Looping over a copy lets a handler call On() for the same event; the new handler first runs
    // the next time the event fires.
    const QList<Handler> handlers = m_handlers.value(event);
    if (handlers.isEmpty()) {
        DebugLog::Show(QStringLiteral("[SocketIO] no handler for ") + event);
        return;
    }
    QPointer<SocketIOClient> alive(this);
    for (const Handler &handler : handlers) {
        handler(event, payload);
        if (!alive)
            return;
    }
}

void SocketIOClient::setDeadline(double secondsFromNow)
{
    const double previous = m_deadline;
    m_deadline = now() + secondsFromNow;
    // The watchdog sleeps until the deadline it last saw; an earlier one needs it anew.
    if (m_deadline < previous && m_watchdog.isRunning()) {
        m_watchdog.stop();
        m_watchdog = Engine::instance()->frames().start(watchdog(), this);
    }
}

double SocketIOClient::now() const
{
    return Engine::instance()->clock().steadySeconds();
}

Routine SocketIOClient::watchdog()
{
    const auto live = [this] {
        return m_state == State::Opening || m_state == State::Joining || m_state == State::Connected;
    };
    // The deadline moves with every ping; each wait goes to where it stands now.
    while (live() && now() < m_deadline)
        co_await wait(m_deadline - now());
    if (!live())
        co_return;
    qCWarning(lumoraLog, "[SocketIO] %s",
              m_state == State::Connected ? "no ping from the server in time"
                                          : "the link did not open in time");
    drop(m_state == State::Connected ? QStringLiteral("ping timeout") : QStringLiteral("connect timeout"),
         true);
}

Routine SocketIOClient::retryLater(double seconds)
{
    co_await wait(seconds);
    // The state is checked again after the wait, so an attempt starts only if the client is still
    // waiting for one.
    if (m_state == State::WaitingToRetry)
        startAttempt();
}
