/*
 * Passes the chat session's planner calls on to the reminder and alarm classes, making a new
 * helper on the given store for each call that needs one. Two calls do more: readBack cuts the
 * JSON out of the token line, and checkAlarmNotif shares the alarms it finds.
 */
#include "planner/ChatPlannerBridge.h"

#include "planner/alarms/AlarmPlanner.h"
#include "planner/alarms/IOSForegroundManage.h"
#include "planner/RemindReadBack.h"
#include "planner/RemindStripHook.h"
#include "planner/RemindToken.h"
#include "planner/ScheduleReminders.h"

#include <algorithm>

TSchedule ChatPlannerBridge::readBack(const QString &line, DatabaseHelper &db)
{
    // The JSON between "[remind:" and the closing bracket.
    const qsizetype prefix = RemindToken::kPrefix.size();
    // For "[remind:{}]" the length is 11 - 8 - 1 = 2, which leaves "{}". The lower bound matters
    // for a line without content, as mid() takes a negative length as everything to the end.
    return RemindToken::readBack(line.mid(prefix, std::max<qsizetype>(0, line.size() - prefix - 1)), db);
}

void ChatPlannerBridge::sendSchedule(DatabaseHelper &db)
{
    ScheduleReminders(db).sendSchedule();
}

void ChatPlannerBridge::clearSchedule(DatabaseHelper &db)
{
    ScheduleReminders(db).clearSchedule();
}

void ChatPlannerBridge::sendNotification(const TSchedule &schedule, DatabaseHelper &db)
{
    ScheduleReminders(db).sendBulkNotification(schedule);
}

void ChatPlannerBridge::refreshRemindStrip()
{
    RemindStripHook::refreshOpen();
}

std::optional<QList<TAlarm>> ChatPlannerBridge::checkAlarmNotif(DatabaseHelper &db)
{
    AlarmPlanner planner(db);
    const std::optional<QList<TAlarm>> alarms = planner.checkAlarmNotif();
    if (!alarms)
        return std::nullopt;
    if (IOSForegroundManage *holder = IOSForegroundManage::Instance()) {
        holder->alarms = *alarms;
        emit holder->alarmsChanged();
    }
    // Read from the same planner that ran the check; this is its own list, not the one shared
    // above.
    return planner.alarmsCheckDuplicated;
}

void ChatPlannerBridge::notifyAlarm(const TAlarm &alarm, DatabaseHelper &db)
{
    AlarmPlanner(db).notifyAlarm(alarm, false);
}

void ChatPlannerBridge::ResetAllAlarm(const TAlarm &alarm, DatabaseHelper &db)
{
    AlarmPlanner(db).ResetAllAlarm(alarm);
}
