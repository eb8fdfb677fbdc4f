// The splash brings the long-lived services: the status request runs while it plays, the popups
// watch the network from its first frame, and the title acts on what the first answer said.
#include "app/TitleController.h"
#include "net/http/RequestHelper.h"
#include "net/status/DataManager.h"
#include "platform/config/AppConfig.h"
#include "platform/Scenes.h"
#include "sound/CorvelBgmPlayer.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "sound/CorvelVoicePlayer.h"
#include "store/identity/Me.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/FakeDevices.h"
#include "tests/support/LocalServer.h"
#include "ui/ErrorPopUpManager.h"

#include <QPointer>

class TestSplashServices : public QObject
{
    Q_OBJECT

private:
    LocalServer server;

private slots:
    void initTestCase() { QVERIFY(server.start()); }
    void cleanup() { server.admin("DELETE", QStringLiteral("/maintenance")); }

    void servicesStartWithTheSplashAndOutliveIt()
    {
        server.admin("POST", QStringLiteral("/maintenance"), QJsonObject{{QStringLiteral("seconds"), 0}});
        TestEngine::Options options;
        options.servers.DOMAIN = QStringLiteral("127.0.0.1:%1").arg(server.apiPort());
        TestEngine t(options);
        Scenes &scenes = t.engine().scenes();
        QVERIFY(scenes.load(QStringLiteral("Splash")));
        QVERIFY(ErrorPopUpManager::HasInstance() && CorvelBgmPlayer::HasInstance() &&
                CorvelSoundEffectPlayer::HasInstance() && CorvelVoicePlayer::HasInstance() &&
                DataManager::HasInstance() && RequestHelper::HasInstance() && Me::HasInstance());
        // A window that is not shown draws no frame to wait for: they start at once.
        QVERIFY(t.services().started());
        QPointer<ErrorPopUpManager> manager = ErrorPopUpManager::Instance();

        // The status answer arrives during the splash: the flag is recorded for the title's check,
        // no popup yet.
        QVERIFY(pumpUntil(t, [] { return AppConfig::isMaintance(); }));
        QCOMPARE(scenes.activeSceneName(), QStringLiteral("Splash"));
        QVERIFY(!manager->maintance()->isActive());

        // A lost network is told on the splash too, and the popup goes when it returns.
        t.devices().reachability->set(Reachability::Kind::NotReachable);
        t.advance(0.05);
        QVERIFY(manager->networkError()->isActive());
        t.devices().reachability->set(Reachability::Kind::ViaLocalAreaNetwork);
        t.advance(0.05);
        QVERIFY(manager->networkError()->isClosing());

        QVERIFY(t.advanceUntil([&] { return scenes.activeSceneName() == QLatin1String("Title"); }, 8));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(ErrorPopUpManager::Instance(), manager.data());
        QVERIFY(CorvelSoundEffectPlayer::HasInstance() && RequestHelper::HasInstance() && Me::HasInstance());

        // The title acts on the flag the first answer set: the maintenance popup, and neither the
        // talk nor the first-start choice.
        t.advance(0.5);
        QVERIFY(manager->maintance()->isActive());
        QCOMPARE(scenes.activeSceneName(), QStringLiteral("Title"));
        auto *title = scenes.sceneRoot(QStringLiteral("Title"))->findChild<TitleController *>();
        QVERIFY(title);
        QVERIFY(!title->firstStartShown());
        QVERIFY(!scenes.isLoaded(QStringLiteral("MainTalk")));
    }
};

QTEST_MAIN(TestSplashServices)
#include "tst_splash_services.moc"
