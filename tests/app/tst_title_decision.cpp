// The way from the launch to the talk: the splash's skip rule, the title's decision for
// maintenance, update, no network, a returning user and a first start, and both screens on the
// keyboard and through a screen reader.
#include "app/SplashController.h"
#include "app/TitleController.h"
#include "platform/config/AppConfig.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "store/PrefKeys.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/TestEngine.h"
#include "ui/ErrorPopUpManager.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

// Finds the first object of type T below the root of a loaded scene, searching the whole child
// tree but not the root itself. Gives null both when the scene has no root and when nothing below
// it matches, so a load that failed shows up here as null and not as a crash.
template <typename T> T *inScene(TestEngine &t, const QString &scene)
{
    QObject *root = t.engine().scenes().sceneRoot(scene);
    return root ? root->findChild<T *>() : nullptr;
}

// The object name of the item that has the keyboard, "" when none has.
QString focused(TestEngine &t)
{
    QQuickItem *item = t.window().activeFocusItem();
    return item ? item->objectName() : QString();
}

// Tab ('T') and Shift+Tab ('B') in turn.
void walk(TestEngine &t, const QString &steps)
{
    // Any letter other than 'T' sends Shift+Tab, so a typing slip in a data row still moves the
    // keyboard. An empty string sends nothing and leaves the focus where the scene put it.
    for (const QChar step : steps)
        QTest::keyClick(&t.window(), step == QLatin1Char('T') ? Qt::Key_Tab : Qt::Key_Backtab);
}

} // namespace

// Each test builds its own TestEngine, loads one scene by name and moves the time on through
// advance() or advanceUntil(); timed steps are checked only after such a call. Qt Test runs a test
// once for each row of the function with the same name plus _data, and QFETCH finds a column by
// its name and type, so a column renamed or retyped there must change in the test too.
class TestTitleDecision : public QObject
{
    Q_OBJECT

private slots:
    // Controls name themselves only for a running screen reader.
    void initTestCase() { QVERIFY(activateAccessibility()); }
    // Qt Test calls this before each data row, while initTestCase() above runs once for the whole
    // class.
    void init() { failOnQmlWarnings(); }

    void tapsHurryTheSplash_data()
    {
        // Picks the branch in hurry() below. "reader" is the fallback there, so a new way needs a
        // branch of its own or it runs as a screen reader's press.
        QTest::addColumn<QString>("way");
        QTest::newRow("a tap") << QStringLiteral("tap");
        QTest::newRow("Space") << QStringLiteral("space");
        QTest::newRow("Enter") << QStringLiteral("enter");
        QTest::newRow("a screen reader's press") << QStringLiteral("reader");
    }

    void tapsHurryTheSplash()
    {
        QFETCH(QString, way);
        TestEngine t;
        t.window().show();
        QVERIFY(t.engine().scenes().load(QStringLiteral("Splash")));
        auto *splash = inScene<SplashController>(t, QStringLiteral("Splash"));
        QVERIFY(splash);
        const QPoint middle(t.window().width() / 2, t.window().height() / 2);
        // The QVERIFY in the last branch returns from this lambda only; the test body goes on to
        // the progress check that follows the call.
        const auto hurry = [&] {
            if (way == QLatin1String("tap"))
                QTest::mouseClick(&t.window(), Qt::LeftButton, {}, middle);
            else if (way == QLatin1String("space"))
                QTest::keyClick(&t.window(), Qt::Key_Space);
            else if (way == QLatin1String("enter"))
                QTest::keyClick(&t.window(), Qt::Key_Return);
            else
                QVERIFY(press(findShown(QAccessible::queryAccessibleInterface(&t.window()),
                                        QAccessible::Button, QStringLiteral("スキップ"))));
        };

        // The first press must come well before the half: from about 0.3, the jump to exactly 0.5
        // can only be the press. The upper bound of 0.32 on the next line shows that the clock did
        // not overshoot.
        QVERIFY(t.advanceUntil([&] { return splash->progress() >= 0.3; }));
        QVERIFY(splash->progress() < 0.32);
        VERIFY_ACCESSIBLE_TREE(&t.window());
        hurry();
        QCOMPARE(splash->progress(), 0.5);
        // Past the half the splash runs on by itself, and one press alone has not left the scene.
        // The second press, from 0.6, then goes to 1.0 and not up by another step.
        QVERIFY(t.advanceUntil([&] { return splash->progress() >= 0.6; }));
        QCOMPARE(t.engine().scenes().activeSceneName(), QStringLiteral("Splash"));
        hurry();
        QCOMPARE(splash->progress(), 1.0);
        // The last argument limits the wait: the title has to be active within 0.2 on the engine's
        // clock.
        QVERIFY(t.advanceUntil(
            [&] { return t.engine().scenes().activeSceneName() == QLatin1String("Title"); }, 0.2));
    }

    // The splash as it starts and as it ends: the mark is a decoration, the texts are read once
    // they show, and the whole screen is its skip button.
    void splashReadsWhatItShows()
    {
        TestEngine t;
        t.window().show();
        QVERIFY(t.engine().scenes().load(QStringLiteral("Splash")));
        QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(&t.window());
        t.advance(0.05);
        VERIFY_ACCESSIBLE_TREE(&t.window());
        QCOMPARE(namesOf(screen, QAccessible::Heading), QStringList());
        // The skip button is there from the first moments, before any heading, so a screen reader
        // can leave the splash at once.
        QCOMPARE(namesOf(screen, QAccessible::Button), QStringList{QStringLiteral("スキップ")});
        // About 2.25 into the splash, with no press on the way, the heading and the line below it
        // are both readable.
        t.advance(2.2);
        VERIFY_ACCESSIBLE_TREE(&t.window());
        QCOMPARE(namesOf(screen, QAccessible::Heading), QStringList{QStringLiteral("ルモーラ")});
        QCOMPARE(namesOf(screen, QAccessible::StaticText),
                 QStringList{QStringLiteral("いつでも、となりに。")});
        QCOMPARE(namesOf(screen, QAccessible::Graphic), QStringList());
    }

    void titleDecides_data()
    {
        QTest::addColumn<int>("firstTime"); // -1: no key
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("flag");
        // Used as a set: the test asks only whether each name is contained, so the order in a row
        // doesn't matter.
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
        // Both popups are expected to be active together here, and the first-start popup stays
        // away although no key is stored.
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
        // -1 leaves the key unwritten, so a missing key and a stored 0 are two separate cases that
        // must end alike.
        if (firstTime >= 0)
            t.engine().preferences().setInt(PrefKeys::IsFirstTime, firstTime);
        if (!online)
            t.devices().reachability->set(Reachability::Kind::NotReachable);
        // Both setters are static, so each row writes both flags, false included, and takes
        // nothing over from the row before. They have to be set before the load, because the title
        // decides from them.
        AppConfig::setMaintance(flag == QLatin1String("maintenance"));
        AppConfig::setUpdate(flag == QLatin1String("update"));
        // Connected before the load, so that the title and whatever it loads in turn are all
        // recorded.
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
        // Rows that go on to the talk skip these checks, as the title is then no longer expected
        // to be the active scene.
        if (!toTalk) {
            QCOMPARE(t.engine().scenes().activeSceneName(), QStringLiteral("Title"));
            QCOMPARE(title->firstStartShown(), firstStartPopup);
        }
        ErrorPopUpManager *manager = ErrorPopUpManager::Instance();
        QVERIFY(manager);
        // Compared in both directions: a popup the row doesn't list must be closed, not merely go
        // unmentioned.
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
        // The restore popup opens with a delay: still closed 0.1 after the call, open at 0.25 (0.1
        // + 0.15).
        QVERIFY(!title->restorePopup()->isActive());
        t.advance(0.15);
        QVERIFY(title->restorePopup()->isActive());
        QVERIFY(title->isRestore() && title->slide());
        // Going back has no such delay; the checks follow without moving the clock.
        title->BackToStart();
        QVERIFY(!title->restorePopup()->isActive());
        QVERIFY(!title->slide());
        QCOMPARE(title->backgroundState(), 0);

        // The same title now takes the other path, which must clear the restore state left by the
        // first one and turn the background from 0 to 1.
        title->MoveToUserSetting();
        t.advance(0.25);
        QVERIFY(title->profileShown() && !title->isRestore() && title->slide());
        QCOMPARE(title->backgroundState(), 1);
    }

    void keyboardChoosesTheStart_data()
    {
        // Tabs ('T') and Shift+Tabs ('B') from where the title puts the keyboard, the button they
        // reach, the key that presses it, and the path it takes: the profile or the restore.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("reached");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("toProfile");
        const QString begin = QStringLiteral("newProfileButton"), restore = QStringLiteral("restoreButton");
        QTest::newRow("Enter where it starts") << QString() << begin << int(Qt::Key_Return) << true;
        QTest::newRow("Space where it starts") << QString() << begin << int(Qt::Key_Space) << true;
        QTest::newRow("Tab, keypad Enter") << QStringLiteral("T") << restore << int(Qt::Key_Enter) << false;
        QTest::newRow("Tab, Space") << QStringLiteral("T") << restore << int(Qt::Key_Space) << false;
        // The two buttons form a ring: the first Tab goes from newProfileButton to restoreButton,
        // the second wraps to the start. With only two, a single Shift+Tab lands on restoreButton
        // as well.
        QTest::newRow("Tab goes round") << QStringLiteral("TT") << begin << int(Qt::Key_Space) << true;
        QTest::newRow("Shift+Tab goes round")
            << QStringLiteral("B") << restore << int(Qt::Key_Return) << false;
        QTest::newRow("Tab and back") << QStringLiteral("TB") << begin << int(Qt::Key_Return) << true;
    }

    void keyboardChoosesTheStart()
    {
        QFETCH(QString, steps);
        QFETCH(QString, reached);
        QFETCH(int, key);
        QFETCH(bool, toProfile);
        TestEngine t;
        t.window().show();
        QVERIFY(t.engine().scenes().load(QStringLiteral("Title")));
        auto *title = inScene<TitleController>(t, QStringLiteral("Title"));
        QVERIFY(title);
        t.advance(0.1);
        QVERIFY(title->firstStartShown());
        // The steps of each row are counted from this button, so a different starting focus would
        // shift every expected one.
        QCOMPARE(focused(t), QStringLiteral("newProfileButton"));
        VERIFY_ACCESSIBLE_TREE(&t.window());

        walk(t, steps);
        QCOMPARE(focused(t), reached);
        // The ring shows once the keyboard has moved it.
        QCOMPARE(t.window().activeFocusItem()->property("visualFocus").toBool(), !steps.isEmpty());
        QTest::keyClick(&t.window(), Qt::Key(key));
        t.advance(0.25);
        if (toProfile) {
            QVERIFY(title->profileShown());
            // The keyboard goes on into the nickname field; the title behind is out of the way.
            QVERIFY(t.advanceUntil([&] { return focused(t) == QLatin1String("username"); }, 0.5));
            t.advance(0.3);
            VERIFY_ACCESSIBLE_TREE(&t.window());
            // The list must match exactly, so a heading of the title still exposed behind the
            // profile would fail here.
            QCOMPARE(namesOf(QAccessible::queryAccessibleInterface(&t.window()), QAccessible::Heading),
                     QStringList{QStringLiteral("プロフィール")});
            return;
        }
        // Only the restore rows get this far, and each of them has moved the keyboard at least
        // once, which the ring check after Escape relies on.
        QVERIFY(title->restorePopup()->isActive());
        // The restore screen takes the keyboard onto its sign-in button.
        QVERIFY(t.advanceUntil([&] { return focused(t) == QLatin1String("restoreLoginButton"); }, 0.5));
        t.advance(0.3);
        VERIFY_ACCESSIBLE_TREE(&t.window());

        // Escape runs the screen's もどる: back on the choice, with the keyboard where it was.
        QTest::keyClick(&t.window(), Qt::Key_Escape);
        t.advance(0.05);
        QVERIFY(!title->restorePopup()->isActive());
        QVERIFY(!title->slide());
        QVERIFY(t.advanceUntil([&] { return focused(t) == QLatin1String("restoreButton"); }, 0.5));
        QVERIFY(t.window().activeFocusItem()->property("visualFocus").toBool());
        t.advance(0.4);
        VERIFY_ACCESSIBLE_TREE(&t.window());
        // Exactly the two choices in this order: nothing of the closed restore screen may still be
        // offered.
        QCOMPARE(namesOf(QAccessible::queryAccessibleInterface(&t.window()), QAccessible::Button),
                 (QStringList{QStringLiteral("はじめる"), QStringLiteral("データを引き継ぐ")}));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it,
// as below.
QTEST_MAIN(TestTitleDecision)
#include "tst_title_decision.moc"
