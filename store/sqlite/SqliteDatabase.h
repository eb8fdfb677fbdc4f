#pragma once

#include <QString>

struct sqlite3;

// Owns one connection to an SQLite file; closing happens when the object goes.
class SqliteDatabase
{
public:
    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(SqliteDatabase &&other) noexcept;
    SqliteDatabase &operator=(SqliteDatabase &&other) noexcept;
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;

    // A statement meeting a lock held by another connection waits this long, then fails.
    static constexpr int kBusyTimeoutMs = 2000;

    // Opens the file for reading and writing, creating it when missing. False (with lastError()
    // set) when it cannot be opened or is not a database.
    bool open(const QString &path);
    void close();
    bool isOpen() const { return m_db != nullptr; }

    // Runs statements that take no values and return no rows (pragmas, schema).
    bool execute(const char *sql);

    // The rowid of the last row this connection inserted.
    qint64 lastInsertId() const;
    // A transaction is open (some failures end it on their own).
    bool inTransaction() const;

    sqlite3 *handle() const { return m_db; }
    const QString &lastError() const { return m_error; }
    // The engine's own description of the last failure on this connection.
    QString engineMessage() const;
    // The engine's primary result code of the last failure (SQLITE_BUSY, SQLITE_NOTADB, ...).
    int engineCode() const;

private:
    sqlite3 *m_db = nullptr;
    QString m_error;
};
