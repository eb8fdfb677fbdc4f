#pragma once

#include <QDateTime>

// The one source of "now" for the whole app. Tests install a ManualClock and move it.
class Clock
{
public:
    virtual ~Clock() = default;

    // Local device time.
    virtual QDateTime localNow() const = 0;
    // The same instant in UTC.
    virtual QDateTime utcNow() const = 0;
    // Seconds on a steady time line that never jumps; routines measure their waits on it.
    virtual double steadySeconds() const = 0;
};
