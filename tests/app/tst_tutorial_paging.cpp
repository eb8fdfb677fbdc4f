// The tutorial's swipe paging: past the threshold and more across than down, one page per touch,
// nothing past either end, and the slide sound only for a page that changed.
#include "app/TutorialController.h"
#include "platform/Engine.h"
#include "platform/Scenes.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "tests/support/TestEngine.h"

#include <QSignalSpy>
#include <QTest>

using Path = QList<QPointF>;
Q_DECLARE_METATYPE(Path)

class TestTutorialPaging : public QObject
{
    Q_OBJECT

private slots:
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
        auto across = [&](double dx, double dy) { return Path{start, start + QPointF(dx, dy)}; };

        QTest::newRow("20 px left is no swipe") << QList<Path>{across(-20, 0)} << 1 << 1 << false;
        QTest::newRow("21 px left turns on") << QList<Path>{across(-21, 0)} << 1 << 2 << false;
        QTest::newRow("21 px right turns back") << QList<Path>{across(21, 0)} << 1 << 0 << false;
        QTest::newRow("more down than across") << QList<Path>{across(-30, 31)} << 1 << 1 << false;
        QTest::newRow("as much down as across") << QList<Path>{across(-30, 30)} << 1 << 1 << false;
        QTest::newRow("right on the first page") << QList<Path>{across(120, 0)} << 0 << 0 << false;
        QTest::newRow("left on the last page") << QList<Path>{across(-120, 0)} << 4 << 4 << false;
        Path long_;
        for (int step = 0; step <= 12; ++step)
            long_.append(start + QPointF(-30.0 * step, 0));
        QTest::newRow("a long swipe turns one page") << QList<Path>{long_} << 0 << 1 << false;
        QTest::newRow("a new touch for the next page") << QList<Path>{long_, long_} << 0 << 2 << false;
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
        t.advance(0.1);
        QVERIFY(!t.engine().scenes().isLoaded(QStringLiteral("MainTalk")));
        t.advance(0.15);
        QCOMPARE(t.engine().scenes().activeSceneName(), QStringLiteral("MainTalk"));
    }
};

QTEST_MAIN(TestTutorialPaging)
#include "tst_tutorial_paging.moc"
