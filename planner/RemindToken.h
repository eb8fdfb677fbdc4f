#pragma once

#include "store/TSchedule.h"

#include <optional>
#include <QString>

// The talk line of a delivered reminder: "[remind:" + the schedule as one JSON object with its
// ten fields in declaration order + "]". Pure text work, so the fuzz targets take it as it is;
// reading a token back against the store is RemindReadBack.
namespace RemindToken {

inline const QString kPrefix = QStringLiteral("[remind:");

QString line(const TSchedule &schedule);
// The schedule a token's JSON carries; none (and a log line) when it is not a JSON object or a
// member has the wrong type.
std::optional<TSchedule> parse(const QString &json);

} // namespace RemindToken
