#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <optional>

// The schedule side of the talk: reminder tokens read back, notify times, and the schedule
// screen's hand-over. A schedule travels as its record's JSON object.
class TalkPlanner
{
public:
    virtual ~TalkPlanner() = default;
    // A "[remind:" line read back, in the stored entry's current state where it still exists.
    virtual QJsonObject getSchedule(const QString &line) = 0;
    // When the schedule's reminder is due, local time.
    virtual QDateTime notifyTime(const QJsonObject &schedule) const = 0;
    // The stored entry with that id, if it still exists.
    virtual std::optional<QJsonObject> storedSchedule(int eventId) = 0;
    // The reminder of that entry has been delivered.
    virtual void updateRemind(int eventId) = 0;
    // The schedule screen opens this entry when it loads next.
    virtual void openDetails(const QJsonObject &schedule) = 0;
    // The record as the "[remind:" token carries it.
    virtual QString toJson(const QJsonObject &schedule) const = 0;
};
