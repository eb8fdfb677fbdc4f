#pragma once

#include "platform/Routine.h"

#include <functional>
#include <optional>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include "net/socketio/SocketIoPacket.h"

class QWebSocket;

// A Socket.IO client on one WebSocket: joins the default namespace, keeps the link alive by the
// server's pings, and reconnects on its own with a bounded back-off until Close(). Everything,
// handlers included, runs on the main thread. Besides the server's events it reports its own
// "open" (namespace joined), "close" (an open link ended) and "error" (an attempt failed or the
// server refused the join). Emits made while the link is down wait, in order and within bounds,
// and go out once the next link has joined.
class SocketIOClient final : public QObject
{
    Q_OBJECT
    // The default namespace is joined and events flow.
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
public:
    struct Settings
    {
        QUrl url;                                // wss://host:port; the Engine.IO path is added
        bool autoConnect = true;                 // connect as soon as the client exists
        double reconnectDelay = 0.5;             // seconds before the first retry, doubled per failure
        double reconnectDelayMax = 5.0;          // the back-off never waits longer than this
        double connectTimeout = 20.0;            // seconds for a link to open and join
        qint64 maxIncomingMessage = 1024 * 1024; // bytes; a larger message resets the link
        int maxHeldEmits = 64;                   // emits kept while down; later ones are dropped
        qint64 maxHeldBytes = 256 * 1024;        // their frames' size together
    };
    // The event name and its first argument when that is a JSON object (none without one).
    using Handler = std::function<void(const QString &event, const std::optional<QJsonObject> &payload)>;

    explicit SocketIOClient(Settings settings, QObject *parent = nullptr);
    ~SocketIOClient() override;

    void On(const QString &event, Handler handler);
    void Emit(const QString &event);
    // payloadJson: the written JSON object of the one argument.
    void Emit(const QString &event, const QByteArray &payloadJson);
    void Emit(const QString &event, const QJsonObject &payload);
    // Starts a link unless one is open or on its way.
    void Connect();
    // Ends the link and stops reconnecting until the next Connect (the app went to the background).
    void Close();

    bool connected() const { return m_state == State::Connected; }
    QUrl address() const;
    // Emits waiting for the link.
    int heldCount() const { return int(m_held.size()); }

signals:
    void connectedChanged();

private:
    enum class State
    {
        Closed,
        Opening,
        Joining,
        Connected,
        WaitingToRetry
    };

    void startAttempt();
    void onText(const QString &frame);
    void onEngineOpen(QStringView data);
    void onSocketPacket(QStringView message);
    void onEvent(const SocketIo::Packet &packet);
    void onTransportEnded(const QString &reason);
    // Ends the current link; with retry the back-off starts, else the client stays closed.
    void drop(const QString &reason, bool retry);
    void protocolError(const QString &what, QStringView frame);
    void sendEvent(const QString &event, const QByteArray &payloadJson);
    void hold(const QString &event, const QString &frame);
    void transmit(const QString &event, const QString &frame);
    void sendFrame(const QString &frame);
    void setState(State state);
    void fire(const QString &event, const std::optional<QJsonObject> &payload);
    void setDeadline(double secondsFromNow);
    double now() const;
    Routine watchdog();
    Routine retryLater(double seconds);

    Settings m_settings;
    State m_state = State::Closed;
    QWebSocket *m_socket = nullptr;
    QHash<QString, QList<Handler>> m_handlers;
    EngineIo::OpenSettings m_open;
    struct Held
    {
        QString event;
        QString frame;
    };
    // Emits made while no link was joined, oldest first; each goes out once, on the next join.
    QList<Held> m_held;
    qint64 m_heldBytes = 0;
    int m_failures = 0;
    double m_deadline = 0;
    RoutineHandle m_watchdog;
    RoutineHandle m_retry;
};
