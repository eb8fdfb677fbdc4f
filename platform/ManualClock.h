#pragma once

#include "Clock.h"

class FrameLoop;

// A clock that only moves when told to. Moving it runs the frames in between at 60 a second,
// so "after 7 s", "every second" and "every frame" behave as they do in the app.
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

    // Moves time forward by whole frames, ticking the attached loop once per frame and letting
    // queued Qt events run in between.
    void advance(double seconds);
    void advanceFrames(int frames);
    // Jumps the wall clock (for example across midnight) without running frames.
    void setLocalNow(const QDateTime &local);

private:
    qint64 m_startMs;
    qint64 m_frames = 0;
    qint64 m_jumpMs = 0;
    FrameLoop *m_loop = nullptr;
};
