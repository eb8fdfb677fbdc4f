#include "ManualClock.h"

#include "FrameLoop.h"

#include <QCoreApplication>
#include <cmath>

ManualClock::ManualClock(const QDateTime &localStart)
    : m_startMs(localStart.toMSecsSinceEpoch())
{
}

QDateTime ManualClock::localNow() const
{
    return utcNow().toLocalTime();
}

QDateTime ManualClock::utcNow() const
{
    const qint64 ms = m_startMs + m_jumpMs + (m_frames * 1000) / kFramesPerSecond;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

double ManualClock::steadySeconds() const
{
    return double(m_frames) / kFramesPerSecond;
}

void ManualClock::advance(double seconds)
{
    advanceFrames(int(std::lround(seconds * kFramesPerSecond)));
}

void ManualClock::advanceFrames(int frames)
{
    for (int i = 0; i < frames; ++i) {
        ++m_frames;
        if (m_loop)
            m_loop->tick();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void ManualClock::setLocalNow(const QDateTime &local)
{
    m_jumpMs = local.toMSecsSinceEpoch() - m_startMs - (m_frames * 1000) / kFramesPerSecond;
}
