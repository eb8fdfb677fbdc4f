#pragma once

#include <optional>
#include <QDateTime>

// The dates of the character's greetings: the user's birthday from its profile text, the n-th
// weekday of a month, and the per-user delay that spreads everyone's greeting over three hours.
namespace EventCalendar {

struct MonthDay
{
    int month = 0;
    int day = 0;
};

// "4月1日" (month, "月", day, "日"); none when the text is not of that form or names no day of a
// leap year.
std::optional<MonthDay> parseBirthday(const QString &text);
// The next birthday at 00:00, from now on: this year's while it is still ahead, else next
// year's. February 29 is the first leap year's, from this one on, whose day is still ahead.
QDateTime nextBirthday(const MonthDay &birthday, const QDateTime &now);
// The n-th given weekday of the month (Qt's numbering, Monday = 1 ... Sunday = 7), searching
// forward from day 7n - 6, at 13:00 plus delayMinutes.
QDateTime nthWeekday(int year, int month, int dayOfWeek, int n, int delayMinutes);
// Minutes of delay from the last character of the user id: 2-3 → 45, 4-5 → 90, 6-7 → 135,
// 8-9 → 180, anything else (an empty id too) → 0.
int delayMinutes(const QString &userId);

} // namespace EventCalendar
