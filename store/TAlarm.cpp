/*
 * Derives from an alarm's stored texts its labels, its notification ids and the seconds to its
 * next ring. The letters in weekDays link the repeat text to weekday numbers with Sunday as 0. The
 * overloads that take a moment do the arithmetic; those without one pass them the app clock's
 * local time.
 */
#include "store/TAlarm.h"

#include "platform/Clock.h"
#include "platform/DateText.h"
#include "platform/Engine.h"

#include <algorithm>

namespace {

// Qt counts Monday = 1 ... Sunday = 7; the alarms count Sunday = 0.
int weekdayOf(const QDate &date)
{
    return date.dayOfWeek() % 7;
}

QDateTime localNow()
{
    return Engine::instance()->clock().localNow();
}

} // namespace

const std::array<QString, 7> TAlarm::weekDays = {
    QStringLiteral("日"), QStringLiteral("月"), QStringLiteral("火"), QStringLiteral("水"),
    QStringLiteral("木"), QStringLiteral("金"), QStringLiteral("土"),
};

const std::array<QString, 6> TAlarm::voiceNames = {
    QStringLiteral("おはよ～♪　朝だよ　今日はどんな一日になるかな？"),
    QStringLiteral("お～は～よ～♪　きょうは　ピルナといっしょに　いこ～♪"),
    QStringLiteral("おきて～♪　今日も一日リラックスして頑張ろう！"),
    QStringLiteral("まだねてるのかな…？　ピルナ心配…　お～き～て～！　おねがい♡"),
    QStringLiteral("時間だよ～！　ピルナとひとやすみしよ♪"),
    QStringLiteral("お疲れ様♪　いっぱいがんばったね　ピルナが花丸あげちゃうよ♪"),
};

QString TAlarm::getTimeText() const
{
    // Skips the ten date characters and the space: "2024-05-01 7:30" gives "7:30".
    return alarm_time.mid(11);
}

QTime TAlarm::GetTime() const
{
    return QTime::fromString(getTimeText(), QStringLiteral("H:mm"));
}

QDateTime TAlarm::getAlarmTime() const
{
    return DateText::parse(alarm_time, DateText::kAlarm);
}

std::array<bool, 7> TAlarm::getRepeat() const
{
    // Order and spacing of the letters do not matter here, unlike in getRepeatText(), whose
    // comparisons need the exact text with its trailing space.
    std::array<bool, 7> days{};
    for (int i = 0; i < 7; ++i)
        days[i] = repeat.contains(weekDays[i]);
    return days;
}

QString TAlarm::getVoiceText() const
{
    return voice >= 0 && voice < int(voiceNames.size()) ? voiceNames[voice] : QString();
}

QString TAlarm::getRepeatText() const
{
    if (repeat == u"日 月 火 水 木 金 土 ")
        return QStringLiteral("毎日");
    if (repeat == u"月 火 水 木 金 ")
        return QStringLiteral("平日");
    if (repeat == u"日 土 ")
        return QStringLiteral("週末");
    if (repeat.isEmpty())
        return QStringLiteral("しない");
    // One letter and its space: "月 " becomes "毎月曜日".
    if (repeat.size() == 2)
        return QStringLiteral("毎") + repeat.left(1) + QStringLiteral("曜日");
    return QStringLiteral("毎 ") + repeat;
}

QList<int> TAlarm::GetAlarmNotif() const
{
    QList<int> ids;
    ids.reserve(21);
    // Alarm 1 gets 75 to 95 and alarm 2 gets 100 to 120. The step of 25 is larger than the 21 ids,
    // so no two alarms share one.
    const int base = 25 * alarm_id + 50;
    for (int entry = 0; entry < 21; ++entry)
        ids.append(base + entry);
    return ids;
}

int TAlarm::GetNextAlarm() const
{
    return GetNextAlarm(localNow());
}

int TAlarm::GetNextAlarm(const QDateTime &now) const
{
    // A one-shot alarm counts with its full date, so a moment already past gives a negative
    // number.
    if (repeat.isEmpty())
        return int(now.secsTo(getAlarmTime()));
    const QTime time = GetTime();
    // A time equal to now counts as passed and moves on to tomorrow.
    QDate day = time > now.time() ? now.date() : now.date().addDays(1);
    const std::array<bool, 7> days = getRepeat();
    // A repeat text without any weekday letter would never match: it rings on the next day
    // its time comes, instead of searching forever.
    if (std::find(days.begin(), days.end(), true) != days.end()) {
        while (!days[weekdayOf(day)])
            day = day.addDays(1);
    }
    return int(now.secsTo(QDateTime(day, time)));
}

int TAlarm::GetNextWeekdayAlarm(int day) const
{
    return GetNextWeekdayAlarm(day, localNow());
}

int TAlarm::GetNextWeekdayAlarm(int day, const QDateTime &now) const
{
    // Adding 7 keeps the remainder from going negative: on a Wednesday (3), Monday (1) gives (1 +
    // 7 - 3) % 7 = 5 days ahead.
    const int ahead = (day + 7 - weekdayOf(now.date())) % 7;
    QDateTime target(now.date().addDays(ahead), GetTime());
    // Today's ring moves on a week only once it is past; at the exact moment the result is 0.
    if (now > target)
        target = target.addDays(7);
    return int(now.secsTo(target));
}
