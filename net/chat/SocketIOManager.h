#pragma once

#include "net/chat/TalkingData.h"
#include "platform/SingletonComponent.h"
#include "store/DatabaseHelper.h"
#include "store/TAlarm.h"
#include "store/TSchedule.h"

#include <memory>
#include <optional>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class ChatLinkWatch;
class ChatOutbox;
class ChatPlanner;
class ReplyDelivery;
class SocketIOClient;

// The app's one link to the chat server and the access point to the local store. It sends the
// user's lines (keeping those typed while the link is down in the outbox until the server has
// them), stores every line that comes back at once, and hands the character's lines to
// the talk screen one second apart, like typing, each reply after the one before. The link closes in the
// background and opens again on return, introducing the user anew.
class SocketIOManager : public QObject, public SingletonComponent<SocketIOManager>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // A chat value longer than this (UTF-16 code units) is refused whole, with a log line.
    static constexpr qsizetype kMaxChatValue = 32 * 1024;

    explicit SocketIOManager(QObject *parent = nullptr);
    ~SocketIOManager() override;

    // The Socket.IO client: a child made beforehand (with its own settings), or one made at
    // start-up for the configured chat server.
    SocketIOClient *socket = nullptr;
    std::unique_ptr<::DatabaseHelper> DatabaseHelper;
    int openCount = 0;
    QuestionWait myQuestionWait;
    EventQuestionWait myEventQuestionWait;
    std::optional<TalkingData> pastMyTalkingData;
    QList<TAlarm> alarmsCheckDuplicated;
    bool canConnect = false;
    // Whether the link has been down for more than a moment; made with the socket at start-up.
    ChatLinkWatch *linkWatch = nullptr;

    // Emits the user's line (or a stamp token with its id); it shows once the server echoes it.
    // While the link is down, or lines still wait, it joins the outbox instead and shows at once
    // as waiting. False when the outbox refused it (full, or its file not written).
    Q_INVOKABLE bool Send(const QString &text, int itemId);
    // The lines waiting for the server, oldest first; made at start().
    const ChatOutbox *outbox() const { return m_outbox.get(); }
    void RequestInitUser();
    void ConnectAndSetting();
    void ReSend();

    // The planner's side of the reminders and alarms below, handed in by the composition root
    // before start(); it must outlive the session. Without one they are skipped, with a log line.
    void setPlanner(ChatPlanner *planner) { m_planner = planner; }
    ChatPlanner *planner() const { return m_planner; }

    // Schedule reminders (on this session's store).
    // A "[remind:" line read back: the stored entry in its current state where it still exists.
    TSchedule getSchedule(const QString &message);
    // The device reminders of every future entry.
    void sendSchedule();
    // Cancels the seasonal and every schedule notification.
    void clearSchedule();
    // One entry's device reminder, without cancelling first.
    void sendNotification(const TSchedule &schedule);
    // The talk's reminder strip is rebuilt, when the talk is open.
    void initRemindView();

    // Alarms (on this session's store).
    // Every alarm's notifications anew, at start and on return; the alarms go to the holder.
    void checkAlarmNotif();
    // One alarm's notifications, its block cancelled already; none for an alarm that is off.
    void notifyAlarm(const TAlarm &alarm);
    void ResetAllAlarm(const TAlarm &alarm);

    // The composition root makes the service at start-up and starts it once the first scene
    // has drawn.
    void start();

private:
    void onOpen();
    void onPublishMe(const QString &event, const std::optional<QJsonObject> &payload);
    void onPublish(const QString &event, const std::optional<QJsonObject> &payload);
    void publish(const TalkingData &line);
    // The outbox lines not yet emitted on this link go out, in order, once it has joined.
    void sendWaiting();
    struct Received
    {
        TalkingData data;
        int charaId = 0;
    };
    // The payload as a chat record with its character id; none (logged) when the payload is
    // missing, has members of the wrong type, or lacks a numeric chara_id (withoutChara is the
    // line for a missing one).
    static std::optional<Received> read(const std::optional<QJsonObject> &payload,
                                        const QString &withoutChara);
    void toBackground();
    void toForeground();
    TalkingData outgoing() const;
    // The planner, when there is one and the store is open; else null, logged once.
    ChatPlanner *plannerOnStore();

    ChatPlanner *m_planner = nullptr;
    bool m_plannerMissingLogged = false;
    // An introduction made while the link was down waits in the client for the next join.
    bool m_introductionHeld = false;
    std::unique_ptr<ChatOutbox> m_outbox;
    // The oldest outbox lines emitted on the current link, awaiting their echo; a lost link
    // sends them again on the next, as nothing says whether the server had them.
    int m_inFlight = 0;

    // After DatabaseHelper, which it stores into.
    std::unique_ptr<ReplyDelivery> m_replies;
};
