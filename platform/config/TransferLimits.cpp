#include "platform/config/TransferLimits.h"

#include <QDebug>

namespace {

// A number from `floor` to `ceiling`, or nothing. The floor is the least that still works once
// the member holds it: a fraction of a byte or of a download would become 0, and so would a
// stall timeout under a millisecond, which the network layer takes as none.
template <typename T>
void take(const QJsonObject &object, const char *name, T &member, double floor, double ceiling)
{
    const QJsonValue value = object.value(QLatin1String(name));
    if (value.isUndefined())
        return;
    const double number = value.toDouble(-1);
    if (!value.isDouble() || !(number >= floor) || number > ceiling) {
        qWarning("config: TRANSFER_LIMITS.%s must be a number from %g to %.0f; keeping its default", name,
                 floor, ceiling);
        return;
    }
    member = T(number);
}

} // namespace

void TransferLimits::read(const QJsonObject &object)
{
    constexpr double kBytes = 1024.0 * 1024 * 1024; // 1 GiB
    constexpr double kSeconds = 24 * 3600;
    constexpr double kMillisecond = 0.001;
    take(object, "API_BYTES", api.maxBytes, 1, kBytes);
    take(object, "API_SECONDS", api.deadlineSeconds, kMillisecond, kSeconds);
    take(object, "PICTURE_BYTES", picture.maxBytes, 1, kBytes);
    take(object, "PICTURE_SECONDS", picture.deadlineSeconds, kMillisecond, kSeconds);
    take(object, "SOUND_BYTES", sound.maxBytes, 1, kBytes);
    take(object, "SOUND_SECONDS", sound.deadlineSeconds, kMillisecond, kSeconds);
    take(object, "BUNDLE_BYTES", bundle.maxBytes, 1, kBytes);
    take(object, "BUNDLE_SECONDS", bundle.deadlineSeconds, kMillisecond, kSeconds);
    take(object, "STALL_SECONDS", stallSeconds, kMillisecond, kSeconds);
    take(object, "DOWNLOADS_IN_FLIGHT", downloadsInFlight, 1, 64);
}
