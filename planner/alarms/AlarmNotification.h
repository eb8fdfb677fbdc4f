#pragma once

#include "platform/devices/LocalNotifications.h"
#include "store/TAlarm.h"

#include <array>

// What an alarm's device notification shows and plays.
namespace AlarmNotification {

// The sound resources by voice index, named without extension.
extern const std::array<QString, 6> voiceFiles;

// The voice file of the alarm's voice; the first one for an index out of range.
QString soundOf(const TAlarm &alarm);
// "アラーム", the voice line, a pink accent, the alarm's voice as its sound.
NotificationContent content(const TAlarm &alarm);

} // namespace AlarmNotification
