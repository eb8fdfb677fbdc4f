/*
 * Writes a schedule as its bracketed talk line and reads the JSON part back; parse takes the JSON
 * alone, without the prefix and closing bracket.
 */
#include "planner/RemindToken.h"

#include "platform/DebugLog.h"
#include "platform/json/JsonMapper.h"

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

} // namespace RemindToken
