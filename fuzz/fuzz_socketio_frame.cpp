// One text frame of the chat server: the Engine.IO packet, the open packet's settings, the
// Socket.IO packet inside a message, and a chat payload mapped as the chat session maps it.
#include "fuzz/FuzzSupport.h"
#include "net/chat/TalkingData.h"
#include "net/socketio/SocketIoPacket.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A refused open packet passes; an accepted one must have settings that are usable as they stand.
void checkOpen(QStringView data)
{
    const auto open = EngineIo::decodeOpen(data);
    if (!open)
        return;
    constexpr int kMax = EngineIo::OpenSettings::kMaxInterval;
    FUZZ_CHECK(!open->sid.isEmpty());
    FUZZ_CHECK(open->pingInterval > 0 && open->pingInterval <= kMax);
    FUZZ_CHECK(open->pingTimeout > 0 && open->pingTimeout <= kMax);
    // The intervals are in milliseconds and this limit in seconds, hence the division by 1000; the
    // 2.0 makes the sum a double, so doubling kMax cannot overflow an int.
    FUZZ_CHECK(open->silenceLimit() > 0 && open->silenceLimit() <= 2.0 * kMax / 1000);
    FUZZ_CHECK(open->maxPayload >= 0);
}

// Takes Event and BinaryEvent packets alike, but only the name and an object right after it go
// through the round trip.
void checkEvent(const SocketIo::Packet &packet)
{
    const QJsonArray args = packet.data.toArray();
    const QString name = args.first().toString();
    const bool withObject = args.size() > 1 && args.at(1).isObject();
    const QJsonObject payload = withObject ? args.at(1).toObject() : QJsonObject();

    // The event written again on the default namespace reads back the same.
    const QByteArray json = withObject ? QJsonDocument(payload).toJson(QJsonDocument::Compact) : QByteArray();
    const auto again = SocketIo::decode(SocketIo::encodeEvent(name, json, packet.ackId));
    FUZZ_CHECK(again);
    // A BinaryEvent is also written back as a plain Event, so this does not compare with
    // packet.type.
    FUZZ_CHECK(again->type == SocketIo::PacketType::Event);
    FUZZ_CHECK(again->ackId == packet.ackId);
    const QJsonArray againArgs = again->data.toArray();
    FUZZ_CHECK(againArgs.first().toString() == name);
    // Arguments past the second are dropped, and a second one that is no object too: ["a", {}, 5]
    // comes back with 2, ["a", 5] with 1.
    FUZZ_CHECK(againArgs.size() == (withObject ? 2 : 1));
    FUZZ_CHECK(!withObject || againArgs.at(1).toObject() == payload);

    if (withObject) {
        TalkingData talk;
        // The result is ignored because even a payload that maps only in part must leave a record
        // that maps back.
        JsonMapper::fromJson(payload, talk);
        FUZZ_CHECK(Fuzz::mapsBack(talk));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString frame = Fuzz::text(data, size);
    const auto packet = EngineIo::decode(frame);
    if (!packet)
        return 0;
    if (packet->type == EngineIo::PacketType::Open) {
        checkOpen(packet->data);
        return 0;
    }
    if (packet->type != EngineIo::PacketType::Message)
        return 0;
    const auto message = SocketIo::decode(packet->data);
    if (!message)
        return 0;
    FUZZ_CHECK(message->attachments >= 0);
    // 0 is a valid ack id, so absence is told by the empty optional, not by the value.
    FUZZ_CHECK(!message->ackId || *message->ackId >= 0);
    if (message->type == SocketIo::PacketType::Event || message->type == SocketIo::PacketType::BinaryEvent)
        checkEvent(*message);
    return 0;
}
