/*
 * Overrides transfer limits from a JSON object one key at a time, so a missing or rejected entry
 * leaves that member's default standing while the others still apply.
 */
#include "TransferLimits.h"

#include <QDebug>

namespace {

// A positive number of at most `ceiling`, or nothing.
template <typename T>
void take(const QJsonObject &object, const char *name, T &member, double ceiling)
{
    const QJsonValue value = object.value(QLatin1String(name));
    if (value.isUndefined())
        return;
    // A value that is not a number becomes -1 and fails the check below; writing that check as
    // !(number > 0) turns NaN away too. The ceiling is tested before the cast to the member's
    // type.
    const double number = value.toDouble(-1);
    if (!value.isDouble() || !(number > 0) || number > ceiling) {
        qWarning("config: TRANSFER_LIMITS.%s must be a positive number up to %.0f; keeping its default", name, ceiling);
        return;
    }
    member = T(number);
}

} // namespace

void TransferLimits::read(const QJsonObject &object)
{
    constexpr double kBytes = 1024.0 * 1024 * 1024;   // 1 GiB
    constexpr double kSeconds = 24 * 3600;
    take(object, "API_BYTES", api.maxBytes, kBytes);
    take(object, "API_SECONDS", api.deadlineSeconds, kSeconds);
    take(object, "PICTURE_BYTES", picture.maxBytes, kBytes);
    take(object, "PICTURE_SECONDS", picture.deadlineSeconds, kSeconds);
    take(object, "SOUND_BYTES", sound.maxBytes, kBytes);
    take(object, "SOUND_SECONDS", sound.deadlineSeconds, kSeconds);
    take(object, "STALL_SECONDS", stallSeconds, kSeconds);
    take(object, "DOWNLOADS_IN_FLIGHT", downloadsInFlight, 64);
}
