#pragma once

#include "store/TSchedule.h"

// The reminder card's layout in the talk canvas's units: a title of 11 or more characters takes
// a taller text part, and an entry with an end shows its start and end on a taller time part.
// The card and its send mark are the content's height plus kPadding.
struct RemindMessage
{
    static constexpr int kPadding = 44;

    int text = 100;
    int time = 95;

    void updateView(const TSchedule &schedule)
    {
        text = schedule.event_name.size() < 11 ? 100 : 197;
        time = schedule.end_time.isEmpty() ? 95 : 170;
    }
};
