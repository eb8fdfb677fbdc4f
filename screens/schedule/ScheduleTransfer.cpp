/*
 * Carries schedule entries between the database and calendar file data, with CalendarLinks tying
 * an event's key in a file to an entry's id. An import first plans each event against the stored
 * rows, then writes in one transaction and saves new links only after it succeeds. An export picks
 * the rows, gives each a lasting key and hands them to CalendarFile::write. ImportSummary carries
 * the import's outcome and words it for the user.
 */
#include "screens/schedule/ScheduleTransfer.h"

#include "planner/ScheduleReminders.h"
#include "platform/DateText.h"
#include "platform/DebugLog.h"
#include "screens/schedule/CalendarLinks.h"
#include "screens/schedule/ScheduleDataManager.h"
#include "store/DatabaseHelper.h"
#include "store/RowReaders.h"

#include <QHash>
#include <QStringList>
#include <QUuid>

namespace ScheduleTransfer {

// A refusal or a failed save is reported alone. Otherwise one line follows for each count above
// zero: 2 added, 1 updated and 4 unchanged say 3 read, 1 of them renewed, and 4 left as they were.
QString ImportSummary::text() const
{
    using Refusal = CalendarFile::Reading::Refusal;
    if (refusal == Refusal::TooLarge)
        return QStringLiteral("ファイルが大きすぎて読めなかったよ…\n%1MBまでのファイルにしてね。")
            .arg(limits.maxBytes / (1024 * 1024));
    if (refusal == Refusal::NotCalendar)
        return QStringLiteral("カレンダーのファイル（.ics）として読めなかったよ…\nファイルをたしかめてね。");
    if (notStored)
        return QStringLiteral("予定を保存できなかったよ…\nもう一度ためしてね。");

    QStringList lines;
    const int read = added + updated;
    if (read == 0 && unchanged == 0)
        lines << QStringLiteral("読み込める予定が見つからなかったよ。");
    else
        lines << QStringLiteral("%1件の予定を読み込んだよ♪").arg(read);
    if (updated > 0)
        lines << QStringLiteral("前に読み込んだ%1件は、新しい内容にしたよ。").arg(updated);
    if (unchanged > 0)
        lines << QStringLiteral("%1件はもう読み込んであったから、そのままにしたよ。").arg(unchanged);
    if (leadRounded > 0)
        lines << QStringLiteral(
                     "通知のタイミングがえらべない%1件は、アプリでえらべる近いタイミングにしたよ。")
                     .arg(leadRounded);
    if (reminderPast > 0)
        lines << QStringLiteral("通知の時刻がもう過ぎていた%1件は、通知なしにしたよ。").arg(reminderPast);
    if (withoutTime > 0)
        lines << QStringLiteral("日時が読めない%1件は読み込まなかったよ。").arg(withoutTime);
    if (cancelled > 0)
        lines << QStringLiteral("キャンセルされた%1件は読み込まなかったよ。").arg(cancelled);
    if (overLimit > 0)
        lines << QStringLiteral("多すぎたから、%1件は読み込まなかったよ（一度に%2件まで）。")
                     .arg(overLimit)
                     .arg(limits.maxEntries);
    if (recurrenceCut)
        lines << QStringLiteral("くり返しの予定は、これから%1か月の分（ひとつ%2回まで）だけ読み込んだよ。")
                     .arg(limits.recurrenceMonths)
                     .arg(limits.maxOccurrences);
    return lines.join(u'\n');
}

ImportSummary importReading(ScheduleDataManager &data, CalendarLinks &links,
                            const CalendarFile::Reading &reading, const CalendarFile::Limits &limits)
{
    ImportSummary summary;
    summary.limits = limits;
    summary.refusal = reading.refusal;
    summary.reminderPast = reading.reminderPast;
    summary.withoutTime = reading.withoutTime;
    summary.cancelled = reading.cancelled;
    summary.overLimit = reading.overLimit;
    summary.recurrenceCut = reading.recurrenceCut;
    if (reading.refusal != CalendarFile::Reading::Refusal::None)
        return summary;
    DatabaseHelper *db = data.db;
    // Without the links an event imported earlier could not be recognised and would be added
    // again, so nothing is written.
    if (!db || !links.isOpen()) {
        summary.notStored = true;
        return summary;
    }

    // What each event is now: a later event with the same key in the file replaces an earlier one.
    struct Planned
    {
        CalendarFile::Entry entry;
        std::optional<TSchedule> stored;
    };
    QList<Planned> plans;
    // Maps a key to a position in plans, which stays right when the list grows and moves its
    // elements.
    QHash<QString, qsizetype> planOf;
    for (const CalendarFile::Entry &entry : reading.entries) {
        if (const auto at = planOf.constFind(entry.key); at != planOf.constEnd()) {
            // Only the file's side is replaced; the stored row was looked up by the same key and
            // still holds.
            plans[*at].entry = entry;
            continue;
        }
        Planned plan{entry, std::nullopt};
        if (const std::optional<int> id = links.scheduleOf(entry.key)) {
            const ResultTable rows = db->getSchedules(QString::number(*id));
            // A link can outlive its entry. If the row is gone, stored stays empty, the event is
            // added as new and its key is linked to the new id.
            if (!rows.isEmpty())
                plan.stored = readSchedule(rows.first());
        }
        planOf.insert(entry.key, plans.size());
        plans.append(plan);
    }

    QHash<QString, int> newLinks;
    // The transaction counts in this copy, so a failure can return summary without counts for rows
    // that were rolled back.
    ImportSummary counts = summary;
    const bool stored = db->Transaction([&] {
        for (const Planned &plan : std::as_const(plans)) {
            TSchedule schedule = plan.entry.schedule;
            if (plan.stored) {
                // The id and seal are taken over before the comparison, so that they do not make
                // an otherwise equal event count as changed.
                schedule.event_id = plan.stored->event_id;
                // The seal is the user's choice in the app; the file has none.
                schedule.event_seal = plan.stored->event_seal;
                if (schedule == *plan.stored) {
                    ++counts.unchanged;
                    continue;
                }
            }
            // insertEvent() takes its entry from this shared field, which is why it is filled for
            // each event and emptied after the transaction.
            data.template_event = schedule;
            if (!data.insertEvent())
                return false;
            if (plan.stored) {
                ++counts.updated;
            } else {
                // Has to be read before the next insert, which would replace it. Without a usable
                // id the whole import is undone.
                const int id = data.getLastId();
                if (id <= 0)
                    return false;
                newLinks.insert(plan.entry.key, id);
                ++counts.added;
            }
            // Unchanged events have left the loop by now, so this counts only written entries that
            // still have a reminder.
            if (plan.entry.leadRounded && schedule.isRemind)
                ++counts.leadRounded;
        }
        return true;
    });
    data.template_event = TSchedule();
    if (!stored) {
        // The rows went back; so do the reminders planned for them.
        ScheduleReminders reminders(*db);
        for (const int id : std::as_const(newLinks))
            reminders.cancel(id);
        summary.notStored = true;
        data.updateRemindView();
        return summary;
    }
    // The entries are already saved here, so a failure to link is logged and the import still
    // counts as done.
    if (!links.link(newLinks))
        qCWarning(lumoraLog, "calendar import: %lld entries not linked to their events",
                  qlonglong(newLinks.size()));
    return counts;
}

// Without a month, every entry with a readable start goes out; with one, those that touch the
// month.
Export exportEntries(DatabaseHelper &db, CalendarLinks &links, std::optional<QDate> month,
                     const QDateTime &stamp, const QByteArray &zoneId)
{
    QList<CalendarFile::Outgoing> out;
    QHash<QString, int> newLinks;
    const QDate first = month ? QDate(month->year(), month->month(), 1) : QDate();
    // The day before the next month's first: for February 2026 the range is the 1st to the 28th.
    const QDate last = month ? first.addMonths(1).addDays(-1) : QDate();
    for (const ResultRow &row : db.getAllSchedules()) {
        const TSchedule schedule = readSchedule(row);
        const QDate start = DateText::parse(schedule.start_time, DateText::kSchedule).date();
        if (!start.isValid())
            continue;
        if (month) {
            const QDate end = DateText::parse(schedule.end_time, DateText::kSchedule).date();
            // A missing end, or one before the start, counts as the start day. An entry from 30
            // March to 2 April starts before April's last day and ends after its first, so it goes
            // out in the April export as well as in March's.
            const QDate until = end.isValid() ? std::max(end, start) : start;
            if (start > last || until < first)
                continue;
        }
        QString uid = links.keyOf(schedule.event_id);
        if (uid.isEmpty()) {
            // Made once and kept, so the entry is the same event in every file it goes out in.
            uid = QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@lumora");
            newLinks.insert(uid, schedule.event_id);
        }
        out.append({uid, schedule});
    }
    // The file is still written when the keys cannot be kept; those entries then get other keys in
    // the next export.
    if (!newLinks.isEmpty() && !links.link(newLinks))
        qCWarning(lumoraLog, "calendar export: event ids not kept");
    return {CalendarFile::write(out, stamp, zoneId), int(out.size())};
}

} // namespace ScheduleTransfer
