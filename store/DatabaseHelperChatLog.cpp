// The message log: one row per talk line in t_chat_log.
#include "store/DatabaseHelper.h"

#include "platform/config/AppConfig.h"
#include "platform/DebugLog.h"

namespace {
constexpr const char *kInsertLine =
    "insert into t_chat_log(chara_id, chat_log, reply_time, is_me) values(?, ?, ?, ?)";
} // namespace

// One row and one commit of its own unless a transaction is already open; InsertLines stores
// several lines for the cost of one commit.
bool DatabaseHelper::InsertDB(int charaId, const QString &chatLog, const QString &replyTime, int isMe)
{
    return write(kInsertLine, {charaId, chatLog, replyTime, isMe}, Log::Statement);
}

// Opens its own transaction, and SQLite does not nest them: called from the work of Transaction(),
// the begin fails and the result is nullopt.
std::optional<int> DatabaseHelper::InsertLines(int charaId, const QStringList &lines,
                                               const QString &replyTime, int isMe)
{
    // The empty check comes first so that no transaction is opened for nothing. "begin immediate"
    // takes the write lock here instead of at the first insert.
    if (lines.isEmpty() || !execute("begin immediate"))
        return std::nullopt;
    // One log line for the reply, not one per row.
    if (AppConfig::isDebug())
        DebugLog::Show(
            QStringLiteral("DB %1 (%2 lines)").arg(QString::fromUtf8(kInsertLine)).arg(lines.size()));
    int firstId = 0;
    for (const QString &line : lines) {
        if (!write(kInsertLine, {charaId, line, replyTime, isMe})) {
            rollback();
            return std::nullopt;
        }
        // 0 stands for "no id taken yet". Three lines stored after id 41 get 42, 43 and 44, and 42
        // is returned.
        if (firstId == 0)
            firstId = int(m_db.lastInsertId());
    }
    // A commit can fail and leave the transaction open, for example while another connection is
    // reading; without the rollback the next begin would fail too.
    if (!execute("commit")) {
        rollback();
        return std::nullopt;
    }
    return firstId;
}

ResultTable DatabaseHelper::findByCharaId(int charaId)
{
    return run("select * from t_chat_log where chara_id = ? order by chat_log_id desc limit 200", {charaId},
               Log::Statement);
}

// The inner select names the rows to keep. For a character with no lines it is empty, and the
// whole table is deleted.
bool DatabaseHelper::removeOldData(int charaId)
{
    return write("delete from t_chat_log where chat_log_id not in ( select chat_log_id from t_chat_log "
                 "where chara_id = ? order by chat_log_id desc limit 200 )",
                 {charaId});
}

ResultTable DatabaseHelper::countUnreadByCharaId(int charaId)
{
    return run("select count(*) as count from t_chat_log where chara_id = ? and is_read = 0", {charaId});
}

// An update yields no rows, so the returned table is of use only for its ok().
ResultTable DatabaseHelper::updateReadedByCharaId(int charaId)
{
    return run("update t_chat_log set is_read = 1 where chara_id = ?", {charaId});
}

std::optional<int> DatabaseHelper::getLastMessageId()
{
    return firstInteger("select * from t_chat_log order by chat_log_id DESC limit 1", "chat_log_id", 0);
}

// Replaces each "telephone" in the line, case-sensitively. The result is 1 whenever the row exists
// and the write succeeds, even if the word was not in it.
std::optional<int> DatabaseHelper::updateMissCallMessage(int id)
{
    const ResultTable rows = run("select * from t_chat_log where chat_log_id = ?", {id});
    if (!rows.ok())
        return std::nullopt;
    if (rows.isEmpty())
        return 0;
    QString line = rows.first().text("chat_log");
    line.replace(QStringLiteral("telephone"), QStringLiteral("receivedcall"));
    if (!write("update t_chat_log set chat_log = ? where chat_log_id = ?", {line, id}))
        return std::nullopt;
    return 1;
}

bool DatabaseHelper::DeleteDB()
{
    return DeleteDB(0);
}

bool DatabaseHelper::DeleteDB(int charaId)
{
    if (charaId == 0)
        return write("delete from t_chat_log", {}, Log::Statement);
    return write("delete from t_chat_log where chara_id = ?", {charaId}, Log::Statement);
}

bool DatabaseHelper::DropTable(const QString &tableName)
{
    // A table name cannot be a bound value, so only the store's own names reach the statement.
    static const QStringList known = {QStringLiteral("t_chat_log"), QStringLiteral("t_schedules"),
                                      QStringLiteral("t_seals"), QStringLiteral("t_alarms"),
                                      QStringLiteral("t_memo")};
    if (!known.contains(tableName)) {
        qCCritical(lumoraLog).noquote() << "Refused to drop an unknown table";
        return false;
    }
    // Without "if exists", dropping a table that is already gone fails and gives false.
    return write(QByteArray("drop table ") + tableName.toLatin1());
}
