#pragma once

#include "ResultTable.h"
#include "TAlarm.h"
#include "TMemo.h"
#include "TSchedule.h"

// Records from table rows. An integer flag is true only when it is 1.

// A t_schedules row; schedule_id becomes event_id. Every reader of schedule rows uses this.
TSchedule readSchedule(const ResultRow &row);
// A t_alarms row.
TAlarm readAlarm(const ResultRow &row);
// A t_memo row.
TMemo readMemo(const ResultRow &row);
