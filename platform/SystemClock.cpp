/*
 * Reads wall time from Qt and steady seconds from a timer that starts with the object.
 */
#include "platform/SystemClock.h"

SystemClock::SystemClock()
{
    m_steady.start();
}

QDateTime SystemClock::localNow() const
{
    return QDateTime::currentDateTime();
}

QDateTime SystemClock::utcNow() const
{
    return QDateTime::currentDateTimeUtc();
}

double SystemClock::steadySeconds() const
{
    return m_steady.nsecsElapsed() / 1e9;
}
