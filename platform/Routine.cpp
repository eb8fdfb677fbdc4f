/*
 * Carries out the suspending, nesting and stopping of routines. Awaiting records in the promise
 * what to wait for, a due time or a condition, and the frame loop does the resuming. Handles share
 * one control record, whose emptied frame handle is what isRunning() reads as finished.
 */
#include "platform/Routine.h"

#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/RoutineControl.h"

#include <exception>
#include <QDebug>

void Routine::promise_type::unhandled_exception()
{
    // A throwing step ends its routine and nothing else.
    try {
        // Rethrowing brings the exception in flight back by type, so its message can be logged.
        throw;
    } catch (const std::exception &error) {
        qCritical("routine ended by an exception: %s", error.what());
    } catch (...) {
        qCritical("routine ended by an unknown exception");
    }
}

Routine &Routine::operator=(Routine &&other) noexcept
{
    // Without this check a self-move would destroy the frame and keep a dangling handle.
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
    // The loop wakes whenever a routine ends, so the parent goes on at the next pass.
    handle.promise().wait = Routine::promise_type::Wait::Event;
    handle.promise().resumeWhen = [h = childHandle] { return !h.isRunning(); };
}

void RoutineHandle::stop()
{
    if (!m_control || m_control->finished())
        return;
    // A coroutine frame must not be destroyed while its own code runs, so a routine that stops
    // itself is only marked.
    if (m_control->running) {
        m_control->stopRequested = true;
        return;
    }
    m_control->destroyFrame();
    // A parent awaiting this routine goes on.
    wakeLoop(m_control->loop);
}

bool RoutineHandle::isRunning() const
{
    return m_control && !m_control->finished();
}

void WaitSeconds::await_suspend(Routine::Handle handle) const
{
    auto &promise = handle.promise();
    promise.wait = Routine::promise_type::Wait::Due;
    promise.due = promise.loop->clock().steadySeconds() + seconds;
}

void NextFrame::await_suspend(Routine::Handle handle) const
{
    FrameLoop *loop = handle.promise().loop;
    // Taken at suspension: parked in frame 7, it stays put on further passes in 7 and may go on
    // from 8.
    const qint64 frame = loop->frameIndex();
    handle.promise().wait = Routine::promise_type::Wait::Frame;
    handle.promise().resumeWhen = [loop, frame] { return loop->frameIndex() > frame; };
}

void wakeLoop(FrameLoop *loop)
{
    if (loop)
        loop->wake();
}
