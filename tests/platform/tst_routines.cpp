#include "FrameLoop.h"
#include "ManualClock.h"
#include "Routine.h"

#include <QObject>
#include <QStringList>
#include <QTest>

// Routines under the manual clock: the timing a user would see, frame for frame.
class RoutinesTest : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        ManualClock clock;
        FrameLoop loop{clock};
        Fixture() { clock.attach(&loop); }
    };

    static Routine chain(const ManualClock &clock, QStringList &log)
    {
        log << QStringLiteral("start@%1").arg(clock.steadySeconds());
        co_await wait(1.5);
        log << QStringLiteral("a@%1").arg(clock.steadySeconds());
        co_await wait(0.5);
        log << QStringLiteral("b@%1").arg(clock.steadySeconds());
        co_await nextFrame();
        log << QStringLiteral("c@%1").arg(clock.steadySeconds(), 0, 'f', 4);
    }

    static Routine everyFrame(int &frames)
    {
        for (;;) {
            co_await nextFrame();
            ++frames;
        }
    }

    static Routine waitFor(const bool &flag, int &resumed)
    {
        co_await until([&flag] { return flag; });
        ++resumed;
    }

    static Routine awaitResult(Async<QString> result, QString &out)
    {
        out = co_await result;
    }

    static Routine child(QStringList &log)
    {
        co_await wait(1.0);
        log << QStringLiteral("child");
    }

    static Routine parent(QStringList &log)
    {
        co_await child(log);
        log << QStringLiteral("parent");
    }

private slots:
    void chainOfWaitsKeepsItsTiming()
    {
        Fixture f;
        QStringList log;
        f.loop.start(chain(f.clock, log));
        QCOMPARE(log, QStringList{QStringLiteral("start@0")});
        f.clock.advance(1.49);
        QCOMPARE(log.size(), 1);
        f.clock.advanceFrames(1);
        QCOMPARE(log.last(), QStringLiteral("a@1.5"));
        f.clock.advance(0.5);
        QCOMPARE(log.last(), QStringLiteral("b@2"));
        f.clock.advanceFrames(1);
        QCOMPARE(log.last(), QStringLiteral("c@2.0167"));
        QCOMPARE(f.loop.runningCount(), 0);
    }

    void perFrameStepRunsSixtyTimesASecond()
    {
        Fixture f;
        int frames = 0;
        RoutineHandle handle = f.loop.start(everyFrame(frames));
        f.clock.advance(1.0);
        QCOMPARE(frames, 60);
        handle.stop();
        QVERIFY(!handle.isRunning());
        f.clock.advance(1.0);
        QCOMPARE(frames, 60);
    }

    void untilGoesOnAtTheFirstFrameItHolds()
    {
        Fixture f;
        bool flag = false;
        int resumed = 0;
        f.loop.start(waitFor(flag, resumed));
        f.clock.advance(2.0);
        QCOMPARE(resumed, 0);
        flag = true;
        f.clock.advanceFrames(1);
        QCOMPARE(resumed, 1);

        // Already true: no frame needed.
        f.loop.start(waitFor(flag, resumed));
        QCOMPARE(resumed, 2);
    }

    void asyncResultResumesAfterResolve()
    {
        Fixture f;
        Async<QString> result;
        QString out;
        f.loop.start(awaitResult(result, out));
        f.clock.advance(0.5);
        QVERIFY(out.isEmpty());
        result.resolve(QStringLiteral("done"));
        result.resolve(QStringLiteral("ignored second answer"));
        f.clock.advanceFrames(1);
        QCOMPARE(out, QStringLiteral("done"));
    }

    void awaitedChildRunsToItsEndFirst()
    {
        Fixture f;
        QStringList log;
        f.loop.start(parent(log));
        f.clock.advance(0.9);
        QVERIFY(log.isEmpty());
        f.clock.advance(0.2);
        QCOMPARE(log, (QStringList{QStringLiteral("child"), QStringLiteral("parent")}));
    }

    void stoppingAParentStopsItsChild()
    {
        Fixture f;
        QStringList log;
        RoutineHandle handle = f.loop.start(parent(log));
        f.clock.advance(0.5);
        handle.stop();
        f.clock.advance(2.0);
        QVERIFY(log.isEmpty());
        QCOMPARE(f.loop.runningCount(), 0);
    }

    void routineEndsWithItsOwner()
    {
        Fixture f;
        int frames = 0;
        auto *owner = new QObject;
        RoutineHandle handle = f.loop.start(everyFrame(frames), owner);
        f.clock.advance(0.5);
        QCOMPARE(frames, 30);
        delete owner;
        QVERIFY(!handle.isRunning());
        f.clock.advance(0.5);
        QCOMPARE(frames, 30);
    }
};

QTEST_GUILESS_MAIN(RoutinesTest)
#include "tst_routines.moc"
