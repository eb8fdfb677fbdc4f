#pragma once

#include "store/sqlite/SqlValue.h"

#include <QByteArrayView>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement: bind its values, step through its rows, finalised when it goes.
class SqliteStatement
{
public:
    enum class Step
    {
        Row,
        Done,
        Failed
    };

    // Prepares the statement; isPrepared() is false and error() holds the engine's message when
    // the text does not prepare.
    SqliteStatement(sqlite3 *db, QByteArrayView sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool isPrepared() const { return m_statement != nullptr; }
    const QString &error() const { return m_error; }

    // Parameters count from 1. A failed bind makes the next step fail.
    void bind(int index, int value);
    // A null QString binds as empty text: the tables hold "" for "no value" texts.
    void bind(int index, const QString &text);

    Step step();
    // Ready to run again: rows, values and the last error forgotten.
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    SqlValue value(int column) const;

private:
    void noteBind(int rc);

    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
    QString m_error;
    bool m_bindFailed = false;
};
