#include "Routine.h"

#include "Clock.h"
#include "FrameLoop.h"
#include "RoutineControl.h"

#include <QDebug>
#include <exception>

void Routine::promise_type::unhandled_exception()
{
    // A throwing step ends its routine and nothing else.
    try {
        throw;
    } catch (const std::exception &error) {
        qCritical("routine ended by an exception: %s", error.what());
    } catch (...) {
        qCritical("routine ended by an unknown exception");
    }
}

Routine &Routine::operator=(Routine &&other) noexcept
{
    if (this != &other) {
        if (m_handle)
            m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    if (m_handle)
        m_handle.destroy();
}

Routine::Awaiter Routine::operator co_await() &&
{
    return Awaiter{std::move(*this), {}};
}

void Routine::Awaiter::await_suspend(Routine::Handle handle)
{
    FrameLoop *loop = handle.promise().loop;
    childHandle = loop->start(std::move(child), loop->currentOwner());
    handle.promise().resumeWhen = [h = childHandle] { return !h.isRunning(); };
}

void RoutineHandle::stop()
{
    if (!m_control || m_control->finished())
        return;
    if (m_control->running)
        m_control->stopRequested = true;
    else
        m_control->destroyFrame();
}

bool RoutineHandle::isRunning() const
{
    return m_control && !m_control->finished();
}

void WaitSeconds::await_suspend(Routine::Handle handle) const
{
    const Clock &clock = handle.promise().loop->clock();
    const double due = clock.steadySeconds() + seconds;
    // A little slack keeps waits of whole frames from slipping a frame on rounding.
    handle.promise().resumeWhen = [&clock, due] { return clock.steadySeconds() + 1e-6 >= due; };
}

void NextFrame::await_suspend(Routine::Handle handle) const
{
    FrameLoop *loop = handle.promise().loop;
    const qint64 frame = loop->frameIndex();
    handle.promise().resumeWhen = [loop, frame] { return loop->frameIndex() > frame; };
}
