#pragma once

#include "store/ResultTable.h"
#include "store/TAlarm.h"
#include "store/TMemo.h"
#include "store/TSchedule.h"

// Records from table rows. An integer flag is true only when it is 1.

// A t_schedules row; schedule_id becomes event_id. Every reader of schedule rows uses this.
TSchedule readSchedule(const ResultRow &row);
// A t_alarms row.
TAlarm readAlarm(const ResultRow &row);
// A t_memo row.
TMemo readMemo(const ResultRow &row);
