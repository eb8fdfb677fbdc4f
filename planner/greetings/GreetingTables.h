#pragma once

#include <array>
#include <QDateTime>
#include <QList>
#include <QString>

// One annual greeting: its notification id, the lines the character posts (comma-separated,
// "【名前】さん" becomes the user's name) and its moment, of which only the month, day and time of
// day count.
struct NotifEvent
{
    int id = 0;
    QString message;
    QDateTime time;

    // The template's month, day and time of day in the year of now.
    QDateTime thisyear(const QDateTime &now) const;
};

// The character's own greetings: the annual events, the birthday, the absence line and the
// random lines of the morning, noon and evening.
namespace GreetingTables {

enum EventId
{
    DEC31 = 2,
    JAN1 = 3,
    DEC24 = 4,
    DEC25 = 5,
    JUL7 = 6,
    MAR3 = 7,
    BIR = 8,
    MOM = 9,
    DAD = 10,
    OCT31 = 11,
    FEB14 = 13,
    MAR14 = 14,
};

// The eleven annual events in their fixed order: DEC31, JAN1, DEC24, DEC25, JUL7, MAR3, MOM,
// DAD, OCT31, FEB14, MAR14. Mother's and Father's Day take their date from their own rule.
const QList<NotifEvent> &annualEvents();

extern const QString BIRTHDAY_MESSAGE;
extern const QString LAST_ACCESS_MESS;

// Ten entries each, indexed 0 to 9.
extern const std::array<QString, 10> morning;
extern const std::array<QString, 10> noon;
extern const std::array<QString, 10> everning;

} // namespace GreetingTables
