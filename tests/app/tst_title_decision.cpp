// The way from the launch to the talk: the splash's skip rule, and the title's decision for
// maintenance, update, no network, a returning user and a first start.
#include "app/SplashController.h"
#include "app/TitleController.h"
#include "platform/config/AppConfig.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "store/PrefKeys.h"
#include "tests/support/TestEngine.h"
#include "ui/ErrorPopUpManager.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

template <typename T> T *inScene(TestEngine &t, const QString &scene)
{
    QObject *root = t.engine().scenes().sceneRoot(scene);
    return root ? root->findChild<T *>() : nullptr;
}

} // namespace

class TestTitleDecision : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnQmlWarnings(); }

    void tapsHurryTheSplash()
    {
        TestEngine t;
        t.window().show();
        QVERIFY(t.engine().scenes().load(QStringLiteral("Splash")));
        auto *splash = inScene<SplashController>(t, QStringLiteral("Splash"));
        QVERIFY(splash);
        const QPoint middle(t.window().width() / 2, t.window().height() / 2);

        QVERIFY(t.advanceUntil([&] { return splash->progress() >= 0.3; }));
        QVERIFY(splash->progress() < 0.32);
        QTest::mouseClick(&t.window(), Qt::LeftButton, {}, middle);
        QCOMPARE(splash->progress(), 0.5);
        QVERIFY(t.advanceUntil([&] { return splash->progress() >= 0.6; }));
        QCOMPARE(t.engine().scenes().activeSceneName(), QStringLiteral("Splash"));
        QTest::mouseClick(&t.window(), Qt::LeftButton, {}, middle);
        QCOMPARE(splash->progress(), 1.0);
        QVERIFY(t.advanceUntil(
            [&] { return t.engine().scenes().activeSceneName() == QLatin1String("Title"); }, 0.2));
    }

    void titleDecides_data()
    {
        QTest::addColumn<int>("firstTime"); // -1: no key
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QStringList>("popups"); // the app-wide popups that open
        QTest::addColumn<bool>("firstStartPopup");
        QTest::addColumn<bool>("toTalk");

        QTest::newRow("a first start") << -1 << true << QString() << QStringList() << true << false;
        QTest::newRow("a stage of 0 counts as a first start")
            << 0 << true << QString() << QStringList() << true << false;
        QTest::newRow("a returning user") << 1 << true << QString() << QStringList() << false << true;
        QTest::newRow("closed before the talk finished loading")
            << 3 << true << QString() << QStringList() << false << true;
        QTest::newRow("a returning user without network")
            << 1 << false << QString() << QStringList{QStringLiteral("network")} << false << false;
        QTest::newRow("a first start without network")
            << -1 << false << QString() << QStringList{QStringLiteral("network")} << false << false;
        QTest::newRow("maintenance") << 1 << true << QStringLiteral("maintenance")
                                     << QStringList{QStringLiteral("maintenance")} << false << false;
        QTest::newRow("maintenance comes before no network")
            << -1 << false << QStringLiteral("maintenance")
            << QStringList{QStringLiteral("maintenance"), QStringLiteral("network")} << false << false;
        QTest::newRow("update") << 1 << true << QStringLiteral("update")
                                << QStringList{QStringLiteral("update")} << false << false;
    }

    void titleDecides()
    {
        QFETCH(int, firstTime);
        QFETCH(bool, online);
        QFETCH(QString, flag);
        QFETCH(QStringList, popups);
        QFETCH(bool, firstStartPopup);
        QFETCH(bool, toTalk);

        TestEngine t;
        if (firstTime >= 0)
            t.engine().preferences().setInt(PrefKeys::IsFirstTime, firstTime);
        if (!online)
            t.devices().reachability->set(Reachability::Kind::NotReachable);
        AppConfig::setMaintance(flag == QLatin1String("maintenance"));
        AppConfig::setUpdate(flag == QLatin1String("update"));
        QSignalSpy loaded(&t.engine().scenes(), &Scenes::sceneLoaded);

        QVERIFY(t.engine().scenes().load(QStringLiteral("Title")));
        auto *title = inScene<TitleController>(t, QStringLiteral("Title"));
        QVERIFY(title);
        t.advance(0.1);

        QStringList scenes;
        for (const QList<QVariant> &call : loaded)
            scenes.append(call.at(0).toString());
        QCOMPARE(scenes.contains(QStringLiteral("MainTalk")), toTalk);
        // The location permission is asked first, whatever follows (again by the title that the
        // update popup loads anew).
        QVERIFY(t.devices().location->permissionRequests >= 1);
        if (!toTalk) {
            QCOMPARE(t.engine().scenes().activeSceneName(), QStringLiteral("Title"));
            QCOMPARE(title->firstStartShown(), firstStartPopup);
        }
        ErrorPopUpManager *manager = ErrorPopUpManager::Instance();
        QVERIFY(manager);
        QCOMPARE(manager->networkError()->isActive(), popups.contains(QStringLiteral("network")));
        QCOMPARE(manager->maintance()->isActive(), popups.contains(QStringLiteral("maintenance")));
        QCOMPARE(manager->update()->isActive(), popups.contains(QStringLiteral("update")));
    }

    void restoreLeadsBackUntilTheBackupArrives()
    {
        TestEngine t;
        QVERIFY(t.engine().scenes().load(QStringLiteral("Title")));
        auto *title = inScene<TitleController>(t, QStringLiteral("Title"));
        t.advance(0.1);
        QVERIFY(title->firstStartShown());
        title->MoveToRestore();
        t.advance(0.1);
        QVERIFY(!title->restorePopup()->isActive());
        t.advance(0.15);
        QVERIFY(title->restorePopup()->isActive());
        QVERIFY(title->isRestore() && title->slide());
        title->BackToStart();
        QVERIFY(!title->restorePopup()->isActive());
        QVERIFY(!title->slide());
        QCOMPARE(title->backgroundState(), 0);

        title->MoveToUserSetting();
        t.advance(0.25);
        QVERIFY(title->profileShown() && !title->isRestore() && title->slide());
        QCOMPARE(title->backgroundState(), 1);
    }
};

QTEST_MAIN(TestTitleDecision)
#include "tst_title_decision.moc"
