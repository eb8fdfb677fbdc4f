#pragma once

#include "net/chat/ChatPlanner.h"

// The planner's side of the chat session: the reminder read-back, the schedule reminders, the
// talk's reminder strip and the alarm plan, each on the store the session hands over. It keeps
// no state, so one serves every session of a run.
class ChatPlannerBridge final : public ChatPlanner
{
public:
    TSchedule readBack(const QString &line, DatabaseHelper &db) override;
    void sendSchedule(DatabaseHelper &db) override;
    void clearSchedule(DatabaseHelper &db) override;
    void sendNotification(const TSchedule &schedule, DatabaseHelper &db) override;
    void refreshRemindStrip() override;
    std::optional<QList<TAlarm>> checkAlarmNotif(DatabaseHelper &db) override;
    void notifyAlarm(const TAlarm &alarm, DatabaseHelper &db) override;
    void ResetAllAlarm(const TAlarm &alarm, DatabaseHelper &db) override;
};
