#pragma once

#include "store/TSchedule.h"

// An entry with a reminder ten minutes before it starts.
inline TSchedule entryAt(const QString &name, const QString &start)
{
    TSchedule s;
    s.event_name = name;
    s.start_time = start;
    s.remind_Time = QStringLiteral("10分前");
    s.isRemind = true;
    return s;
}
