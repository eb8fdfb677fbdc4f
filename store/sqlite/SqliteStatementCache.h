#pragma once

#include "store/sqlite/SqliteStatement.h"

#include <memory>
#include <QByteArray>
#include <QHash>

struct sqlite3;

// Prepared statements kept by their text, so a statement the app runs again skips the parse.
// The cache must go before its connection closes.
class SqliteStatementCache
{
public:
    // Forgets every statement of the connection before.
    void setConnection(sqlite3 *db);

    // The statement for this text, prepared on first use. One that does not prepare is handed
    // out but not kept, so a table made later is found the next time.
    SqliteStatement &get(QByteArrayView sql);

private:
    sqlite3 *m_db = nullptr;
    QHash<QByteArray, std::shared_ptr<SqliteStatement>> m_statements;
    std::shared_ptr<SqliteStatement> m_failed;
};
