/*
 * Runs coroutines in passes. start() takes over a routine's handle and runs it to its first wait;
 * tick() then resumes the routines whose wait is over, drops the finished ones and emits frame().
 * What a routine waits for sits in its coroutine promise, which isReady(), needsFrames() and
 * nextDue() read. Starting, waking, changing a hold and ticking emit scheduleChanged(), so the
 * driver can work out again when the next pass is due.
 */
#include "platform/FrameLoop.h"

#include "platform/Clock.h"
#include "platform/RoutineControl.h"

#include <algorithm>

namespace {
using Wait = Routine::promise_type::Wait;

// A little slack keeps waits of whole frames from slipping a frame on rounding.
constexpr double kDueSlack = 1e-6;
} // namespace

FrameLoop::FrameLoop(const Clock &clock, QObject *parent) : QObject(parent), m_clock(clock) {}

FrameLoop::~FrameLoop()
{
    // Handles may outlive the loop; their routines end with it.
    for (const auto &control : m_routines)
        control->destroyFrame();
}

RoutineHandle FrameLoop::start(Routine routine, QObject *owner)
{
    Routine::Handle handle = routine.release();
    // An empty routine yields an empty handle and is never listed.
    if (!handle)
        return {};
    handle.promise().loop = this;
    auto control = std::make_shared<RoutineControl>(handle, this, owner);
    if (owner) {
        // The connection holds only a weak pointer, so it does not keep a finished routine's
        // control alive until the owner dies.
        std::weak_ptr<RoutineControl> weak = control;
        connect(owner, &QObject::destroyed, this, [weak] {
            if (auto c = weak.lock())
                RoutineHandle(c).stop();
        });
    }
    m_routines.push_back(control);
    // The routine may already have finished when start() returns; its control then stays listed
    // until the next pass prunes it.
    resume(*control);
    emit scheduleChanged();
    return RoutineHandle(control);
}

void FrameLoop::tick()
{
    const double now = m_clock.steadySeconds();
    // The first pass has no predecessor (m_lastTick is still -1), so its delta is 0.
    m_delta = m_lastTick < 0 ? 0 : now - m_lastTick;
    m_lastTick = now;
    ++m_frameIndex;
    // Cleared before the routines run, so that a wake() during this pass still asks for another
    // one.
    m_woken = false;

    // Routines started during this pass wait for the next one.
    const auto snapshot = m_routines;
    for (const auto &control : snapshot) {
        if (control->finished())
            continue;
        if (control->hasOwner && !control->owner) {
            control->destroyFrame();
            continue;
        }
        if (isReady(*control))
            resume(*control);
    }
    prune();
    std::erase_if(m_holders, [](const auto &h) { return h.isNull(); });
    emit frame();
    emit scheduleChanged();
}

void FrameLoop::stopOwnedBy(const QObject *root)
{
    for (const auto &control : m_routines) {
        // The walk begins at the owner itself and climbs its parents, so routines of root and of
        // its grandchildren both end.
        for (const QObject *o = control->owner; o; o = o->parent()) {
            if (o == root) {
                RoutineHandle(control).stop();
                break;
            }
        }
    }
}

void FrameLoop::wake()
{
    // Further calls before the next pass change nothing and emit nothing.
    if (m_woken)
        return;
    m_woken = true;
    emit scheduleChanged();
}

void FrameLoop::holdFrames(const QObject *holder, bool hold)
{
    const auto known = std::find(m_holders.begin(), m_holders.end(), holder);
    // Holds are not counted: a holder that asks twice is listed once, and a single release frees
    // it.
    if (hold == (known != m_holders.end()))
        return;
    if (hold)
        m_holders.emplace_back(holder);
    else
        m_holders.erase(known);
    emit scheduleChanged();
}

bool FrameLoop::needsFrames() const
{
    if (m_woken)
        return true;
    if (std::any_of(m_holders.begin(), m_holders.end(), [](const auto &h) { return !h.isNull(); }))
        return true;
    return std::any_of(m_routines.begin(), m_routines.end(), [](const auto &c) {
        // A finished routine counts as an event wait, because its promise went with its frame and
        // must not be read.
        const Wait wait = c->finished() ? Wait::Event : c->handle.promise().wait;
        return wait == Wait::Frame || wait == Wait::Pass;
    });
}

std::optional<double> FrameLoop::nextDue() const
{
    std::optional<double> earliest;
    for (const auto &control : m_routines) {
        if (control->finished() || control->handle.promise().wait != Wait::Due)
            continue;
        const double due = control->handle.promise().due;
        if (!earliest || due < *earliest)
            earliest = due;
    }
    return earliest;
}

int FrameLoop::runningCount() const
{
    return int(
        std::count_if(m_routines.begin(), m_routines.end(), [](const auto &c) { return !c->finished(); }));
}

bool FrameLoop::isReady(const RoutineControl &control) const
{
    const auto &promise = control.handle.promise();
    switch (promise.wait) {
    case Wait::Pass:
        return true;
    case Wait::Due:
        // With the slack, a due moment of 0.5 s is met at 0.4999995 s.
        return m_clock.steadySeconds() + kDueSlack >= promise.due;
    case Wait::Frame:
    case Wait::Event:
        // The condition is tested at each pass. An event wait does not request passes itself, so
        // whoever makes its condition true has to call wake().
        return !promise.resumeWhen || promise.resumeWhen();
    }
    return true;
}

void FrameLoop::resume(RoutineControl &control)
{
    // Saved and restored because a routine can start another one, which nests a second resume()
    // inside this one.
    QObject *previousOwner = m_currentOwner;
    m_currentOwner = control.owner;
    auto &promise = control.handle.promise();
    // Set before resuming, since the routine records its next wait while it runs; resetting
    // afterwards would erase it.
    promise.wait = Wait::Pass;
    promise.resumeWhen = nullptr;
    control.running = true;
    control.handle.resume();
    control.running = false;
    m_currentOwner = previousOwner;
    // A stop requested while the routine was running is carried out here: a coroutine frame may be
    // destroyed only while suspended.
    if (control.handle.done() || control.stopRequested) {
        control.destroyFrame();
        // A parent awaiting it goes on at the next pass.
        wake();
    }
}

void FrameLoop::prune()
{
    std::erase_if(m_routines, [](const auto &c) { return c->finished(); });
}
