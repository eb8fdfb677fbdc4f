// A character reply of 10,000 lines taken in by the chat session's delivery (split, stored in one
// transaction, queued for one routine) against the same rows inserted raw on the SQLite C API in
// one transaction, on files with the same settings (WAL, synchronous=FULL), in the same run.
#include "net/chat/ReplyDelivery.h"
#include "platform/FrameLoop.h"
#include "platform/ManualClock.h"
#include "platform/Preferences.h"
#include "store/DatabaseHelper.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int kLines = 10000;
constexpr int kRounds = 11;
constexpr double kGoal = 1.5;

void insertRaw(sqlite3 *db, const QStringList &lines, const QString &time)
{
    sqlite3_exec(db, "begin immediate", nullptr, nullptr, nullptr);
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, "insert into t_chat_log(chara_id, chat_log, reply_time, is_me) values(?, ?, ?, ?)",
                       -1, &s, nullptr);
    for (const QString &line : lines) {
        sqlite3_bind_int(s, 1, 1);
        sqlite3_bind_text16(s, 2, line.utf16(), int(line.size() * 2), SQLITE_TRANSIENT);
        sqlite3_bind_text16(s, 3, time.utf16(), int(time.size() * 2), SQLITE_TRANSIENT);
        sqlite3_bind_int(s, 4, 0);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
}

double msOf(const std::function<void()> &op)
{
    QElapsedTimer timer;
    timer.start();
    op();
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    ManualClock clock;
    FrameLoop frames(clock);
    Preferences prefs(dir.filePath(QStringLiteral("prefs.json")));
    DatabaseHelper store(dir.filePath(DatabaseHelper::kFileName), clock, prefs);

    sqlite3 *raw = nullptr;
    sqlite3_open(dir.filePath(QStringLiteral("raw.db")).toUtf8().constData(), &raw);
    sqlite3_exec(raw, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
    sqlite3_exec(raw,
                 "create table t_chat_log(chat_log_id INTEGER PRIMARY KEY, chara_id INTEGER, is_me INTEGER, "
                 "chat_log TEXT, reply_time TEXT, is_read INTEGER DEFAULT 0)",
                 nullptr, nullptr, nullptr);

    QStringList lines;
    for (int i = 0; i < kLines; ++i)
        lines.append(QStringLiteral("今日はいい天気だね♪ %1").arg(i));
    const QString value = lines.join(QLatin1Char(','));
    const QString time = QStringLiteral("12:34");

    // Rounds take turns so that neither side gets the warmer disk; emptying the tables is untimed.
    std::vector<double> ours, theirs;
    for (int round = 0; round < kRounds; ++round) {
        theirs.push_back(msOf([&] { insertRaw(raw, lines, time); }));
        sqlite3_exec(raw, "delete from t_chat_log", nullptr, nullptr, nullptr);
        {
            // The cap raised to the reply's length: all 10,000 rows are stored, as on the raw side.
            ReplyDelivery replies(store, frames, kLines);
            ours.push_back(msOf([&] {
                if (!replies.add(1, value, time) || replies.pending() != kLines)
                    std::fprintf(stderr, "reply not taken whole\n");
            }));
        }
        store.DeleteDB();
    }
    sqlite3_close(raw);

    const double a = median(ours), b = median(theirs);
    std::printf("reply_10000_lines_raw_transaction: %.1f ms\n", b);
    std::printf("reply_10000_lines: %.1f ms ratio %.2f goal <= %.1f\n", a, a / b, kGoal);
    return 0;
}
