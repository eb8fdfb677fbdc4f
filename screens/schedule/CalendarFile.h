#pragma once

#include "store/TSchedule.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>

// Schedule entries as an iCalendar file (RFC 5545), read and written with libical. No I/O: the
// caller brings the bytes and stores the entries.
//
// Writing: one VCALENDAR, one VEVENT per entry with its UID, DTSTART/DTEND in the device's zone
// (with its VTIMEZONE; UTC where the zone is unknown) or as dates for all-day entries, SUMMARY,
// DESCRIPTION from the note, and a VALARM with the lead time when the entry has a reminder.
//
// Reading: every VEVENT becomes an entry in local time. A VALARM becomes the reminder with the
// app's lead time that fires at or before the one asked for (the longest one where none does).
// A recurrence is expanded from the start of today for twelve months at most. The file, its
// events, the occurrences of one series and the steps of a rule are all capped; past a cap the
// reading is cut (or refused for the file size) and says so.
namespace CalendarFile {

struct Limits
{
    qint64 maxBytes = 4 * 1024 * 1024;
    int maxEvents = 1000;
    int maxEntries = 1000;
    int maxOccurrences = 400;
    int maxRuleSteps = 20000;
    int recurrenceMonths = 12;
};

// One entry to store. key identifies it across files: its UID, with "/" and the occurrence's
// start for one occurrence of a series.
struct Entry
{
    QString key;
    TSchedule schedule;
    // The file's lead time was none of the app's; remind_Time is the nearest earlier one.
    bool leadRounded = false;
};

struct Reading
{
    enum class Refusal
    {
        None,
        TooLarge,
        NotCalendar,
    };
    Refusal refusal = Refusal::None;
    QList<Entry> entries;
    // Events left out, by reason.
    int withoutTime = 0;
    int cancelled = 0;
    // Events or entries past the caps.
    int overLimit = 0;
    // Entries still to come whose reminder time had passed: stored without a reminder.
    int reminderPast = 0;
    // A series went on past the twelve months or its occurrence cap and was cut there.
    bool recurrenceCut = false;
};

// now: the device's local time; the window of recurrences and the reminders are measured from it.
Reading read(QByteArrayView bytes, const QDateTime &now, const Limits &limits = {});

struct Outgoing
{
    QString uid;
    TSchedule schedule;
};

// zoneId: the device's IANA zone ("Asia/Tokyo"); stamp: the moment of writing.
QByteArray write(const QList<Outgoing> &entries, const QDateTime &stamp, const QByteArray &zoneId);

// The app's lead-time label for a lead of that many seconds before the start; exact tells
// whether the label is that lead.
QString leadLabel(qint64 seconds, bool *exact = nullptr);
// The lead of a label in seconds; -1 for a text that is none of them.
qint64 leadSeconds(const QString &label);

} // namespace CalendarFile
