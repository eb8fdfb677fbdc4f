#pragma once

#include <QList>
#include <QString>

// One stored talk line as the message log gives it back.
struct TalkLogRow
{
    int chat_log_id = 0;
    QString chat_log;
    QString reply_time;
    int is_me = 0;
};

// The message log as the talk screen uses it: appends, the newest 200 lines and the prune.
class TalkLog
{
public:
    virtual ~TalkLog() = default;
    virtual int InsertDB(int charaId, const QString &chatLog, const QString &replyTime, int isMe) = 0;
    // The newest 200 lines of the character, newest first.
    virtual QList<TalkLogRow> findByCharaId(int charaId) = 0;
    virtual int removeOldData(int charaId) = 0;
    // The id of the newest row, 0 when there is none.
    virtual int getLastMessageId() = 0;
};
