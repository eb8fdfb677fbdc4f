// The store's operations against the same statements written directly on the SQLite C API, on a
// file with the same settings (WAL, synchronous=FULL, one connection kept open), in the same run.
#include "platform/ManualClock.h"
#include "platform/Preferences.h"
#include "store/DatabaseHelper.h"
#include "store/TSchedule.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int kRounds = 15;
constexpr double kGoal = 1.2;

// The least a caller of the log needs from a row.
struct RawLine
{
    int id = 0;
    int charaId = 0;
    int isMe = 0;
    QString text;
    QString time;
    int isRead = 0;
};

// The plain side of the comparison. It owns one connection for its whole life, while each
// operation prepares, runs and finalizes its own statement, so the cost of compiling the SQL is
// part of each raw figure.
class RawDb
{
public:
    explicit RawDb(const QString &path)
    {
        // NOMUTEX turns off SQLite's locking on this connection, so it must not be used from two
        // threads at once.
        sqlite3_open_v2(path.toUtf8().constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        // The journal mode is stored in the file, but synchronous belongs to the connection and
        // has to be set on each open. Both decide how much each commit costs, so a change here
        // shifts the raw figures.
        sqlite3_exec(m_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
        sqlite3_exec(
            m_db,
            "create table if not exists t_chat_log(chat_log_id INTEGER PRIMARY KEY, chara_id INTEGER, "
            "is_me INTEGER, chat_log TEXT, reply_time TEXT, is_read INTEGER DEFAULT 0)",
            nullptr, nullptr, nullptr);
        // SQLite gives integer affinity to any declared type containing INT, so the INTERGER
        // columns hold the bound flags as integers.
        sqlite3_exec(
            m_db,
            "create table if not exists t_schedules(schedule_id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
            "event_name text, memo text, start_time text, end_time text, is_all_day INTERGER, "
            "is_remind INTERGER, is_header INTERGER, remind_time text, event_seal text)",
            nullptr, nullptr, nullptr);
    }
    ~RawDb() { sqlite3_close_v2(m_db); }

    // The caller owns the statement and must finalize it. The result is null when the SQL does not
    // compile, for instance when a table is absent.
    sqlite3_stmt *prepare(const char *sql)
    {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr);
        return statement;
    }

    static void bindText(sqlite3_stmt *statement, int index, const QString &text)
    {
        // The length is in bytes, two for each UTF-16 unit, so five kana are passed as 10.
        // SQLITE_TRANSIENT makes SQLite take its own copy, which lets callers bind temporaries
        // such as the joined day strings in getSchedules.
        sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
    }

    // The byte count comes from SQLite, so text is not cut at an embedded zero. A NULL column
    // gives a null pointer with length 0 and ends as an empty string. The copy into a QString is
    // needed because SQLite's buffer lasts only until the next step or finalize.
    static QString text(sqlite3_stmt *statement, int column)
    {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                                 sqlite3_column_bytes(statement, column));
    }

    // No transaction is opened, so each insert commits by itself and, with synchronous=FULL, waits
    // for the disk. That wait is the main part of the cost being compared.
    void insertLine(int charaId, const QString &line, const QString &time, int isMe)
    {
        sqlite3_stmt *s =
            prepare("insert into t_chat_log(chara_id, chat_log, reply_time, is_me) values(?, ?, ?, ?)");
        sqlite3_bind_int(s, 1, charaId);
        bindText(s, 2, line);
        bindText(s, 3, time);
        sqlite3_bind_int(s, 4, isMe);
        sqlite3_step(s);
        sqlite3_finalize(s);
    }

    // Returns at most 200 rows, newest first, since chat_log_id grows with each insert.
    std::vector<RawLine> findByCharaId(int charaId)
    {
        sqlite3_stmt *s =
            prepare("select * from t_chat_log where chara_id = ? order by chat_log_id desc limit 200");
        sqlite3_bind_int(s, 1, charaId);
        std::vector<RawLine> rows;
        while (sqlite3_step(s) == SQLITE_ROW) {
            // select * delivers columns in the order of the create table statement: id, character,
            // is_me, text, time, is_read. Reordering that statement would put values in the wrong
            // fields without an error.
            rows.push_back({sqlite3_column_int(s, 0), sqlite3_column_int(s, 1), sqlite3_column_int(s, 2),
                            text(s, 3), text(s, 4), sqlite3_column_int(s, 5)});
        }
        sqlite3_finalize(s);
        return rows;
    }

    // Keeps the newest 200 rows of charaId and deletes everything else in the table. The outer
    // condition does not name the character, which makes no difference here because the benchmark
    // stores lines for character 1 only.
    void removeOldData(int charaId)
    {
        sqlite3_stmt *s =
            prepare("delete from t_chat_log where chat_log_id not in ( select chat_log_id from t_chat_log "
                    "where chara_id = ? order by chat_log_id desc limit 200 )");
        sqlite3_bind_int(s, 1, charaId);
        sqlite3_step(s);
        sqlite3_finalize(s);
    }

    // schedule_id is left out so that SQLite assigns it. The bind positions follow the column list
    // of the insert, not the field order of TSchedule.
    void insertSchedule(const TSchedule &e)
    {
        sqlite3_stmt *s =
            prepare("insert into t_schedules(event_name, memo, start_time, end_time, is_all_day, is_remind, "
                    "is_header, remind_time, event_seal) values(?, ?, ?, ?, ?, ?, ?, ?, ?)");
        bindText(s, 1, e.event_name);
        bindText(s, 2, e.memo);
        bindText(s, 3, e.start_time);
        bindText(s, 4, e.end_time);
        sqlite3_bind_int(s, 5, e.isAllDay);
        sqlite3_bind_int(s, 6, e.isRemind);
        sqlite3_bind_int(s, 7, e.isHeader);
        bindText(s, 8, e.remind_Time);
        bindText(s, 9, e.event_seal);
        sqlite3_step(s);
        sqlite3_finalize(s);
    }

    // Every column of the day's rows, as a schedule reader takes them.
    int getSchedules(const QString &day)
    {
        // The three conditions find entries that start in the day, end in it, or span it whole.
        // For 2024-06-02, an entry from 2024-06-01 22:00 to 2024-06-02 02:00 matches by its end.
        // Times are compared as text, which is chronological only because all of them have the
        // form yyyy-MM-dd HH:mm.
        sqlite3_stmt *s = prepare(
            "select * from t_schedules where (start_time between ?1 and ?2) or (end_time between ?1 "
            "and ?2) or (start_time <= ?1 and end_time >= ?2) order by start_time desc, is_all_day asc");
        // ?1 and ?2 appear several times in the SQL but are bound once each.
        bindText(s, 1, day + QStringLiteral(" 00:00"));
        bindText(s, 2, day + QStringLiteral(" 23:59"));
        int n = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            TSchedule e;
            e.event_id = sqlite3_column_int(s, 0);
            e.event_name = text(s, 1);
            e.memo = text(s, 2);
            e.start_time = text(s, 3);
            e.end_time = text(s, 4);
            e.isAllDay = sqlite3_column_int(s, 5) == 1;
            e.isRemind = sqlite3_column_int(s, 6) == 1;
            e.isHeader = sqlite3_column_int(s, 7) == 1;
            e.remind_Time = text(s, 8);
            e.event_seal = text(s, 9);
            // Sums the title lengths so that the rows built here have a visible use; the return
            // value is not a number of rows.
            n += int(e.event_name.size());
        }
        sqlite3_finalize(s);
        return n;
    }

private:
    sqlite3 *m_db = nullptr;
};

struct Figures
{
    double store = 0;
    double raw = 0;
};

// Works on its own copy, so sorting does not disturb the caller's order. The vector must not be
// empty, as at() would throw.
double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() / 2);
}

// One timer spans the whole batch, so its own cost is shared out: 200 inserts in 30 ms come to 150
// us each.
double timed(int ops, const std::function<void()> &op)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < ops; ++i)
        op();
    return double(timer.nsecsElapsed()) / 1000.0 / ops;
}

// Median microseconds per operation of each side, their rounds taking turns so that neither
// gets the warmer disk; prepare runs untimed before each round.
Figures usPerOp(int opsPerRound, const std::function<void()> &prepareStore,
                const std::function<void()> &store, const std::function<void()> &prepareRaw,
                const std::function<void()> &raw)
{
    std::vector<double> storeSamples, rawSamples;
    for (int round = 0; round < kRounds; ++round) {
        // Each side is prepared directly before its own timed part, so neither preparation leaks
        // into the other side's time.
        prepareRaw();
        rawSamples.push_back(timed(opsPerRound, raw));
        prepareStore();
        storeSamples.push_back(timed(opsPerRound, store));
    }
    // Positional, matching Figures: store first, then raw, although raw runs first in each round.
    return {median(storeSamples), median(rawSamples)};
}

void report(const char *name, const Figures &f)
{
    std::printf("store_%s_raw: %.1f us/op\n", name, f.raw);
    std::printf("store_%s: %.1f us/op ratio %.2f goal <= %.1f\n", name, f.store, f.store / f.raw, kGoal);
}

QString line(int i)
{
    return QStringLiteral("今日はいい天気だね、おでかけしよう♪ %1").arg(i);
}

TSchedule yearEntry(int i)
{
    // Three entries a day through 2024: one all day, one in the morning with a reminder, one
    // running into the next day.
    const QDate day = QDate(2024, 1, 1).addDays(i / 3);
    // Division by three picks the day and the remainder picks the kind: i = 4 is the morning entry
    // of 2 January, and i = 1097 the overnight one of 31 December.
    const QString d = day.toString(QStringLiteral("yyyy-MM-dd"));
    TSchedule e;
    e.event_name = QStringLiteral("予定 %1").arg(i);
    e.memo = QStringLiteral("メモ");
    e.event_seal = QStringLiteral("work");
    switch (i % 3) {
    case 0:
        e.start_time = d + QStringLiteral(" 00:00");
        e.end_time = d + QStringLiteral(" 23:59");
        e.isAllDay = true;
        break;
    case 1:
        e.start_time = d + QStringLiteral(" 09:30");
        e.end_time = d + QStringLiteral(" 11:00");
        e.isRemind = e.isHeader = true;
        e.remind_Time = QStringLiteral("10分前");
        break;
    default:
        e.start_time = d + QStringLiteral(" 22:00");
        // The date arithmetic carries over month and year ends, so the last entry finishes on
        // 2025-01-01 02:00. These overnight entries make a day's query also return one that began
        // the day before.
        e.end_time = day.addDays(1).toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 02:00");
        break;
    }
    return e;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Declared before both databases, so it is destroyed after them and the files are closed when
    // the directory is removed.
    QTemporaryDir dir;
    ManualClock clock(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
    Preferences prefs(dir.filePath(QStringLiteral("prefs.json")));
    DatabaseHelper store(dir.filePath(DatabaseHelper::kFileName), clock, prefs);
    // Has to come before the first InsertSchedule below.
    store.CreateSchedulesTable();
    RawDb raw(dir.filePath(QStringLiteral("raw.db")));
    const QString time = QStringLiteral("12:34");
    const auto nothing = [] {};
    volatile qsizetype sink = 0;

    // Shared by both sides and never reset, so no line text repeats. In the first round raw writes
    // 0 to 199 and the store 200 to 399.
    int n = 0;
    report("InsertDB", usPerOp(
                           200, nothing, [&] { store.InsertDB(1, line(n++), time, 0); }, nothing,
                           [&] { raw.insertLine(1, line(n++), time, 0); }));

    // Both logs now hold thousands of lines of character 1: keep the newest 200.
    raw.removeOldData(1);
    (void)store.removeOldData(1);
    // The prune just before leaves each side with 200 rows, so every read returns a full result of
    // the same size.
    report("findByCharaId_200", usPerOp(
                                    50, nothing, [&] { sink = sink + store.findByCharaId(1).size(); },
                                    nothing, [&] { sink = sink + qsizetype(raw.findByCharaId(1).size()); }));

    // Each round: 50 new lines on top of 200, then one prune back to 200.
    report("removeOldData_250", usPerOp(
                                    1,
                                    [&] {
                                        // This brings the log from 200 to 250 rows, and the timed
                                        // prune deletes 50. The batch size is 1 because a second
                                        // prune in the same round would find nothing to delete.
                                        for (int i = 0; i < 50; ++i)
                                            store.InsertDB(1, line(n++), time, 0);
                                    },
                                    [&] { (void)store.removeOldData(1); },
                                    [&] {
                                        for (int i = 0; i < 50; ++i)
                                            raw.insertLine(1, line(n++), time, 0);
                                    },
                                    [&] { raw.removeOldData(1); }));

    // 2024 is a leap year, so 366 * 3 = 1,098 entries go into each database in the same order.
    for (int i = 0; i < 366 * 3; ++i) {
        raw.insertSchedule(yearEntry(i));
        store.InsertSchedule(yearEntry(i));
    }
    // Each side has its own day counter, so both ask for the same sequence of days. Over 15 rounds
    // of 60 calls that is 900 queries: the year twice, then its first 168 days again.
    int storeDay = 0;
    int rawDay = 0;
    report("getSchedules_year",
           usPerOp(
               60, nothing,
               [&] { sink = sink + store.getSchedules(QDate(2024, 1, 1).addDays(storeDay++ % 366)).size(); },
               nothing,
               [&] {
                   // The day is turned into text inside the timed call, so that conversion counts
                   // towards the raw figure.
                   sink =
                       sink +
                       raw.getSchedules(
                           QDate(2024, 1, 1).addDays(rawDay++ % 366).toString(QStringLiteral("yyyy-MM-dd")));
               }));
    return 0;
}
