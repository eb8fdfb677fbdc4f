#include "RemindReadBack.h"

#include "DatabaseHelper.h"
#include "RemindToken.h"
#include "RowReaders.h"

namespace RemindToken {

TSchedule readBack(const QString &json, DatabaseHelper &db)
{
    const TSchedule parsed = parse(json).value_or(TSchedule());
    const ResultTable rows = db.getSchedules(QString::number(parsed.event_id));
    return rows.isEmpty() ? parsed : readSchedule(rows.first());
}

} // namespace RemindToken
