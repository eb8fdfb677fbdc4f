#pragma once

#include <memory>
#include <QObject>

class AnalyticsReporter;
class AppConfig;
class ChatPlanner;
class Chara;
class CorvelBgmPlayer;
class CorvelSoundEffectPlayer;
class CorvelVoicePlayer;
class DataManager;
class Engine;
class ErrorPopUpManager;
class IOSForegroundManage;
class Me;
class NativeReciver;
class PushTokenOwner;
class RequestHelper;
class SocketIOManager;
struct ServerConfig;

// The long-lived services of one run, built in start-up order on top of the engine layer, each
// with what it needs handed in, and each the shared instance of its type while it lives. They
// start right after the splash's first frame (or before whichever other scene comes first), the
// chat link when the talk first opens. A start over builds anew what it throws away. The app
// makes one set; tests make a fresh one per test.
class AppServices final : public QObject
{
    Q_OBJECT
public:
    AppServices(Engine &engine, const ServerConfig &servers, bool debug, QObject *parent = nullptr);
    ~AppServices() override;

    // The scenes of the app by name.
    static void registerScenes(Engine &engine);

    // Starts the services that have not started yet; the chat link waits for the talk.
    void start();
    bool started() const { return m_started; }

    RequestHelper &requests() const { return *m_requests; }
    DataManager &state() const { return *m_state; }
    Me &me() const { return *m_me; }
    NativeReciver &push() const { return *m_push; }
    AnalyticsReporter &analytics() const { return *m_analytics; }
    ErrorPopUpManager &popups() const { return *m_popups; }
    CorvelBgmPlayer &bgm() const { return *m_bgm; }
    CorvelSoundEffectPlayer &effects() const { return *m_effects; }
    CorvelVoicePlayer &voice() const { return *m_voice; }
    Chara &chara() const { return *m_chara; }
    SocketIOManager &chat() const { return *m_chat; }
    IOSForegroundManage &alarms() const { return *m_alarms; }

private:
    void buildAll();
    void buildIdentity();
    void buildChat();
    void startIdentity();
    void startChat();
    void sceneLoading(const QString &name);
    void startOver(int what);
    void followSplash(const QString &name);

    Engine &m_engine;
    std::unique_ptr<AppConfig> m_config;
    std::unique_ptr<IOSForegroundManage> m_alarms;
    std::unique_ptr<ChatPlanner> m_chatPlanner;
    std::unique_ptr<RequestHelper> m_requests;
    std::unique_ptr<DataManager> m_state;
    std::unique_ptr<Me> m_me;
    std::unique_ptr<NativeReciver> m_push;
    // For the whole run, as the push service it listens to.
    std::unique_ptr<PushTokenOwner> m_pushTokens;
    std::unique_ptr<AnalyticsReporter> m_analytics;
    std::unique_ptr<ErrorPopUpManager> m_popups;
    std::unique_ptr<CorvelBgmPlayer> m_bgm;
    std::unique_ptr<CorvelSoundEffectPlayer> m_effects;
    std::unique_ptr<CorvelVoicePlayer> m_voice;
    std::unique_ptr<Chara> m_chara;
    std::unique_ptr<SocketIOManager> m_chat;
    bool m_started = false;
    bool m_identityStarted = false;
    bool m_chatStarted = false;
    bool m_picturesAsked = false;
};
