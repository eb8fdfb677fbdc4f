#pragma once

#include "store/TAlarm.h"

// An alarm switched on at the time of day; its date is worked out when it is saved.
inline TAlarm alarmAt(int id, const QString &time, const QString &repeat = QString(), bool snooze = false,
                      int voice = 0)
{
    TAlarm a;
    a.alarm_id = id;
    a.alarm_time = QStringLiteral("2000-01-01 ") + time;
    a.is_enable = true;
    a.repeat = repeat;
    a.is_sneeze = snooze;
    a.voice = voice;
    return a;
}
