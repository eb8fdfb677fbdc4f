/*
 * Builds the one fixed look that schedule reminders and greetings share.
 */
#include "planner/ScheduleNotification.h"

namespace ScheduleNotification {

NotificationContent content()
{
    NotificationContent c;
    c.title = kTitle;
    c.accent = QColor(255, 68, 68, 255);
    return c;
}

} // namespace ScheduleNotification
