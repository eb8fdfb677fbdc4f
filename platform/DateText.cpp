/*
 * Turns dates and times into text and back. The one-argument parse() tries the fixed patterns in
 * turn through the two-argument one, then falls back to ISO 8601.
 */
#include "platform/DateText.h"

namespace DateText {

QString format(const QDateTime &time, const QString &pattern)
{
    return time.toString(pattern);
}

QString format(const QDate &date, const QString &pattern)
{
    return date.toString(pattern);
}

QDateTime parse(const QString &text, const QString &pattern)
{
    QDateTime time = QDateTime::fromString(text.trimmed(), pattern);
    // Only relabels the value as local time; the clock reading is not converted.
    if (time.isValid())
        time.setTimeSpec(Qt::LocalTime);
    return time;
}

QDateTime parse(const QString &text)
{
    // "H" reads one or two digits, so it covers both the schedule and the alarm forms.
    static const QString patterns[] = {kMoment,
                                       QStringLiteral("yyyy-MM-dd H:mm:ss"),
                                       kAlarm,
                                       kDay,
                                       QStringLiteral("yyyy/MM/dd H:mm:ss"),
                                       QStringLiteral("yyyy/MM/dd H:mm"),
                                       QStringLiteral("yyyy/MM/dd")};
    // A pattern must fit the whole text: "2024-05-01 9:30" fails the forms with seconds and is
    // read by kAlarm, while a bare date gives midnight.
    for (const QString &pattern : patterns) {
        const QDateTime time = parse(text, pattern);
        if (time.isValid())
            return time;
    }
    return QDateTime::fromString(text.trimmed(), Qt::ISODate);
}

} // namespace DateText
