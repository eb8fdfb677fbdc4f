/*
 * Wraps the SQLite C connection so that one object at a time owns the handle. open replaces any
 * earlier connection, and the other methods answer with a neutral value while none is open. The
 * connection is opened without SQLite's own mutex, so two threads must not use it at once.
 */
#include "store/sqlite/SqliteDatabase.h"

#include <sqlite3.h>
#include <utility>

SqliteDatabase::~SqliteDatabase()
{
    close();
}

// The source is left with a null handle, so its destructor does not close the moved connection.
SqliteDatabase::SqliteDatabase(SqliteDatabase &&other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_error(std::move(other.m_error))
{
}

SqliteDatabase &SqliteDatabase::operator=(SqliteDatabase &&other) noexcept
{
    // Without this check a self-move would close the very handle it is about to keep.
    if (this != &other) {
        close();
        m_db = std::exchange(other.m_db, nullptr);
        m_error = std::move(other.m_error);
    }
    return *this;
}

bool SqliteDatabase::open(const QString &path)
{
    close();
    m_error.clear();
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // The handle exists even on failure and must be released.
        sqlite3_close(db);
        m_error = QStringLiteral("Could not open database file: ") + path;
        return false;
    }
    // A lock held elsewhere is waited for a bounded time, never for good.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    m_db = db;
    return true;
}

void SqliteDatabase::close()
{
    if (m_db) {
        // close_v2 defers the close until any statement still alive is finalised.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

bool SqliteDatabase::execute(const char *sql)
{
    if (!m_db)
        return false;
    // Statements run in order up to the first that fails; outside a transaction, the earlier ones
    // stay in effect.
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        m_error = engineMessage();
        return false;
    }
    return true;
}

qint64 SqliteDatabase::lastInsertId() const
{
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

bool SqliteDatabase::inTransaction() const
{
    return m_db && !sqlite3_get_autocommit(m_db);
}

QString SqliteDatabase::engineMessage() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString();
}

int SqliteDatabase::engineCode() const
{
    // The low byte is the primary code: an extended 517 becomes 5, SQLITE_BUSY.
    return m_db ? (sqlite3_errcode(m_db) & 0xff) : SQLITE_OK;
}
