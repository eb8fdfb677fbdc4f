#include "store/sqlite/SqliteStatementCache.h"

void SqliteStatementCache::setConnection(sqlite3 *db)
{
    m_statements.clear();
    m_failed.reset();
    m_db = db;
}

SqliteStatement &SqliteStatementCache::get(QByteArrayView sql)
{
    // A raw view for the lookup: the text is copied only when it is new.
    const auto found = m_statements.constFind(QByteArray::fromRawData(sql.data(), sql.size()));
    if (found != m_statements.constEnd())
        return *found.value();
    auto statement = std::make_shared<SqliteStatement>(m_db, sql);
    if (!statement->isPrepared()) {
        m_failed = std::move(statement);
        return *m_failed;
    }
    return **m_statements.insert(sql.toByteArray(), std::move(statement));
}
