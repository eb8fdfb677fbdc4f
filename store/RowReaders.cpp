/*
 * Turns single table rows into schedule, alarm and memo records by column name. Each reader
 * assigns the fields straight from the row, so a NULL or missing column replaces the struct's own
 * default with the fallback of the row accessor.
 */
#include "store/RowReaders.h"

namespace {

bool flag(const ResultRow &row, QAnyStringView column)
{
    // integer() falls back to 0 here, so NULL, a missing column and a value such as 2 all read as
    // false.
    return row.integer(column) == 1;
}

} // namespace

TSchedule readSchedule(const ResultRow &row)
{
    TSchedule s;
    s.event_id = row.integer("schedule_id", -1);
    s.event_name = row.text("event_name");
    s.memo = row.text("memo");
    s.start_time = row.text("start_time");
    s.end_time = row.text("end_time");
    s.isAllDay = flag(row, "is_all_day");
    s.isRemind = flag(row, "is_remind");
    s.isHeader = flag(row, "is_header");
    s.remind_Time = row.text("remind_time");
    s.event_seal = row.text("event_seal");
    return s;
}

TAlarm readAlarm(const ResultRow &row)
{
    TAlarm a;
    a.alarm_id = row.integer("alarm_id");
    // A NULL time gives an empty text, not the 1900 default that a new TAlarm starts with.
    a.alarm_time = row.text("alarm_time");
    a.is_enable = flag(row, "is_enable");
    a.repeat = row.text("repeat");
    a.voice = row.integer("voice");
    a.is_sneeze = flag(row, "is_sneeze");
    return a;
}

TMemo readMemo(const ResultRow &row)
{
    TMemo m;
    m.memo_id = row.integer("memo_id", -1);
    m.title = row.text("title");
    m.content = row.text("content");
    m.password = row.text("password");
    m.background_id = row.integer("background_id", -1);
    m.created_time = row.text("created_time");
    m.updated_time = row.text("updated_time");
    return m;
}
