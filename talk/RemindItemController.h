#pragma once

#include "store/TSchedule.h"

#include <QString>

// One entry of the reminder strip: the seal and the title of a schedule, and whether it is
// still shown (its schedule has not ended yet).
struct RemindItemController
{
    // Titles past this many characters are cut to one less and "…".
    static constexpr int kTitleLimit = 22;

    TSchedule schedule;
    // Seal picture index, as on the reminder card.
    int seal = 10;
    QString title;
    bool active = true;

    void setView(const TSchedule &from);
};
