/*
 * Turns schedule rows into one-shot device notifications. Saving an entry goes through
 * sendNotification, which replaces that entry's notification; the settings switch goes through
 * setNotificationsOn, which either walks the future rows in bulk or cancels the whole range of
 * ids. Both sending paths pass the same gate and end in schedule, so an entry gets the same id and
 * content either way.
 */
#include "planner/ScheduleReminders.h"

#include "planner/ScheduleNotification.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/devices/LocalNotifications.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "store/DatabaseHelper.h"
#include "store/PrefKeys.h"
#include "store/RowReaders.h"

namespace {
// The seasonal, birthday, last-access and random notifications.
constexpr int kSeasonalFirst = 0;
constexpr int kSeasonalLast = 49;
} // namespace

ScheduleReminders::ScheduleReminders(DatabaseHelper &db, Preferences &preferences, const Clock &clock,
                                     LocalNotifications &notifications)
    : m_db(db), m_preferences(preferences), m_clock(clock), m_notifications(notifications)
{
}

ScheduleReminders::ScheduleReminders(DatabaseHelper &db)
    : ScheduleReminders(db, Engine::instance()->preferences(), Engine::instance()->clock(),
                        Engine::instance()->localNotifications())
{
}

bool ScheduleReminders::enabled(const TSchedule &schedule) const
{
    // A missing setting counts as on; a stored value other than 1 counts as off.
    return m_preferences.getInt(PrefKeys::NotifSetting, 1) == 1 && schedule.isRemind;
}

void ScheduleReminders::schedule(int id, qint64 seconds)
{
    m_notifications.scheduleOnce(id, seconds * 1000, ScheduleNotification::content());
}

void ScheduleReminders::sendNotification(const TSchedule &schedule)
{
    if (!enabled(schedule))
        return;
    int scheduleId = schedule.event_id;
    if (scheduleId == -1) {
        const std::optional<int> last = m_db.getLastSchedule();
        if (!last) {
            qCWarning(lumoraLog, "schedule reminder not set: the newest entry could not be read");
            return;
        }
        scheduleId = *last;
    }
    const int id = ScheduleNotification::idOf(scheduleId);
    // Cancelled before the time is checked, so an entry moved into the past loses its old
    // notification too.
    m_notifications.cancel(id);
    // Whole seconds, cut toward zero; a moment already past is not scheduled.
    const qint64 seconds = m_clock.localNow().msecsTo(schedule.getNotifyTime()) / 1000;
    // A moment 400 ms ago gives -400 / 1000 = 0 and is still scheduled; one 1000 ms ago gives -1
    // and is not.
    if (seconds < 0)
        return;
    this->schedule(id, seconds);
}

void ScheduleReminders::sendBulkNotification(const TSchedule &schedule)
{
    if (!enabled(schedule))
        return;
    const qint64 ms = m_clock.localNow().msecsTo(schedule.getNotifyTime());
    // The test here is on milliseconds, so a moment 400 ms ago, which sendNotification still lets
    // through, is left out.
    if (ms < 0)
        return;
    this->schedule(ScheduleNotification::idOf(schedule.event_id), ms / 1000);
}

void ScheduleReminders::sendSchedule()
{
    const ResultTable rows = m_db.getFutureSchedules();
    // Of entries that share a reminder moment the filter keeps the first it meets, which after
    // reversing is the last row of the query.
    for (const TSchedule &entry : RemoveDuplicatesSchedule(readReversed(rows)))
        sendBulkNotification(entry);
    DebugLog::Show(QStringLiteral("Schedule: ") + QString::number(rows.size()));
}

void ScheduleReminders::clearSchedule()
{
    for (int id = kSeasonalFirst; id <= kSeasonalLast; ++id)
        m_notifications.cancel(id);
    const std::optional<int> last = m_db.getLastSchedule();
    if (!last) {
        qCWarning(lumoraLog, "schedule reminders not cancelled: the newest entry could not be read");
        return;
    }
    // Ids are cancelled without asking whether the row still exists; with a newest entry of 3 the
    // device ids 251, 252 and 253 go.
    for (int scheduleId = 1; scheduleId <= *last; ++scheduleId)
        m_notifications.cancel(ScheduleNotification::idOf(scheduleId));
}

void ScheduleReminders::setNotificationsOn(bool on)
{
    // Stored first, because sendBulkNotification reads the setting back and would schedule nothing
    // while it still said off.
    m_preferences.setInt(PrefKeys::NotifSetting, on ? 1 : 0);
    if (on)
        sendSchedule();
    else
        clearSchedule();
}

void ScheduleReminders::cancel(int eventId)
{
    m_notifications.cancel(ScheduleNotification::idOf(eventId));
}

QList<TSchedule> ScheduleReminders::readReversed(const ResultTable &rows)
{
    QList<TSchedule> schedules;
    for (const ResultRow &row : rows.reversed())
        schedules.append(readSchedule(row));
    return schedules;
}

QList<TSchedule> ScheduleReminders::RemoveDuplicatesSchedule(const QList<TSchedule> &list)
{
    QList<TSchedule> kept;
    QList<QDateTime> moments;
    for (const TSchedule &entry : list) {
        const QDateTime moment = entry.getNotifyTime();
        if (moments.contains(moment))
            continue;
        moments.append(moment);
        kept.append(entry);
    }
    return kept;
}
