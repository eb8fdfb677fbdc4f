/*
 * Counts time in whole frames and derives both the wall clock and the steady clock from that
 * count. Each step of advanceFrames() moves the count first, then the animations, then ticks the
 * loop, so routines see the new time and animations already moved to it.
 */
#include "platform/ManualClock.h"

#include "platform/FrameLoop.h"
#include "platform/ManualAnimationDriver.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

ManualClock::ManualClock(const QDateTime &localStart) : m_startMs(localStart.toMSecsSinceEpoch()) {}

QDateTime ManualClock::localNow() const
{
    return utcNow().toLocalTime();
}

QDateTime ManualClock::utcNow() const
{
    // The jump shifts only the wall clock; steadySeconds() ignores it, so timed waits are
    // unaffected.
    const qint64 ms = m_startMs + m_jumpMs + (m_frames * 1000) / kFramesPerSecond;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

double ManualClock::steadySeconds() const
{
    return double(m_frames) / kFramesPerSecond;
}

void ManualClock::advance(double seconds)
{
    // Rounds to the nearest frame: 0.01 s moves one frame, 0.005 s none.
    advanceFrames(std::llround(seconds * kFramesPerSecond));
}

void ManualClock::advanceFrames(qint64 frames)
{
    while (frames > 0) {
        // Queued work first: an animation just started runs its driver only once it is handled,
        // and a jump must not pass it by.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        const qint64 step = stepWithin(frames);
        m_frames += step;
        frames -= step;
        if (m_animations)
            m_animations->advanceTo(m_frames * 1000 / kFramesPerSecond);
        if (m_loop)
            m_loop->tick();
        QCoreApplication::processEvents();
        // Objects given to deleteLater() need this explicit push, as processEvents() alone can
        // leave them alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

qint64 ManualClock::stepWithin(qint64 left) const
{
    if (!m_loop || m_loop->needsFrames() || (m_animations && m_animations->isRunning()))
        return 1;
    const std::optional<double> due = m_loop->nextDue();
    if (!due)
        return left;
    // A due moment of 0.5 s is frame 30; the small subtraction keeps a rounding error just above
    // 30 from giving 31.
    const qint64 dueFrame = qint64(std::ceil(*due * kFramesPerSecond - 1e-6));
    // At least one frame, so the loop in advanceFrames() ends even when the due moment has passed.
    return std::clamp(dueFrame - m_frames, qint64(1), left);
}

void ManualClock::setLocalNow(const QDateTime &local)
{
    m_jumpMs = local.toMSecsSinceEpoch() - m_startMs - (m_frames * 1000) / kFramesPerSecond;
}
