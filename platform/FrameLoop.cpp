#include "FrameLoop.h"

#include "Clock.h"
#include "RoutineControl.h"

#include <algorithm>

FrameLoop::FrameLoop(const Clock &clock, QObject *parent)
    : QObject(parent), m_clock(clock)
{
}

FrameLoop::~FrameLoop() = default;

RoutineHandle FrameLoop::start(Routine routine, QObject *owner)
{
    Routine::Handle handle = routine.release();
    if (!handle)
        return {};
    handle.promise().loop = this;
    auto control = std::make_shared<RoutineControl>(handle, owner);
    if (owner) {
        std::weak_ptr<RoutineControl> weak = control;
        connect(owner, &QObject::destroyed, this, [weak] {
            if (auto c = weak.lock())
                RoutineHandle(c).stop();
        });
    }
    m_routines.push_back(control);
    resume(*control);
    return RoutineHandle(control);
}

void FrameLoop::tick()
{
    const double now = m_clock.steadySeconds();
    m_delta = m_lastTick < 0 ? 0 : now - m_lastTick;
    m_lastTick = now;
    ++m_frameIndex;

    // Routines started during this pass wait for the next one.
    const auto snapshot = m_routines;
    for (const auto &control : snapshot) {
        if (control->finished())
            continue;
        if (control->hasOwner && !control->owner) {
            control->destroyFrame();
            continue;
        }
        auto &condition = control->handle.promise().resumeWhen;
        if (!condition || condition())
            resume(*control);
    }
    prune();
    emit frame();
}

void FrameLoop::stopOwnedBy(const QObject *root)
{
    for (const auto &control : m_routines) {
        for (const QObject *o = control->owner; o; o = o->parent()) {
            if (o == root) {
                RoutineHandle(control).stop();
                break;
            }
        }
    }
}

int FrameLoop::runningCount() const
{
    return int(std::count_if(m_routines.begin(), m_routines.end(),
                             [](const auto &c) { return !c->finished(); }));
}

void FrameLoop::resume(RoutineControl &control)
{
    QObject *previousOwner = m_currentOwner;
    m_currentOwner = control.owner;
    control.handle.promise().resumeWhen = nullptr;
    control.running = true;
    control.handle.resume();
    control.running = false;
    m_currentOwner = previousOwner;
    if (control.handle.done() || control.stopRequested)
        control.destroyFrame();
}

void FrameLoop::prune()
{
    std::erase_if(m_routines, [](const auto &c) { return c->finished(); });
}
