#include "RemindToken.h"

#include "DatabaseHelper.h"
#include "DebugLog.h"
#include "JsonMapper.h"
#include "RowReaders.h"

namespace RemindToken {

QString line(const TSchedule &schedule)
{
    return kPrefix + QString::fromUtf8(JsonMapper::toJson(schedule)) + QLatin1Char(']');
}

std::optional<TSchedule> parse(const QString &json)
{
    TSchedule schedule;
    if (!JsonMapper::fromJson(json.toUtf8(), schedule)) {
        qCWarning(lumoraLog, "reminder line with a schedule that cannot be read, shown as text");
        return std::nullopt;
    }
    return schedule;
}

TSchedule readBack(const QString &json, DatabaseHelper &db)
{
    const TSchedule parsed = parse(json).value_or(TSchedule());
    const ResultTable rows = db.getSchedules(QString::number(parsed.event_id));
    return rows.isEmpty() ? parsed : readSchedule(rows.first());
}

} // namespace RemindToken
