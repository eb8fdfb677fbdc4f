/*
 * Translates between text frames and packets for the two nested protocols, Engine.IO outside and
 * Socket.IO inside its message packets. The functions keep no state: each decoder returns a packet
 * or nothing, and the encoders build strings. Socket.IO decoding walks an index over the header
 * parts in their fixed order, parses what is left as JSON, and finally checks its shape against
 * the packet type, so callers can rely on that shape.
 */
#include "net/socketio/SocketIoPacket.h"

#include "platform/json/JsonWriter.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Ack ids beyond this many digits would overflow; no peer sends them.
constexpr int kMaxAckDigits = 15;

std::optional<QJsonValue> parseJsonValue(QStringView text)
{
    QJsonParseError error{};
    if (text.startsWith(u'[') || text.startsWith(u'{')) {
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError)
            return std::nullopt;
        return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    }
    // Wrapping in brackets lets the parser take the other JSON values too.
    QByteArray wrapped;
    wrapped.reserve(text.size() + 2);
    wrapped += '[';
    wrapped += text.toUtf8();
    wrapped += ']';
    const QJsonDocument doc = QJsonDocument::fromJson(wrapped, &error);
    // The count catches text like 1,2 that is valid only because of the added brackets, as well as
    // blank text, which would give an empty array.
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        return std::nullopt;
    return doc.array().first();
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

namespace EngineIo {

std::optional<Packet> decode(QStringView frame)
{
    if (frame.isEmpty() || frame[0] < u'0' || frame[0] > u'6')
        return std::nullopt;
    // The data is a view into the frame, not a copy, so the frame's text must outlive the packet.
    return Packet{PacketType(frame[0].unicode() - u'0'), frame.mid(1)};
}

QString encode(PacketType type, QStringView data)
{
    QString out;
    out.reserve(1 + data.size());
    out += QChar(u'0' + int(type));
    out += data;
    return out;
}

std::optional<OpenSettings> decodeOpen(QStringView data)
{
    const QJsonDocument doc = QJsonDocument::fromJson(data.toUtf8());
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    OpenSettings settings;
    settings.sid = o.value(QLatin1String("sid")).toString();
    settings.pingInterval = o.value(QLatin1String("pingInterval")).toInt();
    settings.pingTimeout = o.value(QLatin1String("pingTimeout")).toInt();
    // toInt() gives 0 for a missing, fractional or non-numeric interval, so the lower bound
    // rejects those as well.
    const auto sound = [](int interval) { return interval > 0 && interval <= OpenSettings::kMaxInterval; };
    if (settings.sid.isEmpty() || !sound(settings.pingInterval) || !sound(settings.pingTimeout))
        return std::nullopt;
    const QJsonValue maxPayload = o.value(QLatin1String("maxPayload"));
    if (!maxPayload.isUndefined()) {
        // toInteger() gives the default for fractions, text and numbers past 64 bits.
        const qint64 bytes = maxPayload.toInteger(-1);
        settings.maxPayload = bytes > 0 ? bytes : OpenSettings::kDefaultMaxPayload;
    }
    return settings;
}

} // namespace EngineIo

namespace SocketIo {

std::optional<Packet> decode(QStringView message)
{
    if (message.isEmpty() || message[0] < u'0' || message[0] > u'6')
        return std::nullopt;
    Packet packet;
    packet.type = PacketType(message[0].unicode() - u'0');
    qsizetype i = 1;

    if (packet.type == PacketType::BinaryEvent || packet.type == PacketType::BinaryAck) {
        const qsizetype start = i;
        // Reads at most four digits; a fifth would stand where the "-" is expected and make the
        // packet malformed.
        while (i < message.size() && isDigit(message[i]) && i - start < 4)
            ++i;
        if (i == start || i >= message.size() || message[i] != u'-')
            return std::nullopt;
        packet.attachments = message.mid(start, i - start).toInt();
        ++i;
    }

    if (i < message.size() && message[i] == u'/') {
        // In 2/chat,["hi"] the namespace is /chat and reading goes on after the comma. Without a
        // comma, as in 1/chat, the rest of the message is the namespace.
        const qsizetype comma = message.indexOf(u',', i);
        const qsizetype end = comma < 0 ? message.size() : comma;
        packet.nsp = message.mid(i, end - i).toString();
        i = comma < 0 ? end : end + 1;
    }

    // In 212["hi"] the type is 2 and the ack id 12. Fifteen digits are accepted and a sixteenth
    // rejects the packet, so the conversion fits in 64 bits.
    const qsizetype idStart = i;
    while (i < message.size() && isDigit(message[i])) {
        if (i - idStart >= kMaxAckDigits)
            return std::nullopt;
        ++i;
    }
    if (i > idStart)
        packet.ackId = message.mid(idStart, i - idStart).toLongLong();

    // With nothing left, data stays undefined, which the checks below tell apart from a JSON null
    // sent by the peer.
    if (i < message.size()) {
        const auto value = parseJsonValue(message.mid(i));
        if (!value)
            return std::nullopt;
        packet.data = *value;
    }

    switch (packet.type) {
    case PacketType::Connect:
        if (!packet.data.isUndefined() && !packet.data.isObject())
            return std::nullopt;
        break;
    case PacketType::Disconnect:
        if (!packet.data.isUndefined())
            return std::nullopt;
        break;
    case PacketType::Event:
    case PacketType::BinaryEvent:
        // SocketIOClient::onEvent() takes the first element as the event's name without checking
        // it again.
        if (!packet.data.isArray() || packet.data.toArray().isEmpty() ||
            !packet.data.toArray().first().isString())
            return std::nullopt;
        break;
    case PacketType::Ack:
    case PacketType::BinaryAck:
        // An acknowledgement without an id could not be matched to the event it answers.
        if (!packet.data.isArray() || !packet.ackId)
            return std::nullopt;
        break;
    case PacketType::ConnectError:
        break;
    }
    return packet;
}

QString connectDefault()
{
    return QStringLiteral("0");
}

QString encodeEvent(QStringView name, const QByteArray &payloadJson, std::optional<qint64> ackId)
{
    JsonWriter quotedName;
    quotedName.string(name);
    QByteArray body;
    // The 3 covers the two brackets and the comma.
    body.reserve(quotedName.data().size() + payloadJson.size() + 3);
    body += '[';
    body += quotedName.data();
    if (!payloadJson.isEmpty()) {
        body += ',';
        // The payload goes in as it is, without parsing, so the caller must pass valid JSON. The
        // name "chat" with {"a":1} gives 2["chat",{"a":1}], and an ack id of 7 makes it start with
        // 27.
        body += payloadJson;
    }
    body += ']';
    QString out = QStringLiteral("2");
    if (ackId)
        out += QString::number(*ackId);
    out += QString::fromUtf8(body);
    return out;
}

QString encodeAck(qint64 ackId)
{
    return QStringLiteral("3") + QString::number(ackId) + QStringLiteral("[]");
}

} // namespace SocketIo
