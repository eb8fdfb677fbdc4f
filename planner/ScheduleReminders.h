#pragma once

#include "store/TSchedule.h"

#include <QList>

class Clock;
class DatabaseHelper;
class LocalNotifications;
class Preferences;
class ResultTable;

// The device reminders of schedule entries: one entry's when it is saved, all future ones when
// notifications are switched on, none when they are switched off. Every time comes from the
// clock; "notif_setting" (default 1) gates them all.
class ScheduleReminders
{
public:
    ScheduleReminders(DatabaseHelper &db, Preferences &preferences, const Clock &clock,
                      LocalNotifications &notifications);
    // On the engine's preferences, clock and notifications.
    explicit ScheduleReminders(DatabaseHelper &db);

    // The reminder of an entry just saved: the earlier one of its id is cancelled first, and a
    // reminder time already past schedules nothing. An unsaved id (-1) is the newest row's.
    void sendNotification(const TSchedule &schedule);
    // The bulk form: no cancel, the id as given.
    void sendBulkNotification(const TSchedule &schedule);
    // Every entry starting from now on, one notification per reminder moment.
    void sendSchedule();
    // The seasonal ids 0 to 49 and every schedule id up to the largest.
    void clearSchedule();
    // Stores "notif_setting" and schedules or cancels accordingly (the settings toggle).
    void setNotificationsOn(bool on);
    // The entry's reminder is no longer wanted.
    void cancel(int eventId);

    // The rows as schedules, last row first.
    static QList<TSchedule> readReversed(const ResultTable &rows);
    // Keeps, in order, each entry whose reminder moment differs from every one before it.
    static QList<TSchedule> RemoveDuplicatesSchedule(const QList<TSchedule> &list);

private:
    bool enabled(const TSchedule &schedule) const;
    void schedule(int id, qint64 seconds);

    DatabaseHelper &m_db;
    Preferences &m_preferences;
    const Clock &m_clock;
    LocalNotifications &m_notifications;
};
