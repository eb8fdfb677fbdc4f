#pragma once

#include "store/TSchedule.h"

#include <optional>

// The schedule side of the talk: reminder tokens read back, stored entries, and the schedule
// screen's hand-over.
class TalkPlanner
{
public:
    virtual ~TalkPlanner() = default;
    // The schedule a "[remind:" token carries (as the markup read it), in the stored entry's
    // current state where it still exists.
    virtual TSchedule getSchedule(const TSchedule &carried) = 0;
    // The stored entry with that id, if it still exists.
    virtual std::optional<TSchedule> storedSchedule(int eventId) = 0;
    // The reminder of that entry has been delivered.
    virtual void updateRemind(int eventId) = 0;
    // The schedule screen opens this entry when it loads next.
    virtual void openDetails(const TSchedule &schedule) = 0;
};
