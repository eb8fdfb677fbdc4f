#pragma once

#include "screens/schedule/CalendarFile.h"

#include <optional>
#include <QByteArray>
#include <QDate>
#include <QString>

class CalendarLinks;
class DatabaseHelper;
class ScheduleDataManager;

// Schedule entries between the store and calendar files: an import saves each event through the
// schedule screen's data holder (so its reminder and the talk's strip follow), updating the entry
// an earlier import of the same event made; an export writes the stored entries.
namespace ScheduleTransfer {

struct ImportSummary
{
    CalendarFile::Reading::Refusal refusal = CalendarFile::Reading::Refusal::None;
    // The store could not take the entries: none of them was kept.
    bool notStored = false;
    int added = 0;
    int updated = 0;
    int unchanged = 0;
    int leadRounded = 0;
    int reminderPast = 0;
    int withoutTime = 0;
    int cancelled = 0;
    int overLimit = 0;
    bool recurrenceCut = false;
    CalendarFile::Limits limits;

    // Her words for it: the first line what was read, then one line for each thing left out.
    QString text() const;
};

// The reading's entries into the store, all in one transaction.
ImportSummary importReading(ScheduleDataManager &data, CalendarLinks &links,
                            const CalendarFile::Reading &reading, const CalendarFile::Limits &limits = {});

struct Export
{
    QByteArray bytes;
    int count = 0;
};

// Every stored entry, or those that touch the month of `month`, as one file.
Export exportEntries(DatabaseHelper &db, CalendarLinks &links, std::optional<QDate> month,
                     const QDateTime &stamp, const QByteArray &zoneId);

} // namespace ScheduleTransfer
