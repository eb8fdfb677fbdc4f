/*
 * Connects the talk to its schedules: reads them from the database, updates their reminder there,
 * and leaves the one to be opened with the shared DataManager.
 */
#include "talk/StoreTalkPlanner.h"

#include "net/status/DataManager.h"
#include "planner/RemindReadBack.h"
#include "store/DatabaseHelper.h"
#include "store/RowReaders.h"

TSchedule StoreTalkPlanner::getSchedule(const TSchedule &carried)
{
    // The same reading as the chat session's getSchedule, on the talk's store.
    return RemindToken::readBack(carried, m_db);
}

std::optional<TSchedule> StoreTalkPlanner::storedSchedule(int eventId)
{
    const ResultTable rows = m_db.getSchedules(QString::number(eventId));
    // An id without a row gives nullopt, so the caller can tell it from a stored schedule.
    if (rows.isEmpty())
        return std::nullopt;
    return readSchedule(rows.first());
}

void StoreTalkPlanner::updateRemind(int eventId)
{
    m_db.updateRemind(eventId);
}

void StoreTalkPlanner::openDetails(const TSchedule &schedule)
{
    // Without a shared instance the call does nothing.
    if (DataManager *shared = DataManager::Instance())
        shared->scheduleDetails = schedule;
}
