#pragma once

#include <array>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

class Clock;

// One of the four alarms, a row of t_alarms.
struct TAlarm
{
    Q_GADGET
    Q_PROPERTY(int alarm_id MEMBER alarm_id)
    Q_PROPERTY(QString alarm_time MEMBER alarm_time)
    Q_PROPERTY(bool is_enable MEMBER is_enable)
    Q_PROPERTY(QString repeat MEMBER repeat)
    Q_PROPERTY(int voice MEMBER voice)
    Q_PROPERTY(bool is_sneeze MEMBER is_sneeze)
public:
    // Weekday letters, Sunday first: the index is the weekday number with Sunday = 0.
    static const std::array<QString, 7> weekDays;
    // The voice lines by voice index: notification text and voice title.
    static const std::array<QString, 6> voiceNames;

    // 1 to 4.
    int alarm_id = 0;
    // "yyyy-MM-dd H:mm": the next ring as last computed; a repeating alarm uses only the time.
    QString alarm_time = QStringLiteral("1900-01-01 0:00");
    bool is_enable = false;
    // Weekday letters each followed by a space, Sunday first; empty for a one-shot alarm.
    QString repeat;
    // Index into voiceNames, 0 to 5.
    int voice = 0;
    // Snooze on.
    bool is_sneeze = false;

    TAlarm Clone() const { return *this; }

    // "H:mm", the part of alarm_time after the date.
    QString getTimeText() const;
    QTime GetTime() const;
    QDateTime getAlarmTime() const;
    // Entry i is true when the alarm repeats on weekDays[i].
    std::array<bool, 7> getRepeat() const;
    QString getVoiceText() const;
    // The label of the list and editor: "毎日", "平日", "週末", "しない", "毎月曜日", ...
    QString getRepeatText() const;

    // The 21 notification ids of this alarm: entry 3d + j is weekday d, slot j (0 ring, 1 and 2
    // the snoozes).
    QList<int> GetAlarmNotif() const;

    // Whole seconds until the next ring of the alarm, from the app's clock or a given moment.
    int GetNextAlarm() const;
    int GetNextAlarm(const QDateTime &now) const;
    // Whole seconds until the next ring on weekday day (Sunday = 0).
    int GetNextWeekdayAlarm(int day) const;
    int GetNextWeekdayAlarm(int day, const QDateTime &now) const;

    bool operator==(const TAlarm &) const = default;
};
Q_DECLARE_METATYPE(TAlarm)
