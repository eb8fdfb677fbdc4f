#pragma once

#include "store/TAlarm.h"

#include <optional>
#include <QList>

class Clock;
class DatabaseHelper;
class LocalNotifications;
class Preferences;

// The device notifications of the four alarms: each alarm's next ring in its block of 21 ids,
// weekly where it repeats, with snooze copies 9 and 18 minutes later. Every time comes from the
// clock; "notif_setting" (default 1) gates them all.
class AlarmPlanner
{
public:
    AlarmPlanner(DatabaseHelper &db, Preferences &preferences, const Clock &clock,
                 LocalNotifications &notifications);
    // On the engine's preferences, clock and notifications.
    explicit AlarmPlanner(DatabaseHelper &db);

    static constexpr int kAlarmCount = 4;
    static constexpr qint64 kSnoozeMs = 9 * 60 * 1000;

    // At start and on return: the four alarms read (made on the first run), each one's next
    // ring worked out in memory, every block cancelled and the kept ones scheduled again. The
    // alarms in order of id, or none when the table could not be read.
    std::optional<QList<TAlarm>> checkAlarmNotif();
    // After an edit: alarms[index] takes the alarm, which is stored with its next ring, and
    // every alarm is scheduled again (the others keep their times).
    void setAlarm(QList<TAlarm> &alarms, const TAlarm &alarm, int index);

    // Schedules the alarm's ring and snoozes; the editor's form cancels its block first, the
    // start form relies on the block being cancelled already and skips an alarm that is off.
    void notifyAlarm(const TAlarm &alarm, bool cancelFirst);
    void ResetAllAlarm(const TAlarm &alarm);

    // The alarms kept for scheduling, in order: every alarm that is off, and each one that is on
    // unless an earlier one that is on rings at the same moment on the same days.
    static QList<TAlarm> RemoveDuplicatesAlarms(const QList<TAlarm> &list);
    // The alarms dropped by the filter, so their earlier notifications can go.
    static QList<TAlarm> droppedDuplicates(const QList<TAlarm> &list);

    // The last filtered list.
    QList<TAlarm> alarmsCheckDuplicated;

private:
    bool notificationsOn() const;
    QDateTime nextDayOf(const TAlarm &alarm, QDateTime from) const;
    // The next time of day of the alarm, today or tomorrow, when its stored ring has passed.
    void catchUp(TAlarm &alarm);

    DatabaseHelper &m_db;
    Preferences &m_preferences;
    const Clock &m_clock;
    LocalNotifications &m_notifications;
};
