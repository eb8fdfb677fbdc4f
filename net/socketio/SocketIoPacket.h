#pragma once

// The wire format the chat client speaks, as the peer server sends and expects it:
//
// - Transport: one WebSocket at "/socket.io/?EIO=4&transport=websocket" (TLS). Every Engine.IO
//   packet is one text frame: a type digit, then its data. 0 open {"sid","upgrades",
//   "pingInterval","pingTimeout","maxPayload"}, 1 close, 2 ping, 3 pong, 4 message, 5 upgrade,
//   6 noop. Binary frames carry attachments of binary events only.
// - Keep-alive is driven by the server: it sends "2" every pingInterval ms, the first one an
//   interval after the open packet, and drops a client that has not answered "3" within
//   pingTimeout. A client that hears no ping for pingInterval + pingTimeout treats the link as
//   dead.
// - Inside a message packet is one Socket.IO packet: a type digit (0 connect, 1 disconnect,
//   2 event, 3 ack, 4 connect error, 5 binary event, 6 binary ack), then for binary types the
//   attachment count and "-", then "/nsp," unless the namespace is "/", then an optional decimal
//   ack id, then the JSON data.
// - The client joins the default namespace with "40"; the server answers "40{"sid":…}" or
//   "44{"message":…}". Events are "42["name",args…]"; an ack id after the type asks for
//   "43<id>[args…]" back. "41" means the server ended the namespace session.

#include <optional>
#include <QByteArray>
#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QStringView>

namespace EngineIo {

enum class PacketType
{
    Open = 0,
    Close = 1,
    Ping = 2,
    Pong = 3,
    Message = 4,
    Upgrade = 5,
    Noop = 6
};

struct Packet
{
    PacketType type;
    QStringView data;
};

// The packet of one text frame, or none when the frame is not an Engine.IO packet.
std::optional<Packet> decode(QStringView frame);
QString encode(PacketType type, QStringView data = {});

// The settings of an open packet; none when it is not a JSON object with a session id and
// whole intervals of 1 ms to kMaxInterval. A maxPayload that is not a positive whole number of
// bytes is taken as the default limit of Engine.IO servers.
struct OpenSettings
{
    // Ten minutes: a server's keep-alive is seconds; longer would let a dead link pass as alive.
    static constexpr int kMaxInterval = 10 * 60 * 1000;
    static constexpr qint64 kDefaultMaxPayload = 1000000;

    QString sid;
    int pingInterval = 0;  // ms
    int pingTimeout = 0;   // ms
    qint64 maxPayload = 0; // bytes the server takes in one frame; 0 when it names no limit

    // Seconds the link may go without a ping before it counts as dead.
    double silenceLimit() const { return double(qint64(pingInterval) + pingTimeout) / 1000.0; }
};
std::optional<OpenSettings> decodeOpen(QStringView data);

} // namespace EngineIo

namespace SocketIo {

enum class PacketType
{
    Connect = 0,
    Disconnect = 1,
    Event = 2,
    Ack = 3,
    ConnectError = 4,
    BinaryEvent = 5,
    BinaryAck = 6
};

struct Packet
{
    PacketType type = PacketType::Event;
    QString nsp = QStringLiteral("/");
    std::optional<qint64> ackId;
    int attachments = 0;
    // Undefined when the packet carries no data.
    QJsonValue data{QJsonValue::Undefined};
};

// The Socket.IO packet inside one Engine.IO message, or none when it is malformed: an unknown
// type, a broken header, data that is not JSON, or data of the wrong shape for its type
// (events and acks need an array, an event's first element a string).
std::optional<Packet> decode(QStringView message);

// The packets below go inside an Engine.IO message packet ("4" + packet).
// Joins the default namespace.
QString connectDefault();
// An event on the default namespace; payloadJson is the already written JSON of one argument,
// or empty for an event without one.
QString encodeEvent(QStringView name, const QByteArray &payloadJson = {}, std::optional<qint64> ackId = {});
// An empty acknowledgement of the given id.
QString encodeAck(qint64 ackId);

} // namespace SocketIo
