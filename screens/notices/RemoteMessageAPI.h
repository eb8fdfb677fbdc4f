#pragma once

#include "net/http/PictureDecoder.h"
#include "platform/Routine.h"
#include "screens/notices/RemoteMessageList.h"

#include <deque>
#include <optional>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class RemoteMessageTalk;

// The operator's scheduled lines of hers: fetched, then each posted into the talk once, at its
// send time delayed by the user's group. The timed waits live only while the app runs; a
// message not yet posted is fetched again by the next request.
class RemoteMessageAPI : public QObject
{
    Q_OBJECT
public:
    // New messages taken from one answer; the rest come with a later request.
    static constexpr int kMaxTaken = 30;
    // Each group after the first receives a message this much later than the one before.
    static constexpr int kGroupDelayMinutes = 45;

    explicit RemoteMessageAPI(QObject *parent = nullptr);
    ~RemoteMessageAPI() override;

    // The messages of an answer's body; nothing for a failed, flagged or malformed one.
    static std::optional<QList<TRemoteMessage>> messagesOf(bool isDone, const QString &body);
    // When a message reaches a user of the group.
    static QDateTime deliveryOf(const TRemoteMessage &message, int group);
    // The ids of a stored "remote_sent" value.
    static QSet<QString> postedIds(const QString &stored);

    // The talk the messages go into (a RemoteMessageTalk).
    void setTalk(QObject *talk) { m_talk = talk; }

    void GetAllRemoteMessage();
    void AddRemoteMessages(const QList<TRemoteMessage> &messages);
    // The message's texts and picture into the talk, all at the delivery time text.
    void AddToChat(const TRemoteMessage &msg, const DownloadedPicture &picture, const QString &sendTime);

    // Ends the waits and the queue; an answer still on its way is dropped. A message already
    // marked posted is still shown.
    void stop();
    // Messages waiting for their time.
    int waiting() const;

private:
    struct Queued
    {
        TRemoteMessage message;
        QDateTime delivery;
    };
    Routine postQueue();
    Routine postLater(Queued queued, qint64 seconds);
    Routine post(Queued queued);
    Routine show(Queued queued, Async<bool> shown);
    // Appends the id to "remote_sent"; false when it is there already.
    static bool markPosted(const QString &id);
    RemoteMessageTalk *talk() const;

    QPointer<QObject> m_talk;
    std::deque<Queued> m_queue;
    RoutineHandle m_queueRun;
    QList<RoutineHandle> m_waits;
    // Ids queued or waited for in this run, so that a second answer does not post them again.
    QSet<QString> m_pending;
    int m_generation = 0;
};
