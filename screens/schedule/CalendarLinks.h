#pragma once

#include "store/sqlite/SqliteDatabase.h"

#include <optional>
#include <QHash>
#include <QString>

// Which schedule entry came from (or went out as) which calendar event: the table
// t_calendar_links in the planner's own file, so the links go wherever its rows go, and a file
// renewed or restored takes no link that would point at another entry. Its own connection,
// opened for one import or export; links of entries deleted since are dropped on opening.
class CalendarLinks
{
public:
    explicit CalendarLinks(const QString &databasePath);

    bool isOpen() const { return m_open; }
    // The entry linked to the event key; nullopt for none (or a store that cannot say).
    std::optional<int> scheduleOf(const QString &key);
    // The key of the entry's event; empty for none.
    QString keyOf(int scheduleId);
    // Stores the links (key to schedule_id) in one transaction; false and none stored on failure.
    bool link(const QHash<QString, int> &links);

private:
    SqliteDatabase m_db;
    bool m_open = false;
};
