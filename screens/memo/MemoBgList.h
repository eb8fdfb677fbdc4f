#pragma once

#include "screens/memo/TMemoBg.h"

#include <optional>
#include <QByteArray>
#include <QList>

// The server's answer of the memo background list, read: the backgrounds of data.memo_background
// in their order, or nothing when the answer is a failure (not JSON, error not false, no list).
// A usable background has a text id and https addresses without user or password; members
// that are not texts read as "". At most kMaxBackgrounds are taken.
namespace MemoBgList {

inline constexpr int kMaxBackgrounds = 200;

std::optional<QList<TMemoBg>> parse(const QByteArray &body);
// The cache file name of the full picture: the address's file name without ".png", reduced to
// letters, digits, '-', '_' and '.', never "." or ".."; empty when nothing usable is left.
QString cacheName(const QString &imageAddress);

} // namespace MemoBgList
