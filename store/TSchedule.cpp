/*
 * Works out the two moments that follow from an entry's texts, the reminder and the end.
 */
#include "store/TSchedule.h"

#include "platform/DateText.h"

QDateTime TSchedule::getNotifyTime() const
{
    const QDateTime start = DateText::parse(start_time, DateText::kSchedule);
    if (remind_Time == u"10分前")
        return start.addSecs(-10 * 60);
    if (remind_Time == u"1時間前")
        return start.addSecs(-60 * 60);
    if (remind_Time == u"2時間前")
        return start.addSecs(-2 * 60 * 60);
    // Whole days are taken off the calendar date, so the reminder keeps the start's clock time
    // even across a daylight saving change.
    if (remind_Time == u"1日前")
        return start.addDays(-1);
    if (remind_Time == u"1週間前")
        return start.addDays(-7);
    return start;
}

QDateTime TSchedule::getEndTime() const
{
    if (!end_time.isEmpty())
        return DateText::parse(end_time, DateText::kSchedule);
    const QDateTime start = DateText::parse(start_time, DateText::kSchedule);
    // A start of 2024-05-01 18:00 ends at 2024-05-02 00:00.
    return QDateTime(start.date().addDays(1), QTime(0, 0));
}
