#pragma once

#include "store/TSchedule.h"

#include <QString>

class DatabaseHelper;

namespace RemindToken {

// The schedule of a reminder token's JSON in the stored entry's current state, so a replayed card
// shows the entry as it is now; the JSON's own copy when the entry is gone.
TSchedule readBack(const QString &json, DatabaseHelper &db);
// The same for a schedule read from its token already.
TSchedule readBack(const TSchedule &carried, DatabaseHelper &db);

} // namespace RemindToken
