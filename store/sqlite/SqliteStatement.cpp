/*
 * Runs one prepared SQLite statement through bind, step, value and reset. Failures are collected
 * on the way: a failed prepare or bind is remembered and surfaces as Step::Failed, so callers can
 * bind without checking each call. Column values belong to the current row and are copied out
 * before the next step.
 */
#include "store/sqlite/SqliteStatement.h"

#include <sqlite3.h>

SqliteStatement::SqliteStatement(sqlite3 *db, QByteArrayView sql) : m_db(db)
{
    if (sqlite3_prepare_v2(db, sql.data(), int(sql.size()), &m_statement, nullptr) != SQLITE_OK) {
        m_error = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

void SqliteStatement::bind(int index, int value)
{
    noteBind(sqlite3_bind_int(m_statement, index, value));
}

void SqliteStatement::bind(int index, const QString &text)
{
    // A null data pointer would bind SQL NULL, so a null text points at this character with length
    // 0. The length is in bytes, 6 for three UTF-16 units, and SQLITE_TRANSIENT has SQLite copy
    // the text before the call returns.
    static const char16_t empty = 0;
    const void *data = text.isNull() ? static_cast<const void *>(&empty) : text.utf16();
    noteBind(
        sqlite3_bind_text16(m_statement, index, data, int(text.size() * sizeof(char16_t)), SQLITE_TRANSIENT));
}

void SqliteStatement::noteBind(int rc)
{
    // Keeps the first failure; later ones do not replace its message.
    if (rc != SQLITE_OK && !m_bindFailed) {
        m_bindFailed = true;
        m_error = QString::fromUtf8(sqlite3_errstr(rc));
    }
}

SqliteStatement::Step SqliteStatement::step()
{
    if (!m_statement || m_bindFailed)
        return Step::Failed;
    switch (sqlite3_step(m_statement)) {
    case SQLITE_ROW:
        return Step::Row;
    case SQLITE_DONE:
        return Step::Done;
    default:
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
        return Step::Failed;
    }
}

void SqliteStatement::reset()
{
    sqlite3_reset(m_statement);
    // sqlite3_reset keeps the bound values, so they are cleared separately and cannot leak into
    // the next run.
    sqlite3_clear_bindings(m_statement);
    m_bindFailed = false;
    m_error.clear();
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(m_statement);
}

QString SqliteStatement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_statement, column));
}

SqlValue SqliteStatement::value(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int(m_statement, column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, column);
    case SQLITE_TEXT: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        // The byte count is asked for after the text, so it measures the UTF-8 form just produced.
        return QString::fromUtf8(text, sqlite3_column_bytes(m_statement, column));
    }
    case SQLITE_BLOB: {
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(m_statement, column));
        return QByteArray(bytes, sqlite3_column_bytes(m_statement, column));
    }
    default:
        return std::monostate{};
    }
}
