/*
 * Fills a strip entry from its schedule.
 */
#include "talk/RemindItemController.h"

#include "talk/MassegeInput.h"

void RemindItemController::setView(const TSchedule &from)
{
    schedule = from;
    seal = MassegeInput::getSeal(from.event_seal);
    // 22 characters stay whole; 23 become 21 plus the one-character ellipsis.
    title = from.event_name.size() > kTitleLimit ? from.event_name.left(kTitleLimit - 1) + QChar(0x2026)
                                                 : from.event_name;
}
