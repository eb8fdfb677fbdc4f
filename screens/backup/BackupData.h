#pragma once

#include "store/TAlarm.h"
#include "store/TDateData.h"
#include "store/TSchedule.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// The user's planner data and profile as one backup document.
struct BackupData
{
    QString user_name;
    // "4月1日" or "".
    QString user_birthday;
    // 1 where the user rests on that weekday, Sunday first.
    std::array<int, 7> user_rests{};
    // Always the four alarms.
    QList<TAlarm> alarms;
    QList<TSchedule> schedules;
    // Only schedule_id and date_string travel.
    QList<TDateData> seals;

    bool operator==(const BackupData &) const = default;
};

// The document's JSON form, members in the order other installations write and read them:
// user_name, user_birthday, user_rests, alarms, schedules, seals.
namespace BackupDocument {

// What a document read back may hold at most: it comes from outside the app.
inline constexpr qsizetype kMaxBytes = 4 * 1024 * 1024;
inline constexpr qsizetype kMaxSchedules = 20000;
inline constexpr qsizetype kMaxSeals = 20000;
inline constexpr qsizetype kMaxTextLength = 10000;

QByteArray write(const BackupData &data);

// The document, or nullopt (with the reason in why) when the text is not a whole backup
// document: a member missing or of the wrong type, a value out of its range, past a bound.
std::optional<BackupData> read(const QByteArray &json, QString *why = nullptr);

// The month and day of a birthday "M月D日"; nullopt when the text is not one.
std::optional<std::pair<int, int>> birthday(const QString &text);

// A size in bytes (decimal text) as the screens show it: "容量計算：" + the kilobytes to one
// decimal in their shortest form + "KB" (345 -> 0.3, 360 -> 0.4, 2000 -> 2); nullopt when the
// text is not a size.
std::optional<QString> sizeText(const QString &bytes);

} // namespace BackupDocument
