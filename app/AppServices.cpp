#include "app/AppServices.h"

#include "account/TUserAPI.h"
#include "app/ServiceWiring.h"
#include "app/SplashController.h"
#include "assets/AssetsPool.h"
#include "assets/catalogue/Chara.h"
#include "net/chat/ChatPlanner.h"
#include "net/chat/SocketIOManager.h"
#include "net/http/AnswerCheck.h"
#include "net/http/RequestHelper.h"
#include "net/status/DataManager.h"
#include "planner/alarms/IOSForegroundManage.h"
#include "planner/NativeReciver.h"
#include "platform/AnalyticsReporter.h"
#include "platform/config/AppConfig.h"
#include "platform/Engine.h"
#include "platform/Scenes.h"
#include "sound/CorvelBgmPlayer.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "sound/CorvelVoicePlayer.h"
#include "store/identity/Me.h"
#include "ui/ErrorPopUpManager.h"

#include <QQmlEngine>
#include <QUrl>

namespace {
const QString kSplash = QStringLiteral("Splash");
const QString kTalk = QStringLiteral("MainTalk");

// A service thrown away by a start over goes once the call that asked for it has returned,
// since that call may run on it.
template <typename T> void dropLater(std::unique_ptr<T> &service)
{
    if (service)
        service.release()->deleteLater();
}

// The push token is the identity's; the identity of the moment, since a start over makes anew.
class IdentityPushTokens final : public PushTokenOwner
{
public:
    QString deviceToken() const override
    {
        const Me *me = Me::Instance();
        return me ? me->getDeviceToken() : QString();
    }
    void takeNewToken(const QString &token) override
    {
        if (Me *me = Me::Instance()) {
            me->setDeviceToken(token);
            me->Register();
        }
    }
};
} // namespace

AppServices::AppServices(Engine &engine, const ServerConfig &servers, bool debug, QObject *parent)
    : QObject(parent), m_engine(engine), m_config(std::make_unique<AppConfig>(servers, debug)),
      m_alarms(std::make_unique<IOSForegroundManage>()), m_chatPlanner(makeChatPlanner()),
      m_pushTokens(std::make_unique<IdentityPushTokens>()),
      m_analytics(std::make_unique<AnalyticsReporter>(*m_pushTokens))
{
    connect(m_config.get(), &AppConfig::answerToCheck, this,
            [](const QString &text) { AnswerCheck::openPopup(AnswerCheck::apply(text)); });
    registerScenes(engine);
    buildAll();
    connect(&engine.scenes(), &Scenes::sceneLoading, this, &AppServices::sceneLoading);
    connect(&engine.scenes(), &Scenes::sceneLoaded, this, &AppServices::followSplash);
}

AppServices::~AppServices()
{
    // The chat link and the identity use the rest; the popups use the sound effects.
    m_chat.reset();
    m_chara.reset();
    m_popups.reset();
    m_push.reset();
    m_me.reset();
    m_voice.reset();
    m_effects.reset();
    m_bgm.reset();
    m_state.reset();
    m_requests.reset();
}

void AppServices::buildAll()
{
    m_requests = std::make_unique<RequestHelper>();
    m_state = std::make_unique<DataManager>();
    buildIdentity();
    m_push = std::make_unique<NativeReciver>();
    m_effects = std::make_unique<CorvelSoundEffectPlayer>();
    m_bgm = std::make_unique<CorvelBgmPlayer>();
    m_voice = std::make_unique<CorvelVoicePlayer>();
    m_popups = std::make_unique<ErrorPopUpManager>();
    connect(m_popups.get(), &ErrorPopUpManager::startOverWanted, this,
            [this](ErrorPopUpManager::StartOver what) { startOver(int(what)); });
    m_chara = std::make_unique<Chara>();
    buildChat();
}

void AppServices::buildIdentity()
{
    m_me = std::make_unique<Me>();
    auto *account = new TUserAPI(m_me.get());
    m_me->setAccount(account, account);
}

void AppServices::buildChat()
{
    m_chat = std::make_unique<SocketIOManager>();
    wireChatToPlanner(*m_chat, *m_chatPlanner);
}

void AppServices::start()
{
    if (!m_started) {
        m_started = true;
        // The status request goes first, then the identity registers the device.
        m_requests->start();
        m_state->start();
        startIdentity();
        // Before the push registration, so that the first token finds it listening.
        m_analytics->start();
        m_push->start();
        m_effects->start();
        m_bgm->start();
        m_voice->start();
        m_popups->start();
        m_chara->start();
        // While the splash and the title show, so that the talk opens without compiling.
        m_engine.scenes().prepare(kTalk);
    }
    startIdentity();
    // A user past the tutorial goes on to the talk: the chat link opens and the catalogue's
    // pictures come while the title shows, so the talk opens on what it draws. A new user's link
    // waits for the talk, where it introduces the user once the tutorial is done.
    const bool returning = m_me->finishedTutorial();
    if (m_engine.scenes().isLoaded(kTalk) || returning)
        startChat();
    if (returning && !std::exchange(m_picturesAsked, true)) {
        if (m_chara->isSetData())
            AssetsPool::fillSharedPool();
        else
            connect(m_chara.get(), &Chara::dataSet, this, &AssetsPool::fillSharedPool,
                    Qt::SingleShotConnection);
    }
}

void AppServices::startIdentity()
{
    if (m_identityStarted)
        return;
    m_identityStarted = true;
    m_me->start();
}

void AppServices::startChat()
{
    if (m_chatStarted)
        return;
    m_chatStarted = true;
    m_chat->start();
}

void AppServices::sceneLoading(const QString &name)
{
    // The splash draws its first frame without them; every other scene finds them running.
    if (name == kSplash)
        return;
    start();
    if (name == kTalk)
        startChat();
}

void AppServices::followSplash(const QString &name)
{
    if (name != kSplash)
        return;
    auto *splash = m_engine.scenes().findInScenes<SplashController>();
    if (!splash || splash->firstFrameShown()) {
        start();
        return;
    }
    connect(splash, &SplashController::firstFrameShownChanged, this, &AppServices::start,
            Qt::SingleShotConnection);
}

void AppServices::startOver(int what)
{
    m_identityStarted = false;
    m_chatStarted = false;
    m_picturesAsked = false;
    dropLater(m_chat);
    dropLater(m_me);
    if (ErrorPopUpManager::StartOver(what) == ErrorPopUpManager::StartOver::IdentityAndChat) {
        // The rest runs on; the new identity and chat link start with the start-up flow.
        buildIdentity();
        buildChat();
        return;
    }
    dropLater(m_chara);
    dropLater(m_popups);
    dropLater(m_voice);
    dropLater(m_bgm);
    dropLater(m_effects);
    dropLater(m_push);
    dropLater(m_state);
    dropLater(m_requests);
    buildAll();
    m_started = false;
}

void AppServices::registerScenes(Engine &engine)
{
    const auto scene = [&engine](const char *name, const char *file) {
        engine.scenes().registerScene(QLatin1String(name), QUrl(QLatin1String(file)));
    };
    scene("Splash", "qrc:/Lumora/Splash.qml");
    scene("Title", "qrc:/Lumora/Title.qml");
    scene("Tutorial", "qrc:/Lumora/Tutorial.qml");
    scene("MainTalk", "qrc:/Lumora/talk/MainTalk.qml");
    scene("UserSetting", "qrc:/Lumora/screens/settings/UserSetting.qml");
    scene("Schedule", "qrc:/Lumora/screens/schedule/Schedule.qml");
    scene("Alarm", "qrc:/Lumora/screens/alarm/Alarm.qml");
    scene("DataBackup", "qrc:/Lumora/screens/backup/DataBackup.qml");
    scene("Weather", "qrc:/Lumora/screens/weather/Weather.qml");
    scene("Background", "qrc:/Lumora/screens/background/Background.qml");
    scene("Memo", "qrc:/Lumora/screens/memo/Memo.qml");
    scene("Osirase", "qrc:/Lumora/screens/notices/Osirase.qml");
    scene("OutsidePage", "qrc:/Lumora/screens/notices/OutsidePage.qml");
}
