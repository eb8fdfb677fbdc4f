#pragma once

#include <QByteArray>
#include <QVariantMap>

#include <optional>

// One message of the desktop's local push channel: a single line of JSON, an object whose
// members are the message's data entries, each a text ({"corvelValue":"3","title":"..."}).
// Anything else, or more than the bounds, is no message.
namespace PushMessage {

inline constexpr qsizetype kMaxBytes = 4096;
inline constexpr int kMaxEntries = 64;

std::optional<QVariantMap> parse(const QByteArray &line);

} // namespace PushMessage
