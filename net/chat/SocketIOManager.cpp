#include "net/chat/SocketIOManager.h"
#include "platform/Scenes.h"

#include "net/chat/ChatLinkWatch.h"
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

#include <QJsonDocument>
#include <utility>

namespace {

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

    socket = findChild<SocketIOClient *>(QString(), Qt::FindDirectChildrenOnly);
    if (!socket)
        socket = new SocketIOClient({.url = QUrl(address)}, this);
    socket->On(QStringLiteral("open"), [this](const QString &, const auto &) { onOpen(); });
    socket->On(QStringLiteral("error"), [this](const QString &event, const auto &payload) {
        canConnect = true;
        DebugLog::ShowError(QStringLiteral("[SocketIO] Error received: ") + event + QLatin1Char(' ') +
                            asText(payload));
    });
    socket->On(QStringLiteral("close"), [this](const QString &event, const auto &payload) {
        canConnect = true;
        DebugLog::Show(QStringLiteral("[SocketIO] Close received: ") + event + QLatin1Char(' ') +
                       asText(payload));
    });
    socket->On(QStringLiteral("publishme"),
               [this](const QString &event, const auto &payload) { onPublishMe(event, payload); });
    socket->On(QStringLiteral("publish"),
               [this](const QString &event, const auto &payload) { onPublish(event, payload); });

    DatabaseHelper = std::make_unique<::DatabaseHelper>();
    DatabaseHelper->CreateSchedulesTable();
    DatabaseHelper->CreateDateDataTable();
    DatabaseHelper->CreateAlarmsTable();
    DatabaseHelper->CreateMemoTable();
    m_replies = std::make_unique<ReplyDelivery>(*DatabaseHelper, Engine::instance()->frames());

    Lifecycle &lifecycle = Engine::instance()->lifecycle();
    connect(&lifecycle, &Lifecycle::background, this, &SocketIOManager::toBackground);
    connect(&lifecycle, &Lifecycle::foreground, this, &SocketIOManager::toForeground);
    linkWatch = new ChatLinkWatch(*socket, lifecycle, Engine::instance()->frames(), this);

    ConnectAndSetting();
    initRemindView();
    checkAlarmNotif();
}

TalkingData SocketIOManager::outgoing() const
{
    TalkingData data;
    const Me *me = Me::Instance();
    data.user_id = me ? me->getUserId() : QString();
    return data;
}

void SocketIOManager::Send(const QString &text, int itemId)
{
    TalkingData data = outgoing();
    data.chara_id = QStringLiteral("1");
    data.value = StringUtil::escape(text);
    data.item_id = QString::number(itemId);
    data.questionWait = myQuestionWait;
    const QByteArray json = JsonMapper::toJson(data);
    DebugLog::Show(QString::fromUtf8(json));
    socket->Emit(QStringLiteral("publish"), json);
    pastMyTalkingData = data;
}

void SocketIOManager::RequestInitUser()
{
    socket->Emit(QStringLiteral("connected"), JsonMapper::toJson(outgoing()));
}

void SocketIOManager::ConnectAndSetting()
{
    canConnect = false;
    // Made while the link is down, the introduction waits in the client for the next join.
    m_introductionHeld = !socket->connected();
    const Me *me = Me::Instance();
    bool isNumber = false;
    const int stage = me ? me->getIsTutoFinish().toInt(&isNumber) : 0;
    if (isNumber && stage >= 4)
        RequestInitUser();
}

void SocketIOManager::ReSend()
{
    // With nothing sent since the last accepted reply, the server still learns who asks.
    socket->Emit(QStringLiteral("refind"), JsonMapper::toJson(pastMyTalkingData.value_or(outgoing())));
}

void SocketIOManager::onOpen()
{
    if (openCount == 0) {
        socket->Emit(QStringLiteral("open"));
        ++openCount;
    }
    // A held introduction has just gone out with this join; the user is introduced once.
    if (canConnect && !m_introductionHeld)
        ConnectAndSetting();
    canConnect = false;
    m_introductionHeld = false;
}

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
    if (got.data.value.size() > kMaxChatValue) {
        qCWarning(lumoraLog, "[SocketIO] chat value of %lld characters ignored (the limit is %lld)",
                  qlonglong(got.data.value.size()), qlonglong(kMaxChatValue));
        return std::nullopt;
    }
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
    const bool stored = DatabaseHelper->InsertDB(got->charaId, value, time, 1);
    DebugLog::Show(QStringLiteral("Insert:") + (stored ? QStringLiteral("True") : QStringLiteral("False")));
    if (TalkLineSink *talk = TalkLineSink::active())
        talk->MessageAdd(true, value, time, false, 0);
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
    if (TalkPlaceholders::needsFood(value) && (!me || me->getFood().isEmpty())) {
        ReSend();
        return;
    }
    if (value.contains(TalkPlaceholders::NAME)) {
        const QString san = QStringLiteral("さん");
        value.replace(TalkPlaceholders::NAME + san, spokenName() + san);
    }
    pastMyTalkingData.reset();
    myQuestionWait = data.questionWait;

    m_replies->add(got->charaId, value, StringUtil::checkNullToEmpty(data.reply_time));
}

void SocketIOManager::toBackground()
{
    socket->Close();
}

void SocketIOManager::toForeground()
{
    if (!socket->connected())
        socket->Connect();
    initRemindView();
    checkAlarmNotif();
}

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
