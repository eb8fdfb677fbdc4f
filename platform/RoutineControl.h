#pragma once

#include "platform/Routine.h"

#include <QPointer>

// The loop's record of one routine, shared with the handles that can stop it.
class RoutineControl
{
public:
    RoutineControl(Routine::Handle handle, FrameLoop *loop, QObject *owner)
        : handle(handle), loop(loop), owner(owner), hasOwner(owner != nullptr)
    {
    }
    ~RoutineControl() { destroyFrame(); }

    bool finished() const { return !handle; }
    void destroyFrame()
    {
        if (handle)
            std::exchange(handle, {}).destroy();
    }

    Routine::Handle handle;
    FrameLoop *loop;
    QPointer<QObject> owner;
    bool hasOwner;
    bool running = false;
    bool stopRequested = false;
};
