/*
 * Computes greeting dates from plain values without reading a clock: the caller passes in the
 * current moment, the user id and the delay.
 */
#include "store/profile/EventCalendar.h"

#include <QRegularExpression>

namespace EventCalendar {

std::optional<MonthDay> parseBirthday(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,2})月(\\d{1,2})日\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The pattern alone admits texts such as "13月40日", so the date check below decides: "2月29日"
    // passes and "2月30日" does not.
    const MonthDay birthday{match.captured(1).toInt(), match.captured(2).toInt()};
    // Any leap year holds every day there is.
    if (!QDate(2000, birthday.month, birthday.day).isValid())
        return std::nullopt;
    return birthday;
}

QDateTime nextBirthday(const MonthDay &birthday, const QDateTime &now)
{
    // Needs a day that exists in leap years, as parseBirthday() ensures; for February 30 no year
    // would ever match.
    for (int year = now.date().year();; ++year) {
        const QDate day(year, birthday.month, birthday.day);
        // Only February 29 is missing in some years; the next leap year comes within eight.
        if (!day.isValid())
            continue;
        const QDateTime moment(day, QTime(0, 0));
        // Midnight itself still counts as ahead; a second later the search moves on to a later
        // year.
        if (now <= moment)
            return moment;
    }
}

QDateTime nthWeekday(int year, int month, int dayOfWeek, int n, int delayMinutes)
{
    // The n-th weekday lies within days 7n - 6 to 7n. For the second Sunday of May 2024 the search
    // runs from Wednesday 8 to Sunday 12, and a delay of 45 gives 13:45.
    QDate day(year, month, 7 * n - 6);
    while (day.dayOfWeek() != dayOfWeek)
        day = day.addDays(1);
    return QDateTime(day, QTime(13, 0)).addSecs(qint64(delayMinutes) * 60);
}

int delayMinutes(const QString &userId)
{
    // An empty id is treated as ending in 0, because back() needs at least one character.
    switch (userId.isEmpty() ? u'0' : userId.back().unicode()) {
    case u'2':
    case u'3':
        return 45;
    case u'4':
    case u'5':
        return 90;
    case u'6':
    case u'7':
        return 135;
    case u'8':
    case u'9':
        return 180;
    default:
        return 0;
    }
}

} // namespace EventCalendar
