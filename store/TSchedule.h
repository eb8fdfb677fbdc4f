#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One schedule entry, a row of t_schedules. The properties are in the order its JSON copy in a
// "[remind:" line carries them.
struct TSchedule
{
    Q_GADGET
    Q_PROPERTY(int event_id MEMBER event_id)
    Q_PROPERTY(QString event_name MEMBER event_name)
    Q_PROPERTY(QString memo MEMBER memo)
    Q_PROPERTY(QString start_time MEMBER start_time)
    Q_PROPERTY(QString end_time MEMBER end_time)
    Q_PROPERTY(bool isAllDay MEMBER isAllDay)
    Q_PROPERTY(bool isRemind MEMBER isRemind)
    Q_PROPERTY(bool isHeader MEMBER isHeader)
    Q_PROPERTY(QString remind_Time MEMBER remind_Time)
    Q_PROPERTY(QString event_seal MEMBER event_seal)
public:
    // schedule_id of the row; -1 until the entry is saved.
    int event_id = -1;
    QString event_name;
    QString memo;
    // "yyyy-MM-dd HH:mm", local time.
    QString start_time;
    // "yyyy-MM-dd HH:mm", or empty for an entry without an end.
    QString end_time;
    bool isAllDay = false;
    // The reminder is still to be delivered into the talk.
    bool isRemind = false;
    // Listed among the talk's header cards while current.
    bool isHeader = false;
    // Lead-time label ("10分前", "1時間前", ...); any other text means "at the start".
    QString remind_Time;
    QString event_seal;

    TSchedule Clone() const { return *this; }
    // When the reminder falls: the start less the lead time of remind_Time.
    QDateTime getNotifyTime() const;
    // The end, or midnight after the start day when there is none.
    QDateTime getEndTime() const;

    bool operator==(const TSchedule &) const = default;
};
Q_DECLARE_METATYPE(TSchedule)
