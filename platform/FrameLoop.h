#pragma once

#include "Routine.h"

#include <QObject>
#include <memory>
#include <vector>

class Clock;
class RoutineControl;

// Ticks once a frame: resumes the routines whose wait is over, then tells per-frame listeners.
// A driver (the window's frames, or a timer when there is no window) calls tick().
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

    const Clock &clock() const { return m_clock; }
    qint64 frameIndex() const { return m_frameIndex; }
    // Seconds between the last two frames.
    double deltaSeconds() const { return m_delta; }
    // Owner of the routine being resumed right now, for routines it starts.
    QObject *currentOwner() const { return m_currentOwner; }
    int runningCount() const;

signals:
    // Once per frame, after the routines ran.
    void frame();

private:
    void resume(RoutineControl &control);
    void prune();

    const Clock &m_clock;
    std::vector<std::shared_ptr<RoutineControl>> m_routines;
    qint64 m_frameIndex = 0;
    double m_lastTick = -1;
    double m_delta = 0;
    QObject *m_currentOwner = nullptr;
};
