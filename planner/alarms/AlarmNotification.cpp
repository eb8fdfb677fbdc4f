/*
 * Builds what an alarm shows and plays from its fields; the voice index is checked against the
 * table of six files, so -1 or 6 rings with alarm_01 rather than reading past the array.
 */
#include "planner/alarms/AlarmNotification.h"

namespace AlarmNotification {

const std::array<QString, 6> voiceFiles = {
    QStringLiteral("alarm_01"), QStringLiteral("alarm_02"), QStringLiteral("alarm_03"),
    QStringLiteral("alarm_04"), QStringLiteral("alarm_05"), QStringLiteral("alarm_06"),
};

QString soundOf(const TAlarm &alarm)
{
    return alarm.voice >= 0 && alarm.voice < int(voiceFiles.size()) ? voiceFiles[alarm.voice] : voiceFiles[0];
}

NotificationContent content(const TAlarm &alarm)
{
    NotificationContent c;
    c.title = QStringLiteral("アラーム");
    c.text = alarm.getVoiceText();
    c.accent = QColor(246, 190, 207, 255);
    c.soundName = soundOf(alarm);
    return c;
}

} // namespace AlarmNotification
