#pragma once

#include "platform/devices/LocalNotifications.h"

// The device notification of a schedule reminder: its id and what it shows.
namespace ScheduleNotification {

// Schedule ids are moved past the seasonal (0 to 49) and alarm (75 to 170) ids.
constexpr int kIdOffset = 250;
// The mark inside the word for message is U+2015, not the long-vowel mark.
inline const QString kTitle = QStringLiteral(u"ピルナからメッセ\u2015ジがきてるよ♪");

inline int idOf(int scheduleId)
{
    return scheduleId + kIdOffset;
}
// Title, empty body, red accent, the default sound, channel "default".
NotificationContent content();

} // namespace ScheduleNotification
