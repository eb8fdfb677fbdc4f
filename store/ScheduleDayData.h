#pragma once

#include "store/TDateData.h"

#include <optional>
#include <QDate>

class DatabaseHelper;
struct TSchedule;

// The calendar's day rules over the store: which days a schedule's seal covers, and what one
// day shows. The schedule screen's data holder works through these.
namespace ScheduleDayData {

// Makes the schedule id the seal owner of every day from the start's date to the end's date.
// False when a date text does not parse or a write fails; days written before stay written.
bool updateSeal(DatabaseHelper &db, const TSchedule &schedule, int id);
bool removeSeal(DatabaseHelper &db, int id);
// The day's entries (ascending start) and the seal it shows; nullopt when a read fails.
std::optional<TDateData> GetDateData(DatabaseHelper &db, const QDate &day);

} // namespace ScheduleDayData
