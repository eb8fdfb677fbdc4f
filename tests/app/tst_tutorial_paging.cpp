// The tutorial's swipe paging: past the threshold and more across than down, one page per touch,
// nothing past either end, and the slide sound only for a page that changed; the pages on the
// keyboard and through a screen reader.
#include "app/TutorialController.h"
#include "platform/Engine.h"
#include "platform/Scenes.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/TestEngine.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using Path = QList<QPointF>;
// A data column here holds a list of touches, so each cell is a list of point lists; QTest stores
// and fetches cells through the meta-type system.
Q_DECLARE_METATYPE(Path)

class TestTutorialPaging : public QObject
{
    Q_OBJECT

private slots:
    // Controls name themselves only for a running screen reader.
    void initTestCase() { QVERIFY(activateAccessibility()); }
    void init() { failOnQmlWarnings(); }

    void swipes_data()
    {
        // The touches (each a path: the first point is where the finger comes down, the last
        // where it lifts), the page before and the page after.
        QTest::addColumn<QList<Path>>("touches");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("releaseOnly");
        const QPointF start(200, 300);
        // A two-point path: swipes() turns it into a press at start, one move, and a release at
        // the same point as that move.
        auto across = [&](double dx, double dy) { return Path{start, start + QPointF(dx, dy)}; };

        // This row and the next pin the threshold from both sides: 20 px must not turn the page,
        // 21 px must.
        QTest::newRow("20 px left is no swipe") << QList<Path>{across(-20, 0)} << 1 << 1 << false;
        QTest::newRow("21 px left turns on") << QList<Path>{across(-21, 0)} << 1 << 2 << false;
        QTest::newRow("21 px right turns back") << QList<Path>{across(21, 0)} << 1 << 0 << false;
        // Here and in the next row 30 px across is already past the threshold, so only the
        // comparison with the way down can reject it; a tie counts as no swipe.
        QTest::newRow("more down than across") << QList<Path>{across(-30, 31)} << 1 << 1 << false;
        QTest::newRow("as much down as across") << QList<Path>{across(-30, 30)} << 1 << 1 << false;
        QTest::newRow("right on the first page") << QList<Path>{across(120, 0)} << 0 << 0 << false;
        QTest::newRow("left on the last page") << QList<Path>{across(-120, 0)} << 4 << 4 << false;
        // Thirteen points 30 px apart, ending 360 px left of the start. Several moves lie far past
        // the threshold, yet the page may go from 0 to 1 only.
        Path long_;
        for (int step = 0; step <= 12; ++step)
            long_.append(start + QPointF(-30.0 * step, 0));
        QTest::newRow("a long swipe turns one page") << QList<Path>{long_} << 0 << 1 << false;
        // The limit of one page must be lifted by the next touch: the same path twice leads from 0
        // to 2.
        QTest::newRow("a new touch for the next page") << QList<Path>{long_, long_} << 0 << 2 << false;
        // The first move turns page 2 to 3. The finger then travels 40 px right, back to its
        // start, and that must not undo the turn.
        Path backAndForth{start, start + QPointF(-40, 0), start + QPointF(0, 0)};
        QTest::newRow("back within the same touch stays") << QList<Path>{backAndForth} << 2 << 3 << false;
        QTest::newRow("moves not evaluated when set so") << QList<Path>{across(-120, 0)} << 1 << 1 << true;
    }

    void swipes()
    {
        QFETCH(QList<Path>, touches);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, releaseOnly);
        TestEngine t;
        t.services().effects().start();
        TutorialController tutorial;
        tutorial.detectSwipeOnlyAfterRelease = releaseOnly;
        for (int page = 0; page < from; ++page)
            tutorial.nextPage();
        QCOMPARE(tutorial.state(), from);
        QSignalSpy sounds(CorvelSoundEffectPlayer::Instance(), &CorvelSoundEffectPlayer::effectPlayed);
        QSignalSpy turned(&tutorial, &TutorialController::stateChanged);

        for (const Path &touch : touches) {
            tutorial.touchBegan(touch.first());
            for (qsizetype i = 1; i < touch.size(); ++i)
                tutorial.touchMoved(touch.at(i));
            tutorial.touchEnded(touch.last());
        }
        QCOMPARE(tutorial.state(), to);
        QCOMPARE(turned.size(), qAbs(to - from));
        QCOMPARE(sounds.size(), qAbs(to - from));
        for (const QList<QVariant> &played : sounds)
            QCOMPARE(played.at(0).toUrl(), CorvelSoundEffectPlayer::Instance()->ScheduleSlide);
    }

    void theLastPageLeadsToTheTalk()
    {
        TestEngine t;
        TutorialController tutorial;
        tutorial.Tutorial4();
        QCOMPARE(tutorial.state(), 4);
        tutorial.StopTutorial();
        // The talk must still be unloaded after 0.1 s of engine time and be the active scene by
        // 0.25 s in total, so the change is delayed but bounded.
        t.advance(0.1);
        QVERIFY(!t.engine().scenes().isLoaded(QStringLiteral("MainTalk")));
        t.advance(0.15);
        QCOMPARE(t.engine().scenes().activeSceneName(), QStringLiteral("MainTalk"));
    }

    void keysLeafToTheTalk_data()
    {
        // The key that turns a page on.
        QTest::addColumn<int>("key");
        QTest::newRow("Enter on つぎへ") << int(Qt::Key_Return);
        QTest::newRow("Space on つぎへ") << int(Qt::Key_Space);
        QTest::newRow("the right arrow") << int(Qt::Key_Right);
    }

    void keysLeafToTheTalk()
    {
        QFETCH(int, key);
        TestEngine t;
        t.window().show();
        Scenes &scenes = t.engine().scenes();
        QVERIFY(scenes.load(QStringLiteral("Tutorial")));
        auto *tutorial = scenes.sceneRoot(QStringLiteral("Tutorial"))->findChild<TutorialController *>();
        QVERIFY(tutorial);
        QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(&t.window());
        const auto focused = [&] {
            QQuickItem *item = t.window().activeFocusItem();
            return item ? item->objectName() : QString();
        };
        const QStringList titles{QStringLiteral("ピルナとおしゃべり"), QStringLiteral("ピルナからの電話"),
                                 QStringLiteral("スケジュール"), QStringLiteral("アラーム"),
                                 QStringLiteral("さあ、はじめよう！")};
        QCOMPARE(focused(), QStringLiteral("tutorialNext"));

        for (int page = 0;; ++page) {
            t.advance(0.3);
            QCOMPARE(tutorial->state(), page);
            VERIFY_ACCESSIBLE_TREE(&t.window());
            // The page on screen alone is read, its title as drawn, then where it stands.
            QCOMPARE(namesOf(screen, QAccessible::Heading), QStringList{titles.at(page)});
            QVERIFY(findShown(screen, QAccessible::StaticText,
                              QStringLiteral("%1ページ目、全5ページ").arg(page + 1)));
            if (page == tutorial->max_state)
                break;
            QTest::keyClick(&t.window(), Qt::Key(key));
        }
        QVERIFY(findShown(screen, QAccessible::StaticText,
                          QStringLiteral("ピルナがトークで待ってるよ。たくさんおはなししてね。")));
        // つぎへ went with the last page; the keyboard is on はじめる, and back on つぎへ a page
        // back.
        QCOMPARE(focused(), QStringLiteral("tutorialStart"));
        QTest::keyClick(&t.window(), Qt::Key_Left);
        t.advance(0.3);
        QCOMPARE(tutorial->state(), tutorial->max_state - 1);
        QCOMPARE(focused(), QStringLiteral("tutorialNext"));
        QTest::keyClick(&t.window(), Qt::Key_Right);
        t.advance(0.3);
        QCOMPARE(focused(), QStringLiteral("tutorialStart"));
        // The arrows moved the ring along with the keyboard.
        QVERIFY(t.window().activeFocusItem()->property("visualFocus").toBool());

        // Nothing here closes: Escape leaves the page as it is.
        QTest::keyClick(&t.window(), Qt::Key_Escape);
        t.advance(0.3);
        QCOMPARE(tutorial->state(), tutorial->max_state);
        QSignalSpy loading(&scenes, &Scenes::sceneLoading);
        QTest::keyClick(&t.window(), Qt::Key_Return);
        QVERIFY(t.advanceUntil([&] { return !loading.isEmpty(); }, 0.5));
        QCOMPARE(loading.first().at(0).toString(), QStringLiteral("MainTalk"));
    }
};

QTEST_MAIN(TestTutorialPaging)
#include "tst_tutorial_paging.moc"
