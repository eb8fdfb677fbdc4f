/*
 * Looks up a reminder's schedule by its event_id and prefers the stored row to the copy the token
 * carried.
 */
#include "planner/RemindReadBack.h"

#include "planner/RemindToken.h"
#include "store/DatabaseHelper.h"
#include "store/RowReaders.h"

namespace RemindToken {

TSchedule readBack(const QString &json, DatabaseHelper &db)
{
    // JSON that cannot be parsed becomes a default TSchedule, whose event_id is then looked up
    // like any other.
    return readBack(parse(json).value_or(TSchedule()), db);
}

TSchedule readBack(const TSchedule &carried, DatabaseHelper &db)
{
    const ResultTable rows = db.getSchedules(QString::number(carried.event_id));
    return rows.isEmpty() ? carried : readSchedule(rows.first());
}

} // namespace RemindToken
