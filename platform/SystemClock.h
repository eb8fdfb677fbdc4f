/*
 * Offers wall time for dates and, apart from it, elapsed seconds for measuring durations.
 */
#pragma once

#include "platform/Clock.h"

#include <QElapsedTimer>

// The device's own clock.
class SystemClock final : public Clock
{
public:
    SystemClock();

    QDateTime localNow() const override;
    QDateTime utcNow() const override;
    double steadySeconds() const override;

private:
    QElapsedTimer m_steady;
};
