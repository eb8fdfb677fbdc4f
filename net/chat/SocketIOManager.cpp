/*
 * Runs the chat session between the socket client, the local store, the outbox and the talk
 * screen. start() builds these parts and wires the socket events; after that, Send() emits a line
 * or puts it in the outbox, onPublishMe() confirms and logs its echo, and onPublish() passes the
 * character's reply to ReplyDelivery. m_inFlight splits the outbox into lines already emitted on
 * this link and lines still to go, and it must change together with the outbox. canConnect and
 * m_introductionHeld decide whether an open introduces the user again. Reminder and alarm calls
 * are forwarded to the planner with the session's store.
 */
#include "net/chat/SocketIOManager.h"
#include "platform/Scenes.h"

#include "net/chat/ChatLinkWatch.h"
#include "net/chat/ChatOutbox.h"
#include "net/chat/ChatPlanner.h"
#include "net/chat/ReplyDelivery.h"
#include "net/chat/TalkLineSink.h"
#include "net/chat/TalkPlaceholders.h"
#include "net/socketio/SocketIOClient.h"
#include "platform/Clock.h"
#include "platform/config/AppConfig.h"
#include "platform/DateText.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/json/JsonMapper.h"
#include "platform/Lifecycle.h"
#include "platform/text/StringUtil.h"
#include "store/DataSave.h"
#include "store/identity/Me.h"
#include "store/PrefKeys.h"

#include <QDir>
#include <QJsonDocument>
#include <utility>

namespace {

// For log lines only; an event without a payload reads "null".
QString asText(const std::optional<QJsonObject> &payload)
{
    return payload ? QString::fromUtf8(QJsonDocument(*payload).toJson(QJsonDocument::Compact))
                   : QStringLiteral("null");
}

// The nickname for "【名前】さん"; a missing or empty one reads "名無し".
QString spokenName()
{
    const QString name = DataSave::GetDataWithTypeString(PrefKeys::UserName);
    return name.isEmpty() ? TalkPlaceholders::NO_NAME : TalkPlaceholders::cutName(name);
}

} // namespace

// Socket, store, outbox and reply delivery stay null until start(), so Send() must not be called
// before it.
SocketIOManager::SocketIOManager(QObject *parent) : QObject(parent)
{
    Register(this);
    // The popup manager's restart finds the chat link by this name.
    setObjectName(QStringLiteral("SocketIO"));
}

SocketIOManager::~SocketIOManager()
{
    Unregister(this);
}

void SocketIOManager::start()
{
    const QString address = AppConfig::servers().NODEJS_SERVER;
    DebugLog::Show(QStringLiteral("[SocketIO] chat server: ") + address);
    pastMyTalkingData.reset();
    myQuestionWait = {};
    myEventQuestionWait = {};

    // A client prepared beforehand is used with its own settings; the configured address then
    // serves only the log line above.
    socket = findChild<SocketIOClient *>(QString(), Qt::FindDirectChildrenOnly);
    if (!socket)
        socket = new SocketIOClient({.url = QUrl(address)}, this);
    socket->On(QStringLiteral("open"), [this](const QString &, const auto &) { onOpen(); });
    socket->On(QStringLiteral("error"), [this](const QString &event, const auto &payload) {
        canConnect = true;
        DebugLog::ShowError(QStringLiteral("[SocketIO] Error received: ") + event + QLatin1Char(' ') +
                            asText(payload));
    });
    // Setting the count to zero makes the whole outbox unsent again. With three lines emitted and
    // one echoed, the count is 2; after the close it is 0, and the next open emits both remaining
    // lines once more.
    socket->On(QStringLiteral("close"), [this](const QString &event, const auto &payload) {
        canConnect = true;
        m_inFlight = 0;
        DebugLog::Show(QStringLiteral("[SocketIO] Close received: ") + event + QLatin1Char(' ') +
                       asText(payload));
    });
    socket->On(QStringLiteral("publishme"),
               [this](const QString &event, const auto &payload) { onPublishMe(event, payload); });
    socket->On(QStringLiteral("publish"),
               [this](const QString &event, const auto &payload) { onPublish(event, payload); });

    // The store comes first because ReplyDelivery takes a reference to it, and the planner calls
    // at the end of start() need it open.
    DatabaseHelper = std::make_unique<::DatabaseHelper>();
    DatabaseHelper->CreateSchedulesTable();
    DatabaseHelper->CreateDateDataTable();
    DatabaseHelper->CreateAlarmsTable();
    DatabaseHelper->CreateMemoTable();
    m_replies = std::make_unique<ReplyDelivery>(*DatabaseHelper, Engine::instance()->frames());
    m_outbox =
        std::make_unique<ChatOutbox>(QDir(Engine::instance()->dataFolder()).filePath(ChatOutbox::kFileName),
                                     Engine::instance()->clock().utcNow());

    Lifecycle &lifecycle = Engine::instance()->lifecycle();
    connect(&lifecycle, &Lifecycle::background, this, &SocketIOManager::toBackground);
    connect(&lifecycle, &Lifecycle::foreground, this, &SocketIOManager::toForeground);
    // Qt calls slots in the order they were connected, so on a return toForeground() has asked for
    // the new connection before the watch begins its grace.
    linkWatch = new ChatLinkWatch(*socket, lifecycle, Engine::instance()->frames(), this);

    ConnectAndSetting();
    initRemindView();
    checkAlarmNotif();
}

// The base of each outgoing record. Without a Me instance the user id is a null string, and the
// record is still sent.
TalkingData SocketIOManager::outgoing() const
{
    TalkingData data;
    const Me *me = Me::Instance();
    data.user_id = me ? me->getUserId() : QString();
    return data;
}

bool SocketIOManager::Send(const QString &text, int itemId)
{
    TalkingData data = outgoing();
    data.chara_id = QStringLiteral("1");
    data.value = StringUtil::escape(text);
    data.item_id = QString::number(itemId);
    data.questionWait = myQuestionWait;
    // The outbox must be empty as well as the link up: a line typed while older ones await their
    // echo would otherwise overtake them.
    if (socket->connected() && m_outbox->isEmpty()) {
        publish(data);
        return true;
    }
    // Behind the waiting lines, so that the echoes come back in the outbox's order.
    if (!m_outbox->add(data))
        return false;
    // Drawn before anything is emitted, so the waiting bubble exists by the time its echo calls
    // WaitingDelivered().
    if (TalkLineSink *talk = TalkLineSink::active())
        talk->MessageWaiting(data.value);
    // On a joined link with older lines unconfirmed, this emits the new line right away; with the
    // link down it does nothing.
    sendWaiting();
    return true;
}

void SocketIOManager::publish(const TalkingData &line)
{
    const QByteArray json = JsonMapper::toJson(line);
    DebugLog::Show(QString::fromUtf8(json));
    socket->Emit(QStringLiteral("publish"), json);
    // Kept so that ReSend() can ask the same question again; onPublish() clears it once a reply is
    // accepted.
    pastMyTalkingData = line;
}

void SocketIOManager::sendWaiting()
{
    // Only on a joined link: the client's own hold would send them a second time.
    if (!socket->connected())
        return;
    // The count doubles as the index of the first unsent line. With three lines waiting and
    // m_inFlight at 1, the lines at 1 and 2 go out and the count ends at 3.
    for (; m_inFlight < m_outbox->lines().size(); ++m_inFlight)
        publish(m_outbox->lines().at(m_inFlight));
}

void SocketIOManager::RequestInitUser()
{
    socket->Emit(QStringLiteral("connected"), JsonMapper::toJson(outgoing()));
}

// Introduces the user only after the tutorial is finished. Clearing canConnect keeps the next open
// from repeating this unless an error or close sets it again.
void SocketIOManager::ConnectAndSetting()
{
    canConnect = false;
    // Made while the link is down, the introduction waits in the client for the next join.
    m_introductionHeld = !socket->connected();
    const Me *me = Me::Instance();
    if (me && me->finishedTutorial())
        RequestInitUser();
}

void SocketIOManager::ReSend()
{
    // With nothing sent since the last accepted reply, the server still learns who asks.
    socket->Emit(QStringLiteral("refind"), JsonMapper::toJson(pastMyTalkingData.value_or(outgoing())));
}

void SocketIOManager::onOpen()
{
    // The "open" message goes out on the first join only; openCount is not reset by a close.
    if (openCount == 0) {
        socket->Emit(QStringLiteral("open"));
        ++openCount;
    }
    // A held introduction has just gone out with this join; the user is introduced once.
    if (canConnect && !m_introductionHeld)
        ConnectAndSetting();
    canConnect = false;
    m_introductionHeld = false;
    // Last, so that on a rejoined link the introduction is emitted ahead of the waiting lines.
    sendWaiting();
}

// Shared gate for echoes and replies. The checks run from type to length to character id, and the
// first failure drops the payload whole, so callers see only records with a numeric id.
std::optional<SocketIOManager::Received> SocketIOManager::read(const std::optional<QJsonObject> &payload,
                                                               const QString &withoutChara)
{
    if (!payload)
        return std::nullopt;
    Received got;
    if (!JsonMapper::fromJson(*payload, got.data)) {
        qCWarning(lumoraLog, "[SocketIO] chat payload with members of the wrong type ignored");
        return std::nullopt;
    }
    // A value of exactly kMaxChatValue units still passes.
    if (got.data.value.size() > kMaxChatValue) {
        qCWarning(lumoraLog, "[SocketIO] chat value of %lld characters ignored (the limit is %lld)",
                  qlonglong(got.data.value.size()), qlonglong(kMaxChatValue));
        return std::nullopt;
    }
    // Only a null string ends here; an empty one goes on to toInt(), which fails and gets the
    // warning below.
    if (got.data.chara_id.isNull()) {
        DebugLog::Show(withoutChara);
        return std::nullopt;
    }
    bool isNumber = false;
    got.charaId = got.data.chara_id.toInt(&isNumber);
    if (!isNumber) {
        qCWarning(lumoraLog, "[SocketIO] chat payload with a chara_id that is not a number ignored");
        return std::nullopt;
    }
    return got;
}

void SocketIOManager::onPublishMe(const QString &event, const std::optional<QJsonObject> &payload)
{
    DebugLog::Show(QStringLiteral("[SocketIO] PublishMe received: ") + event + QLatin1Char(' ') +
                   asText(payload));
    const auto got = read(payload, QStringLiteral("receivedPublishMe Error: chara_id is NULL"));
    if (!got)
        return;
    const TalkingData &data = got->data;
    // The echo is shown at the moment it came back, not at the server's time.
    const QString time = DateText::format(Engine::instance()->clock().localNow(), DateText::kTalk);
    const QString value = StringUtil::checkNullToEmpty(data.value);
    // Echoes come back in the order of the emits: the oldest waiting line is the one confirmed.
    // It leaves the outbox before it is logged, so a restart in between never sends it again.
    const bool waited = m_inFlight > 0 && m_outbox->lines().first().value == value;
    // Both steps belong together: three lines with two in flight become two with one, and the
    // index still points at the same unsent line. removeFirst() shortens the list even when its
    // write fails, so the count stays right.
    if (waited) {
        m_outbox->removeFirst();
        --m_inFlight;
    }
    const bool stored = DatabaseHelper->InsertDB(got->charaId, value, time, 1);
    DebugLog::Show(QStringLiteral("Insert:") + (stored ? QStringLiteral("True") : QStringLiteral("False")));
    if (TalkLineSink *talk = TalkLineSink::active()) {
        // A line that waited already has its bubble, so it is marked delivered instead of being
        // added a second time.
        if (waited)
            talk->WaitingDelivered(time);
        else
            talk->MessageAdd(true, value, time, false, 0);
    }
}

void SocketIOManager::onPublish(const QString &event, const std::optional<QJsonObject> &payload)
{
    DebugLog::Show(QStringLiteral("[SocketIO] Publish received: ") + event + QLatin1Char(' ') +
                   asText(payload));
    const auto got = read(payload, QStringLiteral("[SocketIO] reply without chara_id ignored"));
    if (!got)
        return;
    const TalkingData &data = got->data;
    QString value = StringUtil::checkNullToEmpty(data.value);
    const Me *me = Me::Instance();
    // A reply that needs the user's food while none is known is neither stored nor shown; the
    // question is sent again. This must come before pastMyTalkingData is cleared, or ReSend()
    // would have only the bare user record.
    if (TalkPlaceholders::needsFood(value) && (!me || me->getFood().isEmpty())) {
        ReSend();
        return;
    }
    // Only a placeholder directly followed by さん is filled in here; one standing alone stays in
    // the text.
    if (value.contains(TalkPlaceholders::NAME)) {
        const QString san = QStringLiteral("さん");
        value.replace(TalkPlaceholders::NAME + san, spokenName() + san);
    }
    pastMyTalkingData.reset();
    // The state that came with this reply travels back to the server in the next Send().
    myQuestionWait = data.questionWait;

    m_replies->add(got->charaId, value, StringUtil::checkNullToEmpty(data.reply_time));
}

void SocketIOManager::toBackground()
{
    socket->Close();
}

void SocketIOManager::toForeground()
{
    // Connects only if the link is not already up; the reminder strip and alarms are refreshed
    // either way.
    if (!socket->connected())
        socket->Connect();
    initRemindView();
    checkAlarmNotif();
}

// Gate for the forwarding methods below: a non-null result also means DatabaseHelper may be
// dereferenced. The log flag is never cleared, so a later failure for the other reason stays
// silent.
ChatPlanner *SocketIOManager::plannerOnStore()
{
    if (m_planner && DatabaseHelper)
        return m_planner;
    // A wiring fault, or a call before start(): nothing is planned, and the app runs on.
    if (!std::exchange(m_plannerMissingLogged, true))
        qCWarning(lumoraLog, "[SocketIO] %s: reminders and alarms are not planned",
                  m_planner ? "the store is not open yet" : "no planner was handed in");
    return nullptr;
}

TSchedule SocketIOManager::getSchedule(const QString &message)
{
    ChatPlanner *planner = plannerOnStore();
    // Without a planner the caller gets a default-constructed entry, not an error.
    return planner ? planner->readBack(message, *DatabaseHelper) : TSchedule();
}

void SocketIOManager::sendSchedule()
{
    if (ChatPlanner *planner = plannerOnStore())
        planner->sendSchedule(*DatabaseHelper);
}

void SocketIOManager::clearSchedule()
{
    if (ChatPlanner *planner = plannerOnStore())
        planner->clearSchedule(*DatabaseHelper);
}

void SocketIOManager::sendNotification(const TSchedule &schedule)
{
    if (ChatPlanner *planner = plannerOnStore())
        planner->sendNotification(schedule, *DatabaseHelper);
}

void SocketIOManager::initRemindView()
{
    if (ChatPlanner *planner = plannerOnStore())
        planner->refreshRemindStrip();
}

void SocketIOManager::checkAlarmNotif()
{
    ChatPlanner *planner = plannerOnStore();
    if (!planner)
        return;
    // No result leaves the previous list in place, while an empty list replaces it.
    if (std::optional<QList<TAlarm>> kept = planner->checkAlarmNotif(*DatabaseHelper))
        alarmsCheckDuplicated = std::move(*kept);
}

void SocketIOManager::notifyAlarm(const TAlarm &alarm)
{
    if (ChatPlanner *planner = plannerOnStore())
        planner->notifyAlarm(alarm, *DatabaseHelper);
}

void SocketIOManager::ResetAllAlarm(const TAlarm &alarm)
{
    if (ChatPlanner *planner = plannerOnStore())
        planner->ResetAllAlarm(alarm, *DatabaseHelper);
}
