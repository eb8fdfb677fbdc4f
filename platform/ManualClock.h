#pragma once

#include "platform/Clock.h"

class FrameLoop;
class ManualAnimationDriver;

// A clock that only moves when told to. Moving it runs the frames in between at 60 a second
// while anything needs frames (a routine waiting for one, a held frame, a running animation);
// across stretches where nothing does, it jumps straight to the next due moment, so hours of
// virtual time cost a handful of passes. Either way "after 7 s", "every second" and "every
// frame" behave as they do in the app.
class ManualClock final : public Clock
{
public:
    static constexpr int kFramesPerSecond = 60;

    explicit ManualClock(const QDateTime &localStart = QDateTime(QDate(2026, 4, 1), QTime(9, 0)));

    QDateTime localNow() const override;
    QDateTime utcNow() const override;
    double steadySeconds() const override;

    // Frames run by advance(); none when unset.
    void attach(FrameLoop *loop) { m_loop = loop; }
    // Animations advanced with the frames; none when unset.
    void attach(ManualAnimationDriver *animations) { m_animations = animations; }

    // Moves time forward by whole frames, ticking the attached loop where a pass is wanted and
    // letting queued Qt events run in between.
    void advance(double seconds);
    void advanceFrames(qint64 frames);
    // Jumps the wall clock (for example across midnight) without running frames.
    void setLocalNow(const QDateTime &local);

    qint64 frames() const { return m_frames; }

private:
    // Frames to move at once from now: 1 while frames are needed, else up to the next due one.
    qint64 stepWithin(qint64 left) const;

    qint64 m_startMs;
    qint64 m_frames = 0;
    qint64 m_jumpMs = 0;
    FrameLoop *m_loop = nullptr;
    ManualAnimationDriver *m_animations = nullptr;
};
