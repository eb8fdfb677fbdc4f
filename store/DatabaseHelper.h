#pragma once

#include "store/ResultTable.h"
#include "store/sqlite/SqliteDatabase.h"
#include "store/sqlite/SqliteStatementCache.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <QByteArrayView>
#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <variant>

class Clock;
class Preferences;
struct TAlarm;
struct TDateData;
struct TMemo;
struct TSchedule;

// The one access point to "mydata.db": the talk's message log and the planner tables. Every
// operation runs its statement with bound values on one connection kept open for the store's
// lifetime, so each sees what the ones before it wrote.
//
// A statement that fails is logged at error level and reported to the caller: row results come
// back empty and not ok(), numbers as nullopt, writes as false. Rows written before stay written.
class DatabaseHelper
{
public:
    static inline const QString kFileName = QStringLiteral("mydata.db");

    // Opens (or creates) the file at path. Clock gives "now", "today" and "tomorrow"; the
    // preferences hold "HideRemind".
    DatabaseHelper(const QString &path, const Clock &clock, Preferences &preferences);
    // "mydata.db" in the engine's data folder, with the engine's clock and preferences.
    DatabaseHelper();
    ~DatabaseHelper();
    DatabaseHelper(const DatabaseHelper &) = delete;
    DatabaseHelper &operator=(const DatabaseHelper &) = delete;

    // True once after a file that was not a database was set aside ("<name>.broken-<time>") and
    // a fresh one started in its place, by this helper or another on the same file; the talk
    // then tells the user.
    [[nodiscard]] bool takeRenewedNotice();

    // Runs the operations of work in one transaction: what they wrote stays only when work
    // returns true and the commit succeeds; otherwise none of it does.
    bool Transaction(const std::function<bool()> &work);

    // ---- message log (t_chat_log) ----

    bool InsertDB(int charaId, const QString &chatLog, const QString &replyTime, int isMe);
    // Appends the lines in order in one transaction, so they cost one commit and are stored
    // whole or not at all. The first line's chat_log_id (the others follow it one by one), or
    // nullopt with nothing stored.
    [[nodiscard]] std::optional<int> InsertLines(int charaId, const QStringList &lines,
                                                 const QString &replyTime, int isMe);
    // The newest 200 lines of the character, newest first.
    [[nodiscard]] ResultTable findByCharaId(int charaId);
    // Keeps only the newest 200 lines of the character; every other character's lines go too.
    bool removeOldData(int charaId);
    // One row with the column "count".
    [[nodiscard]] ResultTable countUnreadByCharaId(int charaId);
    [[nodiscard]] ResultTable updateReadedByCharaId(int charaId);
    // The largest chat_log_id, 0 on an empty table; the next line stored gets this + 1.
    [[nodiscard]] std::optional<int> getLastMessageId();
    // Turns a missed call line into an answered one ("telephone" -> "receivedcall"); 0 when
    // there is no such row.
    [[nodiscard]] std::optional<int> updateMissCallMessage(int id);
    bool DeleteDB();
    // 0 deletes every line.
    bool DeleteDB(int charaId);
    // Only the store's own tables can be dropped.
    bool DropTable(const QString &tableName);

    // ---- schedules (t_schedules) ----

    bool CreateSchedulesTable();
    bool InsertSchedule(const TSchedule &schedule);
    bool UpdateSchedule(const TSchedule &schedule, int id);
    bool DeleteSchedule(int id);
    // Entries that touch the day; start_time descending, then is_all_day ascending.
    [[nodiscard]] ResultTable getSchedules(const QDate &day);
    // True when no entry touches the day ("yyyy-MM-dd"); the id is not used.
    [[nodiscard]] std::optional<bool> CheckFirstSchedule(int id, const QString &day);
    // The row of that schedule_id.
    [[nodiscard]] ResultTable getSchedules(const QString &id);
    [[nodiscard]] ResultTable getAllSchedules();
    // Entries starting now or later.
    [[nodiscard]] ResultTable getFutureSchedules();
    // The talk's header cards; none while "HideRemind" is today's date.
    [[nodiscard]] ResultTable getDisplayReminds();
    // Reminders still to be delivered that start between now and now + 8 days.
    [[nodiscard]] ResultTable getSendReminds();
    bool updateRemind(int id);
    bool updateTodayRemind();
    // The largest schedule_id, 0 on an empty table.
    [[nodiscard]] std::optional<int> getLastSchedule();

    // ---- day seals (t_seals) ----

    bool CreateDateDataTable();
    bool InsertDateData(const TDateData &data);
    // One row per day: replaces the day's row keeping its date_id, or adds one.
    bool UpdateDateData(const QDate &day, int scheduleId);
    bool RemoveDateData(int scheduleId);
    // The schedule_id of the day's row, 0 when the day has none.
    [[nodiscard]] std::optional<int> getSeal(const QDate &day);
    [[nodiscard]] ResultTable getAllSeals();

    // ---- alarms (t_alarms) ----

    bool CreateAlarmsTable();
    bool InsertAlarm(const TAlarm &alarm);
    bool UpdateAlarm(const TAlarm &alarm);
    // By alarm_id descending.
    [[nodiscard]] ResultTable getAlarms();

    // ---- memos (t_memo) ----

    bool CreateMemoTable();
    // The new memo's id (-1 when the table is still empty afterwards).
    [[nodiscard]] std::optional<int> InsertMemo(const TMemo &memo);
    bool UpdateMemo(const TMemo &memo);
    bool UpdateSortId(const TMemo &memo, int sortId);
    bool RemoveMemo(int memoId);
    // By sort_id descending.
    [[nodiscard]] ResultTable GetAllMemo();

private:
    using Param = std::variant<int, QString>;
    enum class Log
    {
        Quiet,
        Statement
    };

    void openFile();
    // False (logged) when the statement could not run.
    bool execute(const char *sql);
    // Takes back the open transaction, if a failure has not ended it already.
    void rollback();
    ResultTable run(QByteArrayView sql, std::initializer_list<Param> params = {}, Log log = Log::Quiet);
    static ResultTable collect(SqliteStatement &statement);
    bool write(QByteArrayView sql, std::initializer_list<Param> params = {}, Log log = Log::Quiet);
    std::optional<int> firstInteger(QByteArrayView sql, QAnyStringView column, int whenEmpty,
                                    std::initializer_list<Param> params = {});
    QString now() const;
    QString dayStart(int daysFromToday) const;

    // Files renewed whose user has not been told yet (main thread only).
    static inline QSet<QString> s_renewedUntold;

    QString m_path;
    const Clock &m_clock;
    Preferences &m_preferences;
    SqliteDatabase m_db;
    // After the connection, so the statements go first.
    SqliteStatementCache m_statements;
};
