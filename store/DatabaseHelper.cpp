#include "store/DatabaseHelper.h"

#include "platform/Clock.h"
#include "platform/config/AppConfig.h"
#include "platform/DateText.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/SetAside.h"
#include "store/sqlite/SqliteStatement.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <sqlite3.h>

namespace {

// WAL with synchronous=FULL: every write that has returned is in the synced log, so neither a
// killed process nor a lost battery takes it back, and a torn write never corrupts the file.
constexpr const char *kDurability = "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;";

// The message table. chat_log_id is a plain INTEGER PRIMARY KEY (no AUTOINCREMENT), so a new
// row gets the largest id present plus one, which the talk's id prediction relies on.
constexpr const char *kCreateChatLog =
    "create table if not exists t_chat_log(chat_log_id INTEGER PRIMARY KEY, chara_id INTEGER, "
    "is_me INTEGER, chat_log TEXT, reply_time TEXT, is_read INTEGER DEFAULT 0)";

void logError(const QString &message)
{
    qCCritical(lumoraLog).noquote() << message;
}

} // namespace

DatabaseHelper::DatabaseHelper(const QString &path, const Clock &clock, Preferences &preferences)
    : m_path(path), m_clock(clock), m_preferences(preferences)
{
    openFile();
}

DatabaseHelper::DatabaseHelper()
    : DatabaseHelper(QDir(Engine::instance()->dataFolder()).filePath(kFileName), Engine::instance()->clock(),
                     Engine::instance()->preferences())
{
}

DatabaseHelper::~DatabaseHelper()
{
    m_statements.setConnection(nullptr);
}

void DatabaseHelper::openFile()
{
    if (!m_db.open(m_path)) {
        logError(m_db.lastError());
        return;
    }
    if (m_db.execute(kDurability) && m_db.execute(kCreateChatLog)) {
        m_statements.setConnection(m_db.handle());
        return;
    }
    const int code = m_db.engineCode();
    logError(m_db.lastError());
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
        // Another process holds the file: kept as is, each statement waits its bounded turn.
        m_statements.setConnection(m_db.handle());
        return;
    }
    m_db.close();
    if (code != SQLITE_NOTADB && code != SQLITE_CORRUPT)
        return;
    // The file is kept for inspection and the talk starts over in a fresh one, as on first start.
    const QString aside = setAsideBroken(m_path, QDateTime::currentDateTimeUtc());
    if (aside.isEmpty()) {
        logError(QStringLiteral("%1 is not a database and could not be set aside").arg(m_path));
        return;
    }
    for (const char *side : {"-wal", "-shm"}) {
        QFile::remove(aside + QLatin1String(side));
        QFile::rename(m_path + QLatin1String(side), aside + QLatin1String(side));
    }
    qCWarning(lumoraLog, "store: %s is not a database; kept as %s, starting a fresh one", qPrintable(m_path),
              qPrintable(aside));
    if (!m_db.open(m_path) || !m_db.execute(kDurability) || !m_db.execute(kCreateChatLog)) {
        logError(m_db.lastError());
        m_db.close();
        return;
    }
    s_renewedUntold.insert(m_path);
    m_statements.setConnection(m_db.handle());
}

bool DatabaseHelper::takeRenewedNotice()
{
    return s_renewedUntold.remove(m_path);
}

bool DatabaseHelper::execute(const char *sql)
{
    if (m_db.isOpen() && m_db.execute(sql))
        return true;
    logError(m_db.isOpen() ? m_db.lastError()
                           : QStringLiteral("ERROR: Can't execute the query, verify DB origin file"));
    return false;
}

void DatabaseHelper::rollback()
{
    if (m_db.inTransaction())
        execute("rollback");
}

bool DatabaseHelper::Transaction(const std::function<bool()> &work)
{
    if (m_db.inTransaction() || !execute("begin immediate"))
        return false;
    if (!work() || !execute("commit")) {
        rollback();
        return false;
    }
    return true;
}

ResultTable DatabaseHelper::run(QByteArrayView sql, std::initializer_list<Param> params, Log log)
{
    if (!m_db.isOpen()) {
        logError(QStringLiteral("ERROR: Can't execute the query, verify DB origin file"));
        return ResultTable::failed();
    }
    // The text is only made when it will be written.
    if (log == Log::Statement && AppConfig::isDebug())
        DebugLog::Show(QStringLiteral("DB ") + QString::fromUtf8(sql));

    SqliteStatement &statement = m_statements.get(sql);
    if (!statement.isPrepared()) {
        logError(statement.error());
        return ResultTable::failed();
    }
    int index = 1;
    for (const Param &param : params)
        std::visit([&](const auto &v) { statement.bind(index++, v); }, param);
    ResultTable table = collect(statement);
    // Reset at once: a kept statement must not hold its read open until its next run.
    statement.reset();
    return table;
}

ResultTable DatabaseHelper::collect(SqliteStatement &statement)
{
    QStringList columns;
    for (int i = 0; i < statement.columnCount(); ++i)
        columns.append(statement.columnName(i));

    std::vector<SqlValue> values;
    for (;;) {
        switch (statement.step()) {
        case SqliteStatement::Step::Row:
            for (int i = 0; i < columns.size(); ++i)
                values.push_back(statement.value(i));
            break;
        case SqliteStatement::Step::Done:
            return ResultTable(std::move(columns), std::move(values));
        case SqliteStatement::Step::Failed:
            logError(QStringLiteral("Could not execute SQL statement."));
            logError(statement.error());
            return ResultTable::failed();
        }
    }
}

bool DatabaseHelper::write(QByteArrayView sql, std::initializer_list<Param> params, Log log)
{
    return run(sql, params, log).ok();
}

std::optional<int> DatabaseHelper::firstInteger(QByteArrayView sql, QAnyStringView column, int whenEmpty,
                                                std::initializer_list<Param> params)
{
    const ResultTable rows = run(sql, params);
    if (!rows.ok())
        return std::nullopt;
    return rows.isEmpty() ? whenEmpty : rows.first().integer(column, whenEmpty);
}

QString DatabaseHelper::now() const
{
    return DateText::format(m_clock.localNow(), DateText::kSchedule);
}

QString DatabaseHelper::dayStart(int daysFromToday) const
{
    return DateText::format(m_clock.localNow().date().addDays(daysFromToday)) + QStringLiteral(" 00:00");
}
