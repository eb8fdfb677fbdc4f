/*
 * Runs coroutine routines on a FrameLoop, mostly under a clock moved by hand and at the end under
 * a driver with a real timer. The static coroutines are the subjects: they suspend on a wait, a
 * frame, a condition, an async result or a child, and record how far they got through references
 * to the test's locals. A test starts one, lets time pass, and reads the log or counter to see
 * when it went on. Because of these references, the logs, flags and counters must outlive the last
 * resumption of the routine that writes them.
 */
#include "platform/FrameDriver.h"
#include "platform/FrameLoop.h"
#include "platform/ManualClock.h"
#include "platform/Routine.h"
#include "platform/SystemClock.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTest>

// Routines under the manual clock: the timing a user would see, frame for frame.
class RoutinesTest : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // Declared before the loop because the loop's initialiser takes it, and members are built
        // in declaration order; the loop is also destroyed first, while the clock still exists.
        ManualClock clock;
        FrameLoop loop{clock};
        Fixture() { clock.attach(&loop); }
    };

    static Routine chain(const ManualClock &clock, QStringList &log)
    {
        log << QStringLiteral("start@%1").arg(clock.steadySeconds());
        // Each wait counts from the moment the routine went on, so the two waits add up: 1.5, then
        // 1.5 + 0.5 = 2.
        co_await wait(1.5);
        log << QStringLiteral("a@%1").arg(clock.steadySeconds());
        co_await wait(0.5);
        log << QStringLiteral("b@%1").arg(clock.steadySeconds());
        co_await nextFrame();
        log << QStringLiteral("c@%1").arg(clock.steadySeconds(), 0, 'f', 4);
    }

    static Routine everyFrame(int &frames)
    {
        // There is no way out of this loop from inside; the routine ends only when its handle is
        // stopped or its owner is deleted.
        for (;;) {
            co_await nextFrame();
            ++frames;
        }
    }

    static Routine waitFor(const bool &flag, int &resumed)
    {
        // The flag is captured by reference, so each check reads the value the test has set by
        // then, not the one at the start.
        co_await until([&flag] { return flag; });
        ++resumed;
    }

    // Takes the Async by value, yet sees the answer the test later gives to its own object, so the
    // copies must share one state.
    static Routine awaitResult(Async<QString> result, QString &out) { out = co_await result; }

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

    static Routine waitThen(double seconds, int &done)
    {
        co_await wait(seconds);
        // Counted rather than set to true, so a routine resumed twice would show as 2.
        ++done;
    }

    static Routine framesThen(int frames, int &done)
    {
        for (int i = 0; i < frames; ++i)
            co_await nextFrame();
        ++done;
    }

private slots:
    void chainOfWaitsKeepsItsTiming()
    {
        Fixture f;
        QStringList log;
        f.loop.start(chain(f.clock, log));
        QCOMPARE(log, QStringList{QStringLiteral("start@0")});
        // 1.5 s is 90 frames of 1/60 s, and 1.49 s falls between the 89th and the 90th, so the
        // next single frame is the one that ends the wait.
        f.clock.advance(1.49);
        QCOMPARE(log.size(), 1);
        f.clock.advanceFrames(1);
        QCOMPARE(log.last(), QStringLiteral("a@1.5"));
        f.clock.advance(0.5);
        QCOMPARE(log.last(), QStringLiteral("b@2"));
        f.clock.advanceFrames(1);
        // One frame after 2 s is 2 + 1/60 = 2.01666..., which four fixed decimals round to 2.0167.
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
        // Another second would bring the count to 120 if the stopped routine were still being
        // resumed.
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
        // The first answer stands: this one arrives before the routine has gone on, and it still
        // reads "done".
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
        // This reaches 1.1 s, past the child's wait of 1 s; the parent goes on in the same
        // advance, having no wait of its own.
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
        // Passes the moment at which the child's wait would have ended, so an empty log shows that
        // the child went with its parent.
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
        // Checked before any further frame: the owner's deletion itself ends the routine.
        QVERIFY(!handle.isRunning());
        f.clock.advance(0.5);
        QCOMPARE(frames, 30);
    }

    // What the loop asks of its driver: frames only for frame waits, a due moment for timed
    // waits, a pass when an awaited event happens, and nothing when idle.
    void loopWantsOnlyWhatItsRoutinesWaitFor()
    {
        Fixture f;
        QVERIFY(!f.loop.needsFrames());
        QVERIFY(!f.loop.nextDue());

        int done = 0;
        f.loop.start(waitThen(3600, done));
        QVERIFY(!f.loop.needsFrames());
        // The due moment is absolute clock time, here 0 + 3600; the -1 stands for "nothing due"
        // without reading an empty optional.
        QCOMPARE(f.loop.nextDue().value_or(-1), 3600.0);
        // An hour of virtual time jumps to the due moment instead of running 216,000 frames.
        const qint64 before = f.loop.frameIndex();
        f.clock.advance(3600);
        QCOMPARE(done, 1);
        QVERIFY2(f.loop.frameIndex() - before < 5, qPrintable(QString::number(f.loop.frameIndex() - before)));
        f.clock.advanceFrames(2);
        QVERIFY(!f.loop.needsFrames());
        QVERIFY(!f.loop.nextDue());

        Async<QString> result;
        QString out;
        f.loop.start(awaitResult(result, out));
        QVERIFY(!f.loop.needsFrames());
        result.resolve(QStringLiteral("in"));
        // Resolving asks for a pass at once, before the clock moves; until then the unanswered
        // wait needed no frames.
        QVERIFY(f.loop.needsFrames());
        f.clock.advanceFrames(1);
        QCOMPARE(out, QStringLiteral("in"));

        int framed = 0;
        f.loop.start(framesThen(3, framed));
        QVERIFY(f.loop.needsFrames());
        f.clock.advanceFrames(3);
        QCOMPARE(framed, 1);

        auto *holder = new QObject;
        f.loop.holdFrames(holder, true);
        QVERIFY(f.loop.needsFrames());
        // The hold is tied to the life of its holder, so no call with false is needed to let go.
        delete holder;
        f.clock.advanceFrames(2);
        QVERIFY(!f.loop.needsFrames());
    }

    // The real driver on the device's clock: a timed wait is one timer, and an idle loop gets no
    // passes at all.
    void driverSleepsBetweenDueMoments()
    {
        SystemClock clock;
        FrameLoop loop(clock);
        FrameDriver driver(loop);
        driver.driveByTimer();
        int done = 0;
        loop.start(waitThen(0.15, done));
        QElapsedTimer timer;
        timer.start();
        QTRY_COMPARE_WITH_TIMEOUT(done, 1, 2000);
        // The elapsed timer starts a little after the wait does, so the bound lies 10 ms under the
        // 150 to allow for that and for timer precision.
        QVERIFY(timer.elapsed() >= 140);
        // At sixty passes a second this wait would have taken about nine.
        QVERIFY2(loop.frameIndex() <= 2, qPrintable(QString::number(loop.frameIndex())));

        const qint64 idle = loop.frameIndex();
        QTest::qWait(200);
        QVERIFY(loop.frameIndex() - idle <= 1);

        int framed = 0;
        loop.start(framesThen(6, framed));
        QTRY_COMPARE_WITH_TIMEOUT(framed, 1, 2000);
        const qint64 settled = loop.frameIndex();
        QTest::qWait(200);
        QVERIFY(loop.frameIndex() - settled <= 1);
    }
};

// A core application is enough as nothing here draws, but the driver's test needs its event loop
// for the timer.
QTEST_GUILESS_MAIN(RoutinesTest)
#include "tst_routines.moc"
