#pragma once

#include <optional>
#include <QByteArray>
#include <QList>
#include <QString>

// One remote message as the server lists it, once its bounds are checked.
struct TRemoteMessage
{
    // Decimal digits only, so the list of posted ids cannot be corrupted by one.
    QString remote_messages_id;
    // The operator's local send time, readable as a date-time.
    QString send_time;
    // The picture's address; empty for none.
    QString image;
    // Posted before the picture; empty or blank for none.
    QString top_message;
    // Posted after the picture; empty or blank for none.
    QString bottom_message;
};

// The server's answer of remote messages, read: the messages of data.remote_messages in their
// order, or nothing when the answer is a failure (not JSON, error not false, no list). A message
// without a plain number as id or without a readable send time is left out; its texts are cut to
// kMaxLines comma-separated lines and kMaxText UTF-16 units.
namespace RemoteMessageList {

inline constexpr int kMaxText = 1000;
inline constexpr int kMaxLines = 20;
inline constexpr int kMaxAddress = 2048;

std::optional<QList<TRemoteMessage>> parse(const QByteArray &body);
// Only a picture over https is fetched, and only one whose stored line replays it unchanged.
bool isFetchable(const QString &address);

} // namespace RemoteMessageList
