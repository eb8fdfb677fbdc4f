/*
 * Decides when remote messages are requested. Component completion, a new talk, a change in the
 * talk's readiness and a return to the foreground all call activate, which goes on only when every
 * condition holds, so their order does not matter. m_active then blocks further requests until the
 * app goes to the background.
 */
#include "screens/notices/RemoteMessageController.h"

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/Lifecycle.h"
#include "screens/notices/RemoteMessageTalk.h"

RemoteMessageController::RemoteMessageController(QObject *parent)
    : QObject(parent), m_api(new RemoteMessageAPI(this))
{
}

RemoteMessageController::~RemoteMessageController() = default;

void RemoteMessageController::callRemoteMessageAPI()
{
    m_api->setTalk(m_talk);
    m_api->GetAllRemoteMessage();
}

void RemoteMessageController::setTalk(QObject *talk)
{
    if (talk == m_talk)
        return;
    if (talk && !qobject_cast<RemoteMessageTalk *>(talk))
        qCWarning(lumoraLog, "remote messages given a talk that takes none (%s)",
                  talk->metaObject()->className());
    // Without this the previous talk could still trigger activate.
    disconnect(m_mayPost);
    m_talk = talk;
    if (auto *chat = qobject_cast<RemoteMessageTalk *>(talk))
        m_mayPost = chat->whenRemoteMessagesMayPostChanges(this, [this] { activate(); });
    emit talkChanged();
    activate();
}

void RemoteMessageController::componentComplete()
{
    Lifecycle &lifecycle = Engine::instance()->lifecycle();
    connect(&lifecycle, &Lifecycle::background, this, &RemoteMessageController::deactivate);
    connect(&lifecycle, &Lifecycle::foreground, this, &RemoteMessageController::activate);
    // QML may set the talk before the component is complete; activate returns early until this
    // flag is set.
    m_complete = true;
    activate();
}

// Messages come after the replayed log, so that none is shown twice.
void RemoteMessageController::activate()
{
    auto *chat = qobject_cast<RemoteMessageTalk *>(m_talk.data());
    if (m_active || !m_complete || !chat || !chat->remoteMessagesMayPost() ||
        Engine::instance()->lifecycle().isInBackground())
        return;
    m_active = true;
    callRemoteMessageAPI();
}

void RemoteMessageController::deactivate()
{
    // Clearing the flag lets the next foreground signal request again, which fetches the messages
    // whose waits are stopped here.
    m_active = false;
    m_api->stop();
}
