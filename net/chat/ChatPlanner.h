#pragma once

#include "store/TAlarm.h"
#include "store/TSchedule.h"

#include <optional>
#include <QList>
#include <QString>

class DatabaseHelper;

// What the chat session has the planner do on the session's store: read a reminder line back,
// plan or cancel the schedule reminders, rebuild the talk's reminder strip and plan the alarms.
// The session sits below the planner, so the composition root hands this side in.
class ChatPlanner
{
public:
    virtual ~ChatPlanner() = default;

    // A whole "[remind:...]" line: the entry it carries, in its stored state where it still exists.
    virtual TSchedule readBack(const QString &line, DatabaseHelper &db) = 0;
    // The device reminders of every future entry.
    virtual void sendSchedule(DatabaseHelper &db) = 0;
    // Cancels the seasonal and every schedule notification.
    virtual void clearSchedule(DatabaseHelper &db) = 0;
    // One entry's device reminder, without cancelling first.
    virtual void sendNotification(const TSchedule &schedule, DatabaseHelper &db) = 0;
    // The open talk's reminder strip is rebuilt.
    virtual void refreshRemindStrip() = 0;
    // Every alarm's notifications anew, the alarms handed to their holder; the alarms the
    // duplicate filter kept, or none when the alarms could not be read.
    virtual std::optional<QList<TAlarm>> checkAlarmNotif(DatabaseHelper &db) = 0;
    // One alarm's notifications, its block cancelled already; none for an alarm that is off.
    virtual void notifyAlarm(const TAlarm &alarm, DatabaseHelper &db) = 0;
    virtual void ResetAllAlarm(const TAlarm &alarm, DatabaseHelper &db) = 0;
};
