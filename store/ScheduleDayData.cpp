/*
 * Ties schedule entries to calendar days: a schedule's id is written to the days it spans, and a
 * day is read back as its entries plus the one seal to show. Nothing is kept between calls; the
 * database handed in holds all the state.
 */
#include "store/ScheduleDayData.h"

#include "platform/DateText.h"
#include "platform/DebugLog.h"
#include "store/DatabaseHelper.h"
#include "store/RowReaders.h"

namespace ScheduleDayData {

bool updateSeal(DatabaseHelper &db, const TSchedule &schedule, int id)
{
    const QDateTime start = DateText::parse(schedule.start_time, DateText::kSchedule);
    const QDateTime end =
        schedule.end_time.isEmpty() ? start : DateText::parse(schedule.end_time, DateText::kSchedule);
    if (!start.isValid() || !end.isValid()) {
        qCWarning(lumoraLog).noquote() << "Seal not set: the schedule's times do not parse";
        return false;
    }
    // Both ends count: May 1 22:00 to May 3 01:00 writes three days. An end dated before the start
    // writes none and still returns true.
    for (QDate day = start.date(); day <= end.date(); day = day.addDays(1)) {
        if (!db.UpdateDateData(day, id))
            return false;
    }
    return true;
}

bool removeSeal(DatabaseHelper &db, int id)
{
    return db.RemoveDateData(id);
}

std::optional<TDateData> GetDateData(DatabaseHelper &db, const QDate &day)
{
    const std::optional<int> sealOwner = db.getSeal(day);
    const ResultTable rows = db.getSchedules(day);
    if (!sealOwner || !rows.ok())
        return std::nullopt;

    TDateData data;
    data.date = QDateTime(day, QTime(0, 0));
    data.seal = QStringLiteral("default");
    int smallestId = 0;
    bool ownerFound = false;
    for (const ResultRow &row : rows.reversed()) {
        const TSchedule entry = readSchedule(row);
        data.events.append(entry);
        // Later entries are still listed; only the choice of seal is settled.
        if (ownerFound)
            continue;
        // The owner's seal wins wherever it stands in the list, and an owner of 0 counts as none.
        // Until it is met the smallest id so far leads, with the first entry starting that
        // comparison. With owner 7 and ids 9, 4, 7 the seal goes from 9's to 4's to 7's.
        if (*sealOwner != 0 && entry.event_id == *sealOwner) {
            data.seal = entry.event_seal;
            ownerFound = true;
        } else if (data.events.size() == 1 || entry.event_id < smallestId) {
            data.seal = entry.event_seal;
            smallestId = entry.event_id;
        }
    }
    return data;
}

} // namespace ScheduleDayData
