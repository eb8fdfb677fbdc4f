/*
 * Keeps the device's alarm notifications in step with the alarm rows. Start and return go through
 * checkAlarmNotif, an edit through setAlarm; both work out next ring times, drop alarms that would
 * ring together and hand the kept ones to notifyAlarm. An alarm's old ids have to be cancelled
 * before new rings are scheduled under them. catchUp moves a passed ring forward or switches a
 * finished one-shot alarm off, and writes the row only in those cases.
 */
#include "planner/alarms/AlarmPlanner.h"

#include "planner/alarms/AlarmNotification.h"
#include "platform/Clock.h"
#include "platform/DateText.h"
#include "platform/DebugLog.h"
#include "platform/devices/LocalNotifications.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "store/DatabaseHelper.h"
#include "store/PrefKeys.h"
#include "store/RowReaders.h"

namespace {

// Qt counts Monday as 1 and Sunday as 7; the remainder makes Sunday 0 and Saturday 6, the order in
// which the repeat days are indexed here.
int weekdayOf(const QDate &date)
{
    return date.dayOfWeek() % 7;
}

bool repeats(const TAlarm &alarm)
{
    return !alarm.repeat.isEmpty();
}

// Two alarms that are on ring together when they share the moment and the days.
bool ringsWith(const TAlarm &a, const TAlarm &b)
{
    // The moments are compared as stored text, so both alarms have to be written in the same
    // format to match.
    return a.alarm_time == b.alarm_time && a.repeat == b.repeat;
}

} // namespace

AlarmPlanner::AlarmPlanner(DatabaseHelper &db, Preferences &preferences, const Clock &clock,
                           LocalNotifications &notifications)
    : m_db(db), m_preferences(preferences), m_clock(clock), m_notifications(notifications)
{
}

AlarmPlanner::AlarmPlanner(DatabaseHelper &db)
    : AlarmPlanner(db, Engine::instance()->preferences(), Engine::instance()->clock(),
                   Engine::instance()->localNotifications())
{
}

bool AlarmPlanner::notificationsOn() const
{
    return m_preferences.getInt(PrefKeys::NotifSetting, 1) != 0;
}

// Returns the given day itself when its weekday is set, so callers first move a time that has
// passed to the next day. From a Thursday with only Monday set it goes four days on.
QDateTime AlarmPlanner::nextDayOf(const TAlarm &alarm, QDateTime from) const
{
    const std::array<bool, 7> days = alarm.getRepeat();
    // A repeat text without a weekday letter leaves the day as it is rather than search forever.
    for (int step = 0; step < 7 && !days[weekdayOf(from.date())]; ++step)
        from = from.addDays(1);
    return from;
}

void AlarmPlanner::catchUp(TAlarm &alarm)
{
    const QDateTime now = m_clock.localNow();
    if (!(now > alarm.getAlarmTime()))
        return;
    // A one-shot alarm that has rung is over; it does not ring again the next day.
    if (!repeats(alarm)) {
        alarm.is_enable = false;
    } else {
        // At 08:00 an alarm for 07:30 first gives 07:30 today, which has passed, so it becomes
        // 07:30 tomorrow. An equal time moves on as well, which keeps the result later than now.
        QDateTime next(now.date(), alarm.GetTime());
        if (next <= now)
            next = next.addDays(1);
        alarm.alarm_time = DateText::format(next, DateText::kAlarm);
        DebugLog::Show(QStringLiteral("new time : ") + alarm.alarm_time);
    }
    m_db.UpdateAlarm(alarm);
}

std::optional<QList<TAlarm>> AlarmPlanner::checkAlarmNotif()
{
    const ResultTable rows = m_db.getAlarms();
    if (!rows.ok()) {
        // Not a first run: nothing is inserted over rows that could not be read.
        qCWarning(lumoraLog, "alarms not read: nothing rescheduled");
        return std::nullopt;
    }
    QList<TAlarm> working;
    if (rows.isEmpty()) {
        for (int id = 1; id <= kAlarmCount; ++id) {
            TAlarm alarm;
            alarm.alarm_id = id;
            m_db.InsertAlarm(alarm);
            working.append(alarm);
        }
        alarmsCheckDuplicated = working;
        return working;
    }
    for (const ResultRow &row : rows.reversed()) {
        // Rows past the fourth are left out; a table with fewer gives a shorter list.
        if (working.size() == kAlarmCount)
            break;
        working.append(readAlarm(row));
    }

    const QDateTime now = m_clock.localNow();
    for (TAlarm &alarm : working) {
        if (alarm.is_enable && repeats(alarm)) {
            QDateTime next = alarm.getAlarmTime();
            // A ring that cannot be read or lies before today is rebuilt from today's date. On
            // Wednesday at 08:00, a Monday alarm for 07:30 last set for this Monday becomes
            // Wednesday 07:30, then Thursday as that has passed, and nextDayOf takes it to next
            // Monday.
            if (!next.isValid() || QDateTime(now.date(), QTime(0, 0)) > next)
                next = QDateTime(now.date(), alarm.GetTime());
            if (now > next)
                next = next.addDays(1);
            alarm.alarm_time = DateText::format(nextDayOf(alarm, next), DateText::kAlarm);
        } else if (alarm.is_enable && now > alarm.getAlarmTime()) {
            alarm.is_enable = false;
        }
        // Each block is cleared before the loop below schedules anything: notifyAlarm is called
        // there without its own cancel, and an alarm that is off or dropped as a duplicate must
        // not keep old rings.
        ResetAllAlarm(alarm);
    }

    for (const TAlarm &kept : RemoveDuplicatesAlarms(working)) {
        // The filter returns copies, so the alarm is looked up in the working list; a change made
        // to the copy would be lost.
        TAlarm &alarm = working[working.indexOf(kept)];
        if (!alarm.is_enable)
            continue;
        catchUp(alarm);
        notifyAlarm(alarm, false);
    }
    // Filtered again, since catchUp may have moved a time or switched an alarm off after the first
    // filtering.
    alarmsCheckDuplicated = RemoveDuplicatesAlarms(working);
    return working;
}

void AlarmPlanner::setAlarm(QList<TAlarm> &alarms, const TAlarm &alarm, int index)
{
    if (index < 0 || index >= alarms.size()) {
        qCWarning(lumoraLog, "alarm %d not saved: there is no such alarm", index);
        return;
    }
    TAlarm saved = alarm;
    if (saved.is_enable) {
        const QDateTime now = m_clock.localNow();
        // On Friday at 21:00 an alarm for 07:00 on Monday to Friday gives today 07:00, then
        // Saturday as that has passed, then Monday through nextDayOf. An alarm that is off skips
        // this and is stored with the time it came with.
        QDateTime next(now.date(), saved.GetTime());
        if (now > next)
            next = next.addDays(1);
        if (repeats(saved))
            next = nextDayOf(saved, next);
        saved.alarm_time = DateText::format(next, DateText::kAlarm);
    }
    // The list takes the edit before the filters run, so duplicates are judged by the new time and
    // days.
    alarms[index] = saved;
    m_db.UpdateAlarm(saved);

    // A dropped alarm's own earlier rings must not stay behind.
    for (const TAlarm &dropped : droppedDuplicates(alarms))
        ResetAllAlarm(dropped);
    // Alarms that are off stay in the filtered list, so the branch below clears their ids too.
    for (const TAlarm &kept : RemoveDuplicatesAlarms(alarms)) {
        TAlarm &each = alarms[alarms.indexOf(kept)];
        if (each.is_enable) {
            catchUp(each);
            notifyAlarm(each, true);
        } else {
            DebugLog::Show(QStringLiteral("Disableeeeeeeeee: ") + QString::number(each.alarm_id));
            ResetAllAlarm(each);
        }
    }
    alarmsCheckDuplicated = RemoveDuplicatesAlarms(alarms);
}

void AlarmPlanner::notifyAlarm(const TAlarm &alarm, bool cancelFirst)
{
    if (!notificationsOn())
        return;
    if (cancelFirst)
        ResetAllAlarm(alarm);
    if (!alarm.is_enable)
        return;
    // Three ids belong to each weekday: the ring and its two snoozes. Wednesday is d = 3 and has
    // ids[9], ids[10] and ids[11]; a one-shot alarm takes the first three whatever its day.
    const QList<int> ids = alarm.GetAlarmNotif();
    const NotificationContent content = AlarmNotification::content(alarm);
    const QString sound = AlarmNotification::soundOf(alarm);
    const QDateTime now = m_clock.localNow();
    if (!repeats(alarm)) {
        DebugLog::Show((cancelFirst ? QStringLiteral("<tavrin> alarm once at: ")
                                    : QStringLiteral("<tavrin> alarm one at : ")) +
                       alarm.alarm_time + QStringLiteral(" with ") + sound);
        // Widened to 64 bits before the multiplication: in 32 bits the milliseconds would overflow
        // after about 24 days.
        const qint64 ms = qint64(alarm.GetNextAlarm(now)) * 1000;
        if (ms < 0)
            return;
        m_notifications.scheduleOnce(ids[0], ms, content);
        if (alarm.is_sneeze) {
            // With the ring 60 seconds away, the snoozes come 600 and 1140 seconds from now.
            m_notifications.scheduleOnce(ids[1], ms + kSnoozeMs, content);
            m_notifications.scheduleOnce(ids[2], ms + 2 * kSnoozeMs, content);
        }
        return;
    }
    DebugLog::Show(QStringLiteral("<tavrin> alarm repeat in ") + alarm.getRepeatText() +
                   QStringLiteral("at ") + alarm.alarm_time + QStringLiteral(" with ") + sound);
    const std::array<bool, 7> days = alarm.getRepeat();
    // Each set weekday gets a weekly notification of its own, so an alarm on Monday and Friday
    // with snooze takes six ids.
    for (int d = 0; d < 7; ++d) {
        if (!days[d])
            continue;
        const qint64 ms = qint64(alarm.GetNextWeekdayAlarm(d, now)) * 1000;
        DebugLog::Show(QStringLiteral("<tavrin> alarm ") + QString::number(ids[3 * d]) +
                       QStringLiteral(" repeat: ") +
                       DateText::format(now.addMSecs(ms), QStringLiteral("yyyy-MM-dd H:mm:ss")));
        m_notifications.scheduleRepeating(ids[3 * d], ms, LocalNotifications::kWeekMs, content);
        if (alarm.is_sneeze) {
            m_notifications.scheduleRepeating(ids[3 * d + 1], ms + kSnoozeMs, LocalNotifications::kWeekMs,
                                              content);
            m_notifications.scheduleRepeating(ids[3 * d + 2], ms + 2 * kSnoozeMs, LocalNotifications::kWeekMs,
                                              content);
        }
    }
}

void AlarmPlanner::ResetAllAlarm(const TAlarm &alarm)
{
    // The whole block goes, whichever ids are in use, so weekdays or snoozes removed by an edit
    // are cancelled too.
    for (int id : alarm.GetAlarmNotif())
        m_notifications.cancel(id);
}

QList<TAlarm> AlarmPlanner::RemoveDuplicatesAlarms(const QList<TAlarm> &list)
{
    QList<TAlarm> kept;
    for (int later = 0; later < list.size(); ++later) {
        const TAlarm &alarm = list[later];
        // Searches the alarms before this one in the full list, dropped ones included: with three
        // matching alarms that are on, the second and the third both go.
        const auto earlier = std::find_if(list.begin(), list.begin() + later, [&](const TAlarm &other) {
            return other.is_enable && alarm.is_enable && ringsWith(other, alarm);
        });
        // The end of the searched range means no match; for the first alarm the range is empty, so
        // it is kept.
        if (earlier == list.begin() + later) {
            kept.append(alarm);
            continue;
        }
        DebugLog::ShowFormat(
            QStringLiteral("<tavrin> alarm duplicate {0} vs {1} : {2}"),
            {QString::number(earlier - list.begin()), QString::number(later), alarm.alarm_time});
    }
    return kept;
}

QList<TAlarm> AlarmPlanner::droppedDuplicates(const QList<TAlarm> &list)
{
    const QList<TAlarm> kept = RemoveDuplicatesAlarms(list);
    QList<TAlarm> dropped;
    for (const TAlarm &alarm : list) {
        // Told apart by TAlarm's own equality, so an alarm equal to a kept one does not count as
        // dropped.
        if (!kept.contains(alarm))
            dropped.append(alarm);
    }
    return dropped;
}
