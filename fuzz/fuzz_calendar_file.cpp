// A calendar file as another calendar or a hand edit may have written it: reading must stay
// within its caps, give entries whose times the planner reads, and what it read must write out
// and read back as the same entries.
#include "fuzz/FuzzSupport.h"
#include "platform/DateText.h"
#include "screens/schedule/CalendarFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QDateTime now(QDate(2026, 4, 1), QTime(9, 0));
    CalendarFile::Limits limits;
    limits.maxEntries = 200;
    limits.maxOccurrences = 60;
    const CalendarFile::Reading reading = CalendarFile::read(Fuzz::bytes(data, size), now, limits);
    FUZZ_CHECK(reading.entries.size() <= limits.maxEntries);

    QList<CalendarFile::Outgoing> out;
    for (const CalendarFile::Entry &entry : reading.entries) {
        const TSchedule &s = entry.schedule;
        FUZZ_CHECK(!entry.key.isEmpty());
        FUZZ_CHECK(DateText::parse(s.start_time, DateText::kSchedule).isValid());
        FUZZ_CHECK(s.end_time.isEmpty() || DateText::parse(s.end_time, DateText::kSchedule).isValid());
        FUZZ_CHECK(!s.isRemind || CalendarFile::leadSeconds(s.remind_Time) > 0);
        out.append({entry.key, s});
    }
    const CalendarFile::Reading again = CalendarFile::read(CalendarFile::write(out, now, "UTC"), now, limits);
    FUZZ_CHECK(again.entries.size() == reading.entries.size());
    for (qsizetype i = 0; i < again.entries.size(); ++i) {
        FUZZ_CHECK(again.entries.at(i).key == reading.entries.at(i).key);
        FUZZ_CHECK(again.entries.at(i).schedule == reading.entries.at(i).schedule);
    }
    return 0;
}
