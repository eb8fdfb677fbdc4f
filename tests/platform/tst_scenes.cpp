/*
 * Checks how scenes are loaded by name, stacked, hidden and unloaded, and what happens to the
 * things inside one when it leaves: its routines end, while the item named "kept" lives on. The
 * scene tests build a fresh TestEngine, register three scenes on it, and then drive its Scenes
 * object, reading back names, root items and visibility. The last test needs no engine and follows
 * SingletonComponent through the change from one instance to its replacement.
 */
#include "app/SplashController.h"
#include "platform/FrameLoop.h"
#include "platform/Scenes.h"
#include "platform/SingletonComponent.h"
#include "tests/support/TestEngine.h"

#include <QQuickItem>
#include <QTest>

// A component type that registers itself the way long-lived services do.
class Holder : public QObject, public SingletonComponent<Holder>
{
    Q_OBJECT
public:
    explicit Holder(QObject *parent = nullptr) : QObject(parent) {}
    // Passes itself so that the registration is dropped only if it is still this object's;
    // otherwise deleting an old instance would clear its replacement.
    ~Holder() override { Unregister(this); }
    // Kept apart from construction, so a test decides when an instance takes over from the one
    // registered before it.
    void wake() { Register(this); }
};

class ScenesTest : public QObject
{
    Q_OBJECT

    static void registerTestScenes(TestEngine &t)
    {
        // Names are registered per engine, so each scene test starts with this. "Nowhere" is not
        // among them and serves as the name that cannot be loaded.
        t.engine().scenes().registerScene(QStringLiteral("First"),
                                          QUrl(QStringLiteral("qrc:/scenes/First.qml")));
        t.engine().scenes().registerScene(QStringLiteral("Second"),
                                          QUrl(QStringLiteral("qrc:/scenes/Second.qml")));
        t.engine().scenes().registerScene(QStringLiteral("Cover"),
                                          QUrl(QStringLiteral("qrc:/scenes/Cover.qml")));
    }

private slots:
    void loadReplacesAndAdditiveStacks()
    {
        TestEngine t;
        registerTestScenes(t);
        Scenes &scenes = t.engine().scenes();
        QVERIFY(scenes.load(QStringLiteral("First")));
        QCOMPARE(scenes.activeSceneName(), QStringLiteral("First"));
        QVERIFY(scenes.loadAdditive(QStringLiteral("Second")));
        QVERIFY(scenes.isLoaded(QStringLiteral("First")));
        QVERIFY(scenes.isLoaded(QStringLiteral("Second")));
        // An additive load leaves the active scene as it was; only a plain load changes it.
        QCOMPARE(scenes.activeSceneName(), QStringLiteral("First"));

        QVERIFY(scenes.unload(QStringLiteral("Second")));
        QVERIFY(!scenes.isLoaded(QStringLiteral("Second")));
        // Unloading reports whether there was something to unload, so the second call gives false.
        QVERIFY(!scenes.unload(QStringLiteral("Second")));

        QVERIFY(scenes.load(QStringLiteral("Second")));
        QVERIFY(!scenes.isLoaded(QStringLiteral("First")));
        QCOMPARE(scenes.activeSceneName(), QStringLiteral("Second"));
        QVERIFY(!scenes.load(QStringLiteral("Nowhere")));
    }

    // A scene compiled in the background loads as one compiled on the spot, whether the
    // background work has ended or is still going.
    void preparedScenesLoad()
    {
        TestEngine t;
        registerTestScenes(t);
        Scenes &scenes = t.engine().scenes();
        scenes.prepare(QStringLiteral("Nowhere"));
        QVERIFY(!scenes.isPrepared(QStringLiteral("Nowhere")));
        scenes.prepare(QStringLiteral("First"));
        // Compilation goes on in the background, so the check is repeated while the event loop
        // runs.
        QTRY_VERIFY(scenes.isPrepared(QStringLiteral("First")));
        QVERIFY(scenes.load(QStringLiteral("First")));
        QVERIFY(scenes.sceneRoot(QStringLiteral("First"))->findChild<QObject *>(QStringLiteral("splash")));

        scenes.prepare(QStringLiteral("Cover"));
        // Follows prepare() without a turn of the event loop here, which is the case of loading
        // while the background work may still be going.
        QVERIFY(scenes.loadAdditive(QStringLiteral("Cover")));
        QVERIFY(scenes.isLoaded(QStringLiteral("Cover")));
    }

    // A covering scene hides only what is under it, and only while it covers.
    void coveredScenesAreHidden()
    {
        TestEngine t;
        registerTestScenes(t);
        Scenes &scenes = t.engine().scenes();
        QVERIFY(scenes.load(QStringLiteral("First")));
        QVERIFY(scenes.loadAdditive(QStringLiteral("Cover")));
        QVERIFY(scenes.loadAdditive(QStringLiteral("Second")));
        // isVisible() also takes the parents into account. The cast is not checked, so the name
        // must be that of a loaded scene with an item as its root.
        const auto shown = [&](const char *name) {
            return qobject_cast<QQuickItem *>(scenes.sceneRoot(QLatin1String(name)))->isVisible();
        };
        QVERIFY(!shown("First"));
        QVERIFY(shown("Cover") && shown("Second"));

        QObject *cover = scenes.sceneRoot(QStringLiteral("Cover"));
        // The cover's property is followed at once, in both directions, without a frame in
        // between.
        cover->setProperty("coversBelow", false);
        QVERIFY(shown("First"));
        cover->setProperty("coversBelow", true);
        QVERIFY(!shown("First"));

        QVERIFY(scenes.unload(QStringLiteral("Cover")));
        QVERIFY(shown("First") && shown("Second"));
    }

    void routinesOfASceneEndWithIt()
    {
        // The engine alone: the services' own routines would be counted too.
        TestEngine t(TestEngine::bareAt(QDateTime(QDate(2026, 4, 1), QTime(9, 0))));
        registerTestScenes(t);
        QVERIFY(t.engine().scenes().load(QStringLiteral("First")));
        auto *splash =
            t.engine().scenes().sceneRoot(QStringLiteral("First"))->findChild<SplashController *>();
        QVERIFY(splash);
        t.advance(1.0);
        QVERIFY(splash->progress() > 0.0);
        // Exactly one routine runs here, the splash's, so the 0 after the next load can only mean
        // that it ended with its scene.
        QCOMPARE(t.engine().frames().runningCount(), 1);

        t.engine().scenes().load(QStringLiteral("Second"));
        QCOMPARE(t.engine().frames().runningCount(), 0);
        t.advance(0.1);
    }

    void keptObjectSurvivesSceneChanges()
    {
        TestEngine t;
        registerTestScenes(t);
        QVERIFY(t.engine().scenes().load(QStringLiteral("First")));
        // A QPointer turns null when its object is destroyed, so the later check tests survival
        // without touching a dangling pointer.
        QPointer<QQuickItem> kept = t.window().contentItem()->findChild<QQuickItem *>(QStringLiteral("kept"));
        QVERIFY(kept);
        t.engine().scenes().load(QStringLiteral("Second"));
        // Lets some time pass before looking, so a removal that takes effect only after the load
        // would be noticed too.
        t.advance(0.1);
        QVERIFY(kept);
        QVERIFY(!t.engine().scenes().isLoaded(QStringLiteral("First")));
    }

    // A service rebuilt by a start over replaces the one on its way out; the old one going
    // leaves the new one in place, and QML is handed the current one in C++ ownership.
    void aRebuiltServiceReplacesTheOneOnItsWayOut()
    {
        auto *old = new Holder;
        old->wake();
        auto *rebuilt = new Holder;
        rebuilt->wake();
        QCOMPARE(Holder::Instance(), rebuilt);
        delete old;
        QCOMPARE(Holder::Instance(), rebuilt);
        QCOMPARE(Holder::create(nullptr, nullptr), rebuilt);
        // With C++ ownership the QML engine's garbage collector leaves the object alone, and the
        // delete below stays the only one.
        QCOMPARE(QJSEngine::objectOwnership(rebuilt), QJSEngine::CppOwnership);
        delete rebuilt;
        QVERIFY(!Holder::HasInstance());
        // Without a registered instance create() gives null; it does not build one.
        QCOMPARE(Holder::create(nullptr, nullptr), nullptr);
    }
};

QTEST_MAIN(ScenesTest)
#include "tst_scenes.moc"
