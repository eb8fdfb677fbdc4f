#pragma once

#include "TSchedule.h"

#include <QString>
#include <optional>

class DatabaseHelper;

// The talk line of a delivered reminder: "[remind:" + the schedule as one JSON object with its
// ten fields in declaration order + "]". Reading it back takes the stored entry where it still
// exists, so a replayed card shows the entry as it is now.
namespace RemindToken {

inline const QString kPrefix = QStringLiteral("[remind:");

QString line(const TSchedule &schedule);
// The schedule a token's JSON carries; none (and a log line) when it is not a JSON object or a
// member has the wrong type.
std::optional<TSchedule> parse(const QString &json);
// The schedule of a token's JSON in the stored entry's current state, or the JSON's own copy
// when the entry is gone.
TSchedule readBack(const QString &json, DatabaseHelper &db);

} // namespace RemindToken
