/*
 * Fetches the content catalogue and keeps it in Items. start() queues the first ask(); CharaAPI
 * fills Items through setCatalogue() before its callback marks the data as set, emits dataSet and
 * has the asset pool build its pictures. After a failed transfer, the return of the network, the
 * chat link or the foreground leads to askAgain(), which asks at once or waits out the back-off.
 * m_asking and m_isSetData keep requests from overlapping or repeating.
 */
#include "assets/catalogue/Chara.h"

#include "assets/AssetsPool.h"
#include "assets/catalogue/CharaAPI.h"
#include "net/chat/SocketIOManager.h"
#include "net/socketio/SocketIOClient.h"
#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Lifecycle.h"
#include "platform/Scenes.h"

#include <cmath>

namespace {

// Keeps the head of the list in the answer's order: of 620 stamps the last 120 are dropped.
template <typename T> void cap(QList<T> &records, const char *what)
{
    if (records.size() <= Chara::kMaxRecords)
        return;
    qCWarning(lumoraLog, "catalogue: %lld %s, only the first %lld are used", qlonglong(records.size()), what,
              qlonglong(Chara::kMaxRecords));
    records.resize(Chara::kMaxRecords);
}

} // namespace

Chara::Chara(QObject *parent) : QObject(parent), m_api(new CharaAPI(this))
{
    Register(this);
}

Chara::~Chara()
{
    Unregister(this);
}

void Chara::start()
{
    Engine *engine = Engine::instance();
    connect(&engine->lifecycle(), &Lifecycle::foreground, this, &Chara::askAgain);
    connect(&engine->reachability(), &Reachability::changed, this, [this, engine] {
        if (engine->reachability().isReachable())
            askAgain();
    });
    // The chat link is made by the talk scene, after the splash that made the character.
    connect(&engine->scenes(), &Scenes::sceneLoaded, this, &Chara::followChatLink);
    // Once the rest of the scene is complete, so the user's identity is there to ask with.
    QMetaObject::invokeMethod(this, &Chara::ask, Qt::QueuedConnection);
}

void Chara::ask()
{
    followChatLink();
    if (m_isSetData || m_asking)
        return;
    m_asking = true;
    m_api->CharaUpdate([this](bool isSuccess) {
        m_asking = false;
        if (isSuccess) {
            DebugLog::Show(QStringLiteral("Chara Update Success!"));
            // Set before the signal, so a listener reading isSetData sees true. It also ends the
            // asking, even when the answer was a refusal.
            m_isSetData = true;
            m_failures = 0;
            emit dataSet();
            // A refused answer leaves the catalogue empty; the talk still has a pool.
            setAssets();
            return;
        }
        ++m_failures;
        m_lastFailure = now();
    });
}

void Chara::askAgain()
{
    if (m_isSetData || m_asking || m_failures == 0 || m_waitingToAsk.isRunning())
        return;
    // Failures 1, 2 and 5 give 2, 4 and 32 s; the sixth would give 64 and is held at 60.
    const double backOff =
        std::min(kMostBackOffSeconds, kFirstBackOffSeconds * std::pow(2.0, m_failures - 1));
    const double left = m_lastFailure + backOff - now();
    if (left <= 0)
        ask();
    else
        m_waitingToAsk = Engine::instance()->frames().start(askAfter(left), this);
}

Routine Chara::askAfter(double seconds)
{
    co_await wait(seconds);
    ask();
}

void Chara::followChatLink()
{
    SocketIOClient *link = SocketIOManager::HasInstance() ? SocketIOManager::Instance()->socket : nullptr;
    // Each link is connected to once, however often this runs. m_chatLink turns null when its link
    // is destroyed, so the next one is followed anew.
    if (!link || link == m_chatLink)
        return;
    m_chatLink = link;
    connect(link, &SocketIOClient::connectedChanged, this, [this, link] {
        if (link->connected())
            askAgain();
    });
}

double Chara::now() const
{
    return Engine::instance()->clock().steadySeconds();
}

void Chara::setCatalogue(TDataClass items)
{
    cap(items.stamp, "stamps");
    cap(items.image, "pictures");
    cap(items.free_talk, "voice lines");
    cap(items.telephone, "calls");
    cap(items.alarm, "alarm voices");
    cap(items.schedule_image, "schedule pictures");
    cap(items.schedule_voice, "schedule voices");
    cap(items.events, "events");
    Items = std::move(items);
}

void Chara::setAssets()
{
    if (AssetsPool *pool = AssetsPool::instance())
        pool->getStampNew();
}
