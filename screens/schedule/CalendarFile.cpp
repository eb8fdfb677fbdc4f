/*
 * Turns iCalendar text into planner entries and planner entries back into iCalendar text. Reading
 * parses the bytes into a component tree and gives each VCALENDAR in it to a single Reader, whose
 * caps, window and result therefore span the whole input. There a plain event goes straight to
 * add(), while a repeating one goes through expand(), which calls add() for each occurrence it
 * keeps. Writing builds a tree the other way round and prints it, sharing the text cleaning, the
 * lead table and the rule that an all-day end is the day after the last. Both directions call
 * quietLibrary() before anything else from libical.
 */
#include "screens/schedule/CalendarFile.h"

#include "platform/DateText.h"

#include <libical/ical.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <QCryptographicHash>
#include <QHash>
#include <QSet>
#include <utility>

namespace CalendarFile {
namespace {

// The five lead times the editor offers, shortest first.
const std::array<std::pair<qint64, const char16_t *>, 5> kLeads{{
    {10 * 60, u"10分前"},
    {60 * 60, u"1時間前"},
    {2 * 60 * 60, u"2時間前"},
    {24 * 60 * 60, u"1日前"},
    {7 * 24 * 60 * 60, u"1週間前"},
}};

// Times outside these years are no planner entry, and keep the zone rules short.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;
// What one entry keeps of a long title or note.
constexpr int kTitleLength = 200;
constexpr int kMemoLength = 4000;
// A longer UID is replaced by a digest and not cut, since two long UIDs may share their first 255
// characters.
constexpr int kUidLength = 255;
// A time zone with more observances than this, or an observance rule that is not a plain
// yearly one, is dropped: libical expands every rule of a zone over the years it converts.
constexpr int kZoneObservances = 400;
// The limit on RDATE properties within one observance.
constexpr int kZoneDates = 400;
// Counts EXDATE properties of one series, unreadable ones included. Dates past this number are not
// taken out.
constexpr int kExceptions = 1000;

struct ComponentFree
{
    // Freeing a component frees everything added below it, so only the root of a tree is held by a
    // Component.
    void operator()(icalcomponent *c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

void quietLibrary()
{
    // A malformed value is an error to handle here, not a reason for libical to abort.
    static const bool once = [] {
        icalerror_set_errors_are_fatal(0);
        return true;
    }();
    (void)once;
    // Cleared on each call, unlike the one-time switch above, so that an error left by an earlier
    // run does not linger.
    icalerror_clear_errno();
}

// Guards the conversions that follow: a null time, the 31st of a 30-day month or a year outside
// the range is refused here. Second 60 passes as a leap second, and toLocal() brings it down to 59
// where it builds a QTime.
bool plausible(const icaltimetype &t)
{
    return !icaltime_is_null_time(t) && t.year >= kFirstYear && t.year <= kLastYear &&
           QDate(t.year, t.month, t.day).isValid() && t.hour >= 0 && t.hour < 24 && t.minute >= 0 &&
           t.minute < 60 && t.second >= 0 && t.second <= 60;
}

// The time as the device's local time: a zoned or UTC time converted, a floating one as it
// reads, a date at its midnight.
QDateTime toLocal(const icaltimetype &t)
{
    const QDate day(t.year, t.month, t.day);
    if (t.is_date)
        return QDateTime(day, QTime(0, 0));
    if (t.zone) {
        const time_t seconds = icaltime_as_timet_with_zone(t, t.zone);
        return QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::LocalTime);
    }
    // QTime has no second 60 and would turn invalid, hence the 59.
    return QDateTime(day, QTime(t.hour, t.minute, std::min(t.second, 59)));
}

// The wall-clock text of a time as it is written, without its zone: occurrences and the
// RECURRENCE-ID of their overrides meet on it.
QString wallText(const icaltimetype &t)
{
    // A date gives "20300405" and a time gives "20300405T093000". The text becomes part of stored
    // keys, so a change of format would stop entries from being recognised when the same events
    // are read again.
    if (t.is_date)
        return QString::asprintf("%04d%02d%02d", t.year, t.month, t.day);
    return QString::asprintf("%04d%02d%02dT%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// Counts the values in one of libical's fixed-size rule arrays, where ICAL_RECURRENCE_ARRAY_MAX
// marks the end: {10, MAX, ...} gives 1, and an array that starts with the mark gives 0.
template <typename Array> int used(const Array &values)
{
    int n = 0;
    for (const short v : values) {
        if (v == ICAL_RECURRENCE_ARRAY_MAX)
            break;
        ++n;
    }
    return n;
}

// An observance rule libical can expand over a century in a few steps per year.
bool plainYearly(const icalrecurrencetype &rule)
{
    // "The last Sunday of October" passes with one month and one weekday. Seven month days are
    // allowed because "the first Sunday from the 8th" is written as BYMONTHDAY=8 to 14 together
    // with BYDAY=SU.
    return rule.freq == ICAL_YEARLY_RECURRENCE && used(rule.by_second) <= 1 && used(rule.by_minute) <= 1 &&
           used(rule.by_hour) <= 1 && used(rule.by_day) <= 1 && used(rule.by_month_day) <= 7 &&
           used(rule.by_year_day) == 0 && used(rule.by_week_no) == 0 && used(rule.by_month) <= 1 &&
           used(rule.by_set_pos) <= 1;
}

// Inspects the raw properties only, so the zone is judged before any time is converted through it.
// A single observance that breaks a limit condemns the whole zone.
bool saneZone(icalcomponent *zone)
{
    int observances = 0;
    for (icalcomponent *part = icalcomponent_get_first_component(zone, ICAL_ANY_COMPONENT); part;
         part = icalcomponent_get_next_component(zone, ICAL_ANY_COMPONENT)) {
        if (++observances > kZoneObservances)
            return false;
        const icaltimetype start = icalcomponent_get_dtstart(part);
        // A missing DTSTART is let through; one that is present must lie in the accepted years,
        // because the rule is expanded from there.
        if (!icaltime_is_null_time(start) && !plausible(start))
            return false;
        if (icalcomponent_count_properties(part, ICAL_RDATE_PROPERTY) > kZoneDates)
            return false;
        for (icalproperty *rule = icalcomponent_get_first_property(part, ICAL_RRULE_PROPERTY); rule;
             rule = icalcomponent_get_next_property(part, ICAL_RRULE_PROPERTY))
            if (!plainYearly(icalproperty_get_rrule(rule)))
                return false;
    }
    return true;
}

// Drops the zones that would cost too much to expand; times naming them read as local.
void dropCostlyZones(icalcomponent *calendar)
{
    // Collected first and removed afterwards, as removing a component during the walk would
    // disturb the calendar's own iterator.
    QList<icalcomponent *> costly;
    for (icalcomponent *zone = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT); zone;
         zone = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT))
        if (!saneZone(zone))
            costly.append(zone);
    for (icalcomponent *zone : costly) {
        // Removal hands the zone back to the caller, so it must also be freed here; the calendar
        // no longer does so.
        icalcomponent_remove_component(calendar, zone);
        icalcomponent_free(zone);
    }
}

// Text as a planner entry holds it and a calendar line can carry it: line breaks as "\n" (none
// in a title), no other control character.
QString cleanText(QString text, bool title)
{
    // The pair has to go before the single "\r", or each "\r\n" would end up as two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    if (title)
        text.replace(u'\n', u' ');
    text.removeIf(
        [](QChar c) { return (c.unicode() < 0x20 && c != u'\n' && c != u'\t') || c.unicode() == 0x7f; });
    return text;
}

// Uses the first property of that kind and gives an empty text when there is none. The limit is
// applied after cleaning, so removed characters do not use it up.
QString propertyText(icalcomponent *event, icalproperty_kind kind, int limit)
{
    icalproperty *p = icalcomponent_get_first_property(event, kind);
    if (!p)
        return {};
    // The typed getters give the text unescaped.
    const char *text =
        kind == ICAL_SUMMARY_PROPERTY ? icalproperty_get_summary(p) : icalproperty_get_description(p);
    return cleanText(QString::fromUtf8(text ? text : ""), kind == ICAL_SUMMARY_PROPERTY).left(limit);
}

// The lead before the start, in seconds, of the event's first alarm with a trigger.
std::optional<qint64> alarmLead(icalcomponent *event, const QDateTime &start, const QDateTime &end)
{
    // A positive result lies before the start and a negative one after it. An alarm without a
    // trigger, or with an absolute time that is not plausible, is passed over for the next one.
    for (icalcomponent *alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
        icalproperty *trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (!trigger)
            continue;
        const icaltriggertype when = icalproperty_get_trigger(trigger);
        // A trigger holds either an absolute time or a duration; a null time means that the
        // duration counts.
        if (!icaltime_is_null_time(when.time)) {
            if (!plausible(when.time))
                continue;
            return start.toSecsSinceEpoch() - toLocal(when.time).toSecsSinceEpoch();
        }
        // The duration is negative for a moment before its anchor, so the sign is turned: -PT15M
        // is -900 and gives a lead of 900. Related to the end of an event from 10:00 to 11:00, the
        // same trigger gives -(3600 - 900) = -2700, which is 45 minutes after the start.
        const qint64 offset = icaldurationtype_as_int(when.duration);
        icalparameter *related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
        if (related && icalparameter_get_related(related) == ICAL_RELATED_END && end.isValid())
            return -(start.secsTo(end) + offset);
        return -offset;
    }
    return std::nullopt;
}

// Holds the state of one reading. The event count and the overridden keys carry over from one
// calendar to the next, so several calendars in one file share the same caps.
class Reader
{
public:
    // The window opens at today's midnight and not at now, so an occurrence from earlier today is
    // still kept. m_windowEnd is computed from m_windowStart, which must therefore stay declared
    // before it.
    Reader(const QDateTime &now, const Limits &limits)
        : m_now(now), m_limits(limits), m_windowStart(now.date(), QTime(0, 0)),
          m_windowEnd(m_windowStart.addMonths(limits.recurrenceMonths))
    {
    }

    void readCalendar(icalcomponent *calendar)
    {
        // Has to come before any event is read, because converting a time is what makes libical
        // expand its zone.
        dropCostlyZones(calendar);
        QList<icalcomponent *> events;
        for (icalcomponent *e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
            // Events past the cap are still walked, so that overLimit tells how many were left
            // out.
            if (m_events >= m_limits.maxEvents) {
                ++result.overLimit;
                continue;
            }
            ++m_events;
            events.append(e);
        }
        // Occurrences that a later event of the series replaces.
        for (icalcomponent *e : events) {
            // Done for the whole list before any event is read, since an override may stand before
            // or after its series. A cancelled override is noted too: it yields no entry itself,
            // yet its occurrence still disappears from the series.
            const icaltimetype recurrence = icalcomponent_get_recurrenceid(e);
            if (!icaltime_is_null_time(recurrence))
                m_overridden.insert(uidOf(e) + u'/' + wallText(recurrence));
        }
        for (icalcomponent *e : events)
            readEvent(e);
    }

    // Filled while the calendars are read and moved out by read() at the end.
    Reading result;

private:
    // The same event must give the same text each time, as it becomes the entry's key. The digest
    // form is 44 characters long: "uid-" and 40 hex digits.
    QString uidOf(icalcomponent *event) const
    {
        const char *uid = icalcomponent_get_uid(event);
        if (uid && *uid) {
            const QString text = cleanText(QString::fromUtf8(uid), true);
            // A long one is known by its digest, which stays one key through every file.
            if (text.size() <= kUidLength)
                return text;
            return QStringLiteral("uid-") +
                   QString::fromLatin1(
                       QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
        }
        // Without a UID the event is known by what it is, so reading it again finds it.
        char *text = icalcomponent_as_ical_string_r(event);
        // The whole text of the event is hashed, so any change to an event without a UID makes it
        // a new one.
        const QByteArray hash =
            QCryptographicHash::hash(QByteArray(text ? text : ""), QCryptographicHash::Sha1);
        // The _r variant passes its buffer to the caller, who has to release it with libical's own
        // function.
        icalmemory_free_buffer(text);
        return QStringLiteral("nouid-") + QString::fromLatin1(hash.toHex());
    }

    // Sorts one event into cancelled, without a usable time, single or repeating. The first two
    // are only counted. A single event is stored whatever its date; the recurrence window applies
    // to expand() alone.
    void readEvent(icalcomponent *event)
    {
        if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) {
            ++result.cancelled;
            return;
        }
        const icaltimetype start = icalcomponent_get_dtstart(event);
        if (!plausible(start)) {
            ++result.withoutTime;
            return;
        }
        icaltimetype end = icalcomponent_get_dtend(event);
        // libical also works out an end from DURATION, so the properties themselves are asked
        // whether the event states one. An event with neither has an open end, while a stated end
        // that is not plausible rejects the whole event.
        const bool hasEnd = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY) ||
                            icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY);
        if (!hasEnd)
            end = icaltime_null_time();
        else if (!plausible(end)) {
            ++result.withoutTime;
            return;
        }

        Entry entry;
        TSchedule &s = entry.schedule;
        s.event_name = propertyText(event, ICAL_SUMMARY_PROPERTY, kTitleLength);
        if (s.event_name.isEmpty())
            s.event_name = QStringLiteral("（タイトルなし）");
        s.memo = propertyText(event, ICAL_DESCRIPTION_PROPERTY, kMemoLength);
        s.event_seal = QStringLiteral("default");
        // DTSTART alone decides: a date without a time makes an all-day entry.
        s.isAllDay = start.is_date;

        const QString uid = uidOf(event);
        const icaltimetype recurrence = icalcomponent_get_recurrenceid(event);
        icalproperty *rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
        // A rule libical cannot read leaves the event as its first occurrence.
        if (rule && icalproperty_get_rrule(rule).freq == ICAL_NO_RECURRENCE)
            rule = nullptr;
        if (!icaltime_is_null_time(recurrence) || !rule) {
            // An override takes the key its occurrence would have had in expand(), so it stands
            // for the same entry. An event that does not repeat has the bare UID as its key.
            entry.key = icaltime_is_null_time(recurrence) ? uid : uid + u'/' + wallText(recurrence);
            add(entry, event, start, end, hasEnd);
            return;
        }
        expand(entry, event, icalproperty_get_rrule(rule), start, end, hasEnd, uid);
    }

    // Steps through the rule and stores each occurrence inside the window that is neither excluded
    // nor overridden. entry serves as the template: title, note and all-day flag are the same for
    // the series, and key, times and reminder are set per occurrence.
    void expand(Entry entry, icalcomponent *event, const icalrecurrencetype &rule, const icaltimetype &start,
                const icaltimetype &end, bool hasEnd, const QString &uid)
    {
        // Dates taken out of the series, by their wall-clock text, their instant or their day.
        QSet<QString> exceptWall;
        QSet<qint64> exceptInstant;
        QSet<QDate> exceptDay;
        int exceptions = 0;
        for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY);
             p && exceptions < kExceptions;
             p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
            ++exceptions;
            const icaltimetype t = icalproperty_get_exdate(p);
            if (!plausible(t))
                continue;
            // A date takes out whatever starts on that day. A UTC time is compared as an instant,
            // so 00:00 UTC takes out an occurrence at 09:00 in Tokyo. Other times are compared as
            // they are written.
            if (t.is_date)
                exceptDay.insert(QDate(t.year, t.month, t.day));
            else if (icaltime_is_utc(t))
                exceptInstant.insert(toLocal(t).toSecsSinceEpoch());
            else
                exceptWall.insert(wallText(t));
        }

        const qint64 length = hasEnd ? toLocal(start).secsTo(toLocal(end)) : 0;
        icalrecur_iterator *it = icalrecur_iterator_new(rule, start);
        if (!it) {
            ++result.withoutTime;
            return;
        }
        // Straight to the window when the rule allows it: a long-running series need not be
        // stepped through from its first occurrence.
        if (rule.count == 0 && toLocal(start) < m_windowStart) {
            icaltimetype from = start;
            // One day early, because an occurrence's date in its own zone can differ from the
            // local date. The time of day stays that of the start, and occurrences still before
            // the window are skipped in the loop.
            const QDate day = m_windowStart.date().addDays(-1);
            from.year = day.year();
            from.month = day.month();
            from.day = day.day();
            icalrecur_iterator_set_start(it, from);
        }
        int steps = 0;
        int taken = 0;
        for (;;) {
            // Bounds the work and not the result: skipped occurrences count as steps too, so a
            // counted series that began long ago may end here before reaching the window.
            if (++steps > m_limits.maxRuleSteps) {
                result.recurrenceCut = true;
                break;
            }
            icaltimetype at = icalrecur_iterator_next(it);
            if (icaltime_is_null_time(at))
                break;
            // Gives the occurrence the zone of the series, without which toLocal() would take it
            // for a floating time.
            at.zone = start.zone;
            if (!plausible(at))
                break;
            const QDateTime local = toLocal(at);
            // Occurrences come in ascending order, so the first one at or past the end of the
            // window finishes the series.
            if (local >= m_windowEnd) {
                result.recurrenceCut = true;
                break;
            }
            if (local < m_windowStart)
                continue;
            const QString key = uid + u'/' + wallText(at);
            if (m_overridden.contains(key) || exceptWall.contains(wallText(at)) ||
                exceptInstant.contains(local.toSecsSinceEpoch()) || exceptDay.contains(local.date()))
                continue;
            // Tested after the exclusions, so these do not use up the cap, and only once a further
            // occurrence is at hand. A series with exactly maxOccurrences entries is not reported
            // as cut.
            if (taken >= m_limits.maxOccurrences) {
                result.recurrenceCut = true;
                break;
            }
            ++taken;
            Entry occurrence = entry;
            occurrence.key = key;
            icaltimetype until = icaltime_null_time();
            if (hasEnd) {
                // Starting from a copy keeps the zone and the date flag, which add() needs to
                // convert the end the same way as the start.
                until = at;
                if (at.is_date)
                    icaltime_adjust(&until, int(length / 86400), 0, 0, 0);
                else
                    icaltime_adjust(&until, 0, 0, 0, int(length));
            }
            if (!add(occurrence, event, at, until, hasEnd))
                break;
        }
        // Each way out of the loop is a break that leads here; a return inside it would leak the
        // iterator.
        icalrecur_iterator_free(it);
    }

    // False once the entries are at their cap.
    bool add(Entry &entry, icalcomponent *event, const icaltimetype &start, const icaltimetype &end,
             bool hasEnd)
    {
        if (result.entries.size() >= m_limits.maxEntries) {
            ++result.overLimit;
            return false;
        }
        TSchedule &s = entry.schedule;
        const QDateTime from = toLocal(start);
        QDateTime to = hasEnd ? toLocal(end) : QDateTime();
        // An end before the start is dropped and the entry stays open-ended.
        if (to.isValid() && to < from)
            to = QDateTime();
        if (s.isAllDay) {
            // The app's all-day entry runs from 00:00 of its first day to 23:59 of its last.
            QDate last = to.isValid() ? to.date().addDays(-1) : from.date();
            // The file's end date is the day after the last, so the 1st to the 3rd is stored as
            // the 1st 00:00 to the 2nd 23:59. Where both dates are equal, the subtraction lands
            // before the start and this line brings it back.
            last = std::max(last, from.date());
            s.start_time = DateText::format(from.date()) + QStringLiteral(" 00:00");
            s.end_time = DateText::format(last) + QStringLiteral(" 23:59");
        } else {
            s.start_time = DateText::format(from, DateText::kSchedule);
            s.end_time = to.isValid() ? DateText::format(to, DateText::kSchedule) : QString();
        }

        // Comes after the start and end texts are set. The reminder is filled in first so that
        // getNotifyTime() can be asked for its moment, and is cleared again if that has passed.
        // reminderPast counts just the entries that have not started yet.
        if (const std::optional<qint64> lead = alarmLead(event, from, to)) {
            bool exact = false;
            s.remind_Time = leadLabel(*lead, &exact);
            s.isRemind = s.isHeader = true;
            entry.leadRounded = !exact;
            if (s.getNotifyTime() < m_now) {
                // As in the editor: a reminder time already past is not set.
                if (DateText::parse(s.start_time) >= m_now)
                    ++result.reminderPast;
                s.remind_Time.clear();
                s.isRemind = s.isHeader = false;
                entry.leadRounded = false;
            }
        }
        result.entries.append(entry);
        return true;
    }

    QDateTime m_now;
    Limits m_limits;
    QDateTime m_windowStart;
    QDateTime m_windowEnd;
    int m_events = 0;
    QSet<QString> m_overridden;
};

// Copies the clock reading without a zone; the caller sets one where it is needed. Seconds are
// dropped.
icaltimetype wallTime(const QDateTime &t)
{
    icaltimetype out = icaltime_null_time();
    out.year = t.date().year();
    out.month = t.date().month();
    out.day = t.date().day();
    out.hour = t.time().hour();
    out.minute = t.time().minute();
    out.second = 0;
    return out;
}

icaltimetype dayOf(const QDate &day)
{
    icaltimetype out = icaltime_null_date();
    out.year = day.year();
    out.month = day.month();
    out.day = day.day();
    out.is_date = 1;
    return out;
}

// A date-time property in the device's zone (named by zoneId) or, without one, in UTC.
icalproperty *timeProperty(icalproperty_kind kind, const QDateTime &local, const QByteArray &zoneId)
{
    // With the zone "Asia/Tokyo", 09:00 is written as T090000 with a TZID parameter; without a
    // zone the same moment becomes T000000Z. The first form takes the local reading as it is, so
    // zoneId has to name the zone that local is in.
    icaltimetype t;
    if (zoneId.isEmpty()) {
        const QDateTime utc = local.toUTC();
        t = wallTime(utc);
        t.zone = icaltimezone_get_utc_timezone();
    } else {
        t = wallTime(local);
    }
    icalproperty *p = kind == ICAL_DTSTART_PROPERTY ? icalproperty_new_dtstart(t) : icalproperty_new_dtend(t);
    if (!zoneId.isEmpty())
        icalproperty_add_parameter(p, icalparameter_new_tzid(zoneId.constData()));
    return p;
}

icalproperty *dayProperty(icalproperty_kind kind, const QDate &day)
{
    const icaltimetype t = dayOf(day);
    icalproperty *p = kind == ICAL_DTSTART_PROPERTY ? icalproperty_new_dtstart(t) : icalproperty_new_dtend(t);
    // Marks the value as a date, since DTSTART and DTEND are date-times by default.
    icalproperty_add_parameter(p, icalparameter_new_value(ICAL_VALUE_DATE));
    return p;
}

// The device zone's VTIMEZONE under its own name; null where libical does not know the zone.
icalcomponent *zoneComponent(const QByteArray &zoneId)
{
    icaltimezone *zone = icaltimezone_get_builtin_timezone(zoneId.constData());
    icalcomponent *source = zone ? icaltimezone_get_component(zone) : nullptr;
    if (!source)
        return nullptr;
    // The built-in zone belongs to libical, while the calendar frees what is added to it, so it
    // gets a copy.
    icalcomponent *copy = icalcomponent_new_clone(source);
    // libical may keep the zone under an identifier of its own. It must read exactly like the TZID
    // parameter that timeProperty() writes, or the times would refer to no definition.
    if (icalproperty *tzid = icalcomponent_get_first_property(copy, ICAL_TZID_PROPERTY))
        icalproperty_set_tzid(tzid, zoneId.constData());
    return copy;
}

} // namespace

// Takes the first lead that is at least as long as the one asked for, which relies on kLeads being
// sorted: 900 seconds pass over 600 and give the 3600 label, with exact false. Zero or a negative
// lead gives the shortest label.
QString leadLabel(qint64 seconds, bool *exact)
{
    for (const auto &[lead, label] : kLeads) {
        if (lead >= seconds) {
            if (exact)
                *exact = lead == seconds;
            return QString::fromUtf16(label);
        }
    }
    // Longer than the longest lead, so the reminder fires later than asked.
    if (exact)
        *exact = false;
    return QString::fromUtf16(kLeads.back().second);
}

// The inverse of leadLabel() for the five labels. The text must match completely.
qint64 leadSeconds(const QString &label)
{
    for (const auto &[lead, text] : kLeads)
        if (label == QStringView(text))
            return lead;
    return -1;
}

Reading read(QByteArrayView bytes, const QDateTime &now, const Limits &limits)
{
    Reading none;
    // Checked before the bytes are copied and parsed.
    if (bytes.size() > limits.maxBytes) {
        none.refusal = Reading::Refusal::TooLarge;
        return none;
    }
    quietLibrary();
    // libical reads a C string: one that ends at the first NUL.
    const QByteArray text(bytes.data(), bytes.size());
    // Owns the tree that the calendars below point into, so it has to outlive the Reader's work.
    // The entries hold their own copies of the text.
    const Component root(icalparser_parse_string(text.constData()));
    // The parser returns a lone VCALENDAR directly and wraps several top-level components in an
    // XROOT, so both shapes are accepted.
    QList<icalcomponent *> calendars;
    if (root && icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT)
        calendars.append(root.get());
    else if (root && icalcomponent_isa(root.get()) == ICAL_XROOT_COMPONENT)
        for (icalcomponent *c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            calendars.append(c);
    if (calendars.isEmpty()) {
        none.refusal = Reading::Refusal::NotCalendar;
        return none;
    }
    Reader reader(now, limits);
    for (icalcomponent *calendar : calendars)
        reader.readCalendar(calendar);
    return std::move(reader.result);
}

// Entries whose start text cannot be parsed are left out without notice. Components and properties
// belong to the tree once added, so calendar alone frees them.
QByteArray write(const QList<Outgoing> &entries, const QDateTime &stamp, const QByteArray &zoneId)
{
    quietLibrary();
    const Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Lumora//Schedule//JA"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));

    icalcomponent *zone = zoneId.isEmpty() || zoneId == "UTC" ? nullptr : zoneComponent(zoneId);
    // Names the zone only if its definition was found. Otherwise it is empty and timeProperty()
    // writes UTC, so no TZID appears without its VTIMEZONE.
    const QByteArray usedZone = zone ? zoneId : QByteArray();
    if (zone)
        icalcomponent_add_component(calendar.get(), zone);

    icaltimetype stampTime = wallTime(stamp.toUTC());
    // wallTime() sets the seconds to zero, so they are put back for the stamp.
    stampTime.second = stamp.toUTC().time().second();
    stampTime.zone = icaltimezone_get_utc_timezone();

    for (const Outgoing &out : entries) {
        const TSchedule &s = out.schedule;
        const QDateTime start = DateText::parse(s.start_time, DateText::kSchedule);
        if (!start.isValid())
            continue;
        const QDateTime end = DateText::parse(s.end_time, DateText::kSchedule);
        icalcomponent *event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
        const QByteArray uid = cleanText(out.uid, true).toUtf8();
        icalcomponent_add_property(event, icalproperty_new_uid(uid.constData()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stampTime));
        if (s.isAllDay) {
            // The reverse of the step in add(): an entry ending on the 2nd at 23:59 gets the 3rd
            // as its DTEND. An end before the start counts as a single day.
            const QDate last = end.isValid() ? std::max(end.date(), start.date()) : start.date();
            icalcomponent_add_property(event, dayProperty(ICAL_DTSTART_PROPERTY, start.date()));
            icalcomponent_add_property(event, dayProperty(ICAL_DTEND_PROPERTY, last.addDays(1)));
        } else {
            icalcomponent_add_property(event, timeProperty(ICAL_DTSTART_PROPERTY, start, usedZone));
            if (end.isValid())
                icalcomponent_add_property(event, timeProperty(ICAL_DTEND_PROPERTY, end, usedZone));
        }
        const QByteArray title = cleanText(s.event_name, true).toUtf8();
        icalcomponent_add_property(event, icalproperty_new_summary(title.constData()));
        if (!s.memo.isEmpty()) {
            const QByteArray memo = cleanText(s.memo, false).toUtf8();
            icalcomponent_add_property(event, icalproperty_new_description(memo.constData()));
        }
        if (s.isRemind) {
            // A text that is no lead time reminds at the start.
            const qint64 lead = std::max<qint64>(0, leadSeconds(s.remind_Time));
            // The null time tells libical to write the duration. A lead of 600 seconds becomes
            // -600, that is -PT10M, which alarmLead() reads back as 600.
            icaltriggertype trigger{};
            trigger.time = icaltime_null_time();
            trigger.duration = icaldurationtype_from_int(int(-lead));
            icalcomponent *alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
            icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
            icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
            icalcomponent_add_property(alarm, icalproperty_new_description(title.constData()));
            icalcomponent_add_component(event, alarm);
        }
        icalcomponent_add_component(calendar.get(), event);
    }
    char *text = icalcomponent_as_ical_string_r(calendar.get());
    QByteArray bytes(text ? text : "");
    icalmemory_free_buffer(text);
    return bytes;
}

} // namespace CalendarFile
