// The planner tables: schedules, day seals, alarms and memos.
#include "store/DatabaseHelper.h"

#include "platform/Clock.h"
#include "platform/DateText.h"
#include "platform/Preferences.h"
#include "store/PrefKeys.h"
#include "store/TAlarm.h"
#include "store/TDateData.h"
#include "store/TMemo.h"
#include "store/TSchedule.h"

namespace {

// Planner times are zero-padded "yyyy-MM-dd HH:mm" texts, so comparing the texts compares the
// times. A row touches a day when it starts in it, ends in it, or spans it.
constexpr const char *kTouchesDay =
    "(start_time between ?1 and ?2) or (end_time between ?1 and ?2) or (start_time <= ?1 and end_time >= ?2)";

// The form in which t_seals keeps its days and to which the schedule queries add a time, so both
// sides of a text comparison match.
QString dayText(const QDate &day)
{
    return DateText::format(day);
}

} // namespace

// ---- schedules ----

bool DatabaseHelper::CreateSchedulesTable()
{
    // An existing table is left as it is, so a column added here does not reach files that already
    // have one. AUTOINCREMENT keeps a deleted schedule_id from being given out again, so an old id
    // left in t_seals cannot come to mean a newer schedule.
    return write(
        "create table if not exists t_schedules(schedule_id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
        "event_name text, memo text, start_time text, end_time text, is_all_day INTERGER, "
        "is_remind INTERGER, is_header INTERGER, remind_time text, event_seal text)");
}

// The values are bound by position and must follow the column list. Flags go in as 0 or 1 because
// Param holds only int and QString. The table assigns the id, which getLastSchedule() can read
// afterwards.
bool DatabaseHelper::InsertSchedule(const TSchedule &s)
{
    return write("insert into t_schedules(event_name, memo, start_time, end_time, is_all_day, is_remind, "
                 "is_header, remind_time, event_seal) values(?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {s.event_name, s.memo, s.start_time, s.end_time, int(s.isAllDay), int(s.isRemind),
                  int(s.isHeader), s.remind_Time, s.event_seal});
}

// The row is chosen by the id argument, bound last to match the where clause. An id with no row
// changes nothing, which SQLite does not count as a failure.
bool DatabaseHelper::UpdateSchedule(const TSchedule &s, int id)
{
    return write(
        "update t_schedules set event_name = ?, memo = ?, start_time = ?, end_time = ?, is_all_day = ?, "
        "is_remind = ?, is_header = ?, remind_time = ?, event_seal = ? where schedule_id = ?",
        {s.event_name, s.memo, s.start_time, s.end_time, int(s.isAllDay), int(s.isRemind), int(s.isHeader),
         s.remind_Time, s.event_seal, id},
        Log::Statement);
}

// Touches t_schedules only; seals that carry this id are removed by RemoveDateData().
bool DatabaseHelper::DeleteSchedule(int id)
{
    return write("delete from t_schedules where schedule_id = ?", {id}, Log::Statement);
}

// The numbered parameters let two bound values serve all six places in the condition. For
// 2024-05-03 they are "2024-05-03 00:00" and "2024-05-03 23:59"; an entry from 05-02 22:00 to
// 05-04 01:00 neither starts nor ends in that range, but the third test finds it.
ResultTable DatabaseHelper::getSchedules(const QDate &day)
{
    const QString text = dayText(day);
    return run(QByteArray("select * from t_schedules where ") + kTouchesDay +
                   " order by start_time desc, is_all_day asc",
               {text + QStringLiteral(" 00:00"), text + QStringLiteral(" 23:59")});
}

// The day goes into the text comparison as given, so it must be zero-padded: "2024-5-3" would
// compare wrongly.
std::optional<bool> DatabaseHelper::CheckFirstSchedule(int, const QString &day)
{
    const ResultTable rows = run(QByteArray("select count(*) as count from t_schedules where ") + kTouchesDay,
                                 {day + QStringLiteral(" 00:00"), day + QStringLiteral(" 23:59")});
    if (!rows.ok())
        return std::nullopt;
    // count(*) gives one row even when nothing matches, so first() has a row to read here.
    return rows.first().integer("count") == 0;
}

// Text that is not a number becomes 0, which matches no row because the assigned ids start at 1.
ResultTable DatabaseHelper::getSchedules(const QString &id)
{
    return run("select * from t_schedules where schedule_id = ?", {id.toInt()}, Log::Statement);
}

ResultTable DatabaseHelper::getAllSchedules()
{
    return run("select * from t_schedules order by schedule_id");
}

ResultTable DatabaseHelper::getFutureSchedules()
{
    return run("select * from t_schedules where start_time >= ? order by schedule_id", {now()});
}

// Shows header entries that have begun or begin later today and are not over. At 12:00, one that
// ended at 11:59 is left out, while one without an end time stays, however long ago it started.
// Timed entries come before all-day ones.
ResultTable DatabaseHelper::getDisplayReminds()
{
    if (m_preferences.getString(PrefKeys::HideRemind) == DateText::format(m_clock.localNow().date()))
        return {};
    return run(
        "select * from t_schedules where is_header = 1 and start_time < ? "
        "and (end_time = '' or end_time is null or end_time >= ?) order by is_all_day asc, start_time desc",
        {dayStart(1), now()});
}

ResultTable DatabaseHelper::getSendReminds()
{
    // The clock is read once so that both ends of the window come from the same moment. "between"
    // includes both ends.
    const QDateTime current = m_clock.localNow();
    return run("select * from t_schedules where is_remind = 1 and start_time between ? and ? "
               "order by start_time desc",
               {DateText::format(current, DateText::kSchedule),
                DateText::format(current.addDays(8), DateText::kSchedule)});
}

// Also clears remind_time, which updateTodayRemind() leaves in place.
bool DatabaseHelper::updateRemind(int id)
{
    return write("update t_schedules set is_remind = 0, remind_time = '' where schedule_id = ?", {id});
}

// The upper limit is excluded, so an entry starting at 00:00 tomorrow keeps its reminder.
bool DatabaseHelper::updateTodayRemind()
{
    return write("update t_schedules set is_remind = 0 where start_time >= ? and start_time < ?",
                 {dayStart(0), dayStart(1)});
}

// max() on an empty table still returns one row, holding NULL, so the 0 has to cover a NULL as
// well as a missing row. After the newest schedule is deleted, the result is lower than the last
// id given out, so it does not foretell the next one.
std::optional<int> DatabaseHelper::getLastSchedule()
{
    return firstInteger("select max(schedule_id) as schedule_id from t_schedules", "schedule_id", 0);
}

// ---- day seals ----

bool DatabaseHelper::CreateDateDataTable()
{
    return write("create table if not exists t_seals(date_id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                 "date text, schedule_id INTEGER)");
}

// Adds a row without looking for one of the same day, and the table does not forbid two. getSeal()
// then still reads the older one; UpdateDateData() avoids the second row.
bool DatabaseHelper::InsertDateData(const TDateData &data)
{
    return write("insert into t_seals(date, schedule_id) values(?, ?)", {data.date_string, data.schedule_id},
                 Log::Statement);
}

// Reusing the day's date_id makes the insert collide with the old row, which SQLite then replaces.
// Row (7, "2024-05-03", 3) with scheduleId 5 becomes (7, "2024-05-03", 5). If a day has several
// rows, the one with the lowest date_id is replaced, the same one getSeal() reads.
bool DatabaseHelper::UpdateDateData(const QDate &day, int scheduleId)
{
    // With no row for the day the subquery gives NULL and the table assigns a new date_id.
    return write("insert or replace into t_seals(date_id, date, schedule_id) values("
                 "(select date_id from t_seals where date = ?1 order by date_id limit 1), ?1, ?2)",
                 {dayText(day), scheduleId}, Log::Statement);
}

// One schedule may mark several days; all its rows go.
bool DatabaseHelper::RemoveDateData(int scheduleId)
{
    return write("delete from t_seals where schedule_id = ?", {scheduleId}, Log::Statement);
}

std::optional<int> DatabaseHelper::getSeal(const QDate &day)
{
    return firstInteger("select schedule_id from t_seals where date = ? order by date_id limit 1",
                        "schedule_id", 0, {dayText(day)});
}

ResultTable DatabaseHelper::getAllSeals()
{
    return run("select * from t_seals order by date_id");
}

// ---- alarms ----

bool DatabaseHelper::CreateAlarmsTable()
{
    return write("create table if not exists t_alarms(alarm_id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                 "alarm_time text, is_enable INTERGER, repeat text, voice INTERGER, is_sneeze INTERGER)");
}

bool DatabaseHelper::InsertAlarm(const TAlarm &a)
{
    return write(
        "insert into t_alarms(alarm_time, is_enable, repeat, voice, is_sneeze) values(?, ?, ?, ?, ?)",
        {a.alarm_time, int(a.is_enable), a.repeat, a.voice, int(a.is_sneeze)});
}

// alarm_id is bound last, for the where clause; the other values follow the order of the set list.
bool DatabaseHelper::UpdateAlarm(const TAlarm &a)
{
    return write("update t_alarms set alarm_time = ?, is_enable = ?, repeat = ?, voice = ?, is_sneeze = ? "
                 "where alarm_id = ?",
                 {a.alarm_time, int(a.is_enable), a.repeat, a.voice, int(a.is_sneeze), a.alarm_id});
}

ResultTable DatabaseHelper::getAlarms()
{
    return run("select * from t_alarms order by alarm_id desc");
}

// ---- memos (their statements carry the lock and are never logged) ----

bool DatabaseHelper::CreateMemoTable()
{
    return write("create table if not exists t_memo(memo_id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                 "title text, content text, password text, background_id INTERGER, created_time text, "
                 "updated_time text, sort_id INTERGER)");
}

// A new memo starts with sort_id 0. AUTOINCREMENT makes its id the largest, so reading the top row
// finds it. If that read fails, the result is nullopt although the memo is stored.
std::optional<int> DatabaseHelper::InsertMemo(const TMemo &m)
{
    if (!write("insert into t_memo(title, content, password, background_id, created_time, updated_time, "
               "sort_id) "
               "values(?, ?, ?, ?, ?, ?, 0)",
               {m.title, m.content, m.password, m.background_id, m.created_time, m.updated_time}))
        return std::nullopt;
    return firstInteger("select * from t_memo order by memo_id DESC limit 1", "memo_id", -1);
}

// Leaves sort_id alone, so editing a memo does not move it; UpdateSortId() in turn leaves
// updated_time alone.
bool DatabaseHelper::UpdateMemo(const TMemo &m)
{
    return write(
        "update t_memo set title = ?, content = ?, password = ?, background_id = ?, created_time = ?, "
        "updated_time = ? where memo_id = ?",
        {m.title, m.content, m.password, m.background_id, m.created_time, m.updated_time, m.memo_id});
}

bool DatabaseHelper::UpdateSortId(const TMemo &memo, int sortId)
{
    return write("update t_memo set sort_id = ? where memo_id = ?", {sortId, memo.memo_id});
}

bool DatabaseHelper::RemoveMemo(int memoId)
{
    return write("delete from t_memo where memo_id = ?", {memoId});
}

// Memos 1, 2 and 3 with sort ids 0, 5 and 0 come as 2, 1, 3, and reversed as 3, 1, 2.
ResultTable DatabaseHelper::GetAllMemo()
{
    // Equal sort ids list the older memo first, so the reversed list shows the newest on top.
    return run("select * from t_memo order by sort_id desc, memo_id asc");
}
