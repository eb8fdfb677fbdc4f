/*
 * Remembers in the planner's database which calendar event became which schedule, so that an event
 * read again can be matched to its entry. Opening creates the table and drops links whose schedule
 * is gone. If that opening fails, lookups find nothing and link() returns false.
 */
#include "screens/schedule/CalendarLinks.h"

#include "platform/DebugLog.h"
#include "store/sqlite/SqliteStatement.h"

CalendarLinks::CalendarLinks(const QString &databasePath)
{
    m_open = m_db.open(databasePath) &&
             m_db.execute("create table if not exists t_calendar_links(event_key text not null primary key, "
                          "schedule_id integer not null)");
    if (!m_open) {
        qCWarning(lumoraLog, "calendar links unavailable: %s", qPrintable(m_db.lastError()));
        return;
    }
    // Before the planner has made its table there is nothing to keep.
    m_db.execute(
        "delete from t_calendar_links where schedule_id not in (select schedule_id from t_schedules)");
}

std::optional<int> CalendarLinks::scheduleOf(const QString &key)
{
    if (!m_open)
        return std::nullopt;
    SqliteStatement statement(m_db.handle(), "select schedule_id from t_calendar_links where event_key = ?");
    statement.bind(1, key);
    if (statement.step() != SqliteStatement::Step::Row)
        return std::nullopt;
    const SqlValue value = statement.value(0);
    if (const int *id = std::get_if<int>(&value))
        return *id;
    return std::nullopt;
}

QString CalendarLinks::keyOf(int scheduleId)
{
    if (!m_open)
        return {};
    // Several keys may point to one schedule; the lowest rowid makes the choice repeatable.
    SqliteStatement statement(
        m_db.handle(), "select event_key from t_calendar_links where schedule_id = ? order by rowid limit 1");
    statement.bind(1, scheduleId);
    if (statement.step() != SqliteStatement::Step::Row)
        return {};
    const SqlValue value = statement.value(0);
    const QString *key = std::get_if<QString>(&value);
    return key ? *key : QString();
}

// Stores all the links or none. A key already present is pointed to the new schedule.
bool CalendarLinks::link(const QHash<QString, int> &links)
{
    if (!m_open || !m_db.execute("begin immediate"))
        return false;
    SqliteStatement statement(m_db.handle(),
                              "insert or replace into t_calendar_links(event_key, schedule_id) values(?, ?)");
    bool ok = statement.isPrepared();
    for (auto it = links.begin(); ok && it != links.end(); ++it) {
        statement.bind(1, it.key());
        statement.bind(2, it.value());
        ok = statement.step() == SqliteStatement::Step::Done;
        // A stepped statement must be reset before new values can be bound for the next row.
        statement.reset();
    }
    if (ok && m_db.execute("commit"))
        return true;
    // SQLite may already have ended the transaction itself after an error, and a rollback would
    // then fail.
    if (m_db.inTransaction())
        m_db.execute("rollback");
    qCWarning(lumoraLog, "calendar links not stored: %s", qPrintable(m_db.lastError()));
    return false;
}
