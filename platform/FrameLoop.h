#pragma once

#include "platform/Routine.h"

#include <memory>
#include <optional>
#include <QObject>
#include <QPointer>
#include <vector>

class Clock;
class RoutineControl;

// Runs the routines: a pass resumes those whose wait is over, then tells the per-frame
// listeners. It needs frames only while a routine waits for one (nextFrame, until) or something
// holds frames (a fade, a spinner); a timed wait needs one pass at its due moment, and an event
// wakes it. A driver (the window's frames, timers, or a manual clock in tests) calls tick() and
// follows scheduleChanged() to know when the next pass is wanted: when nothing is, it sleeps.
class FrameLoop final : public QObject
{
    Q_OBJECT
public:
    explicit FrameLoop(const Clock &clock, QObject *parent = nullptr);
    ~FrameLoop() override;

    // Runs the routine up to its first wait at once. With an owner, the routine ends when the
    // owner is destroyed (so the routines of a scene end with the scene).
    RoutineHandle start(Routine routine, QObject *owner = nullptr);

    void tick();
    // Ends every routine owned by the object or by anything below it.
    void stopOwnedBy(const QObject *root);

    // Asks for a pass soon (an awaited event has happened).
    void wake();
    // Keeps frames coming while the holder wants them and lives.
    void holdFrames(const QObject *holder, bool hold);

    // A pass is wanted at the next frame.
    bool needsFrames() const;
    // The earliest due moment of a timed wait, on the clock's steady line.
    std::optional<double> nextDue() const;

    const Clock &clock() const { return m_clock; }
    qint64 frameIndex() const { return m_frameIndex; }
    // Seconds between the last two passes.
    double deltaSeconds() const { return m_delta; }
    // Owner of the routine being resumed right now, for routines it starts.
    QObject *currentOwner() const { return m_currentOwner; }
    int runningCount() const;

signals:
    // Once per pass, after the routines ran.
    void frame();
    // What the loop waits for has changed: the driver looks again at needsFrames() and nextDue().
    void scheduleChanged();

private:
    bool isReady(const RoutineControl &control) const;
    void resume(RoutineControl &control);
    void prune();

    const Clock &m_clock;
    std::vector<std::shared_ptr<RoutineControl>> m_routines;
    std::vector<QPointer<const QObject>> m_holders;
    qint64 m_frameIndex = 0;
    double m_lastTick = -1;
    double m_delta = 0;
    bool m_woken = false;
    QObject *m_currentOwner = nullptr;
};
