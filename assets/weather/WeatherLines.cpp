/*
 * Maps hours to time bands and picks the character's weather lines from a table. A table read by
 * readTable() is narrowed by matching() to one icon, month and band, and pickOne() draws a message
 * from what is left. The functions share no state apart from the global random generator.
 */
#include "assets/weather/WeatherLines.h"

#include "platform/json/JsonMapper.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>

namespace WeatherLines {

QString getTime(int hour)
{
    if (hour >= 4 && hour <= 11)
        return QStringLiteral("morning");
    if (hour >= 12 && hour <= 17)
        return QStringLiteral("lunch");
    return QStringLiteral("night");
}

// The tests run upwards and each relies on the earlier ones having returned: hour 11 fails the
// first, passes the second and gives "morning" with "12_17".
FutureBand futureBand(int hour)
{
    if (hour <= 4)
        return {QStringLiteral("night"), QStringLiteral("5_11")};
    if (hour <= 11)
        return {QStringLiteral("morning"), QStringLiteral("12_17")};
    if (hour <= 17)
        return {QStringLiteral("lunch"), QStringLiteral("18_24")};
    return {QStringLiteral("night"), QStringLiteral("5_11_tomorrow")};
}

int futureMonth(const QDate &today, const QString &time)
{
    return time == QLatin1String("morning") ? today.addDays(1).month() : today.month();
}

QList<TWeatherMessage> matching(const QList<TWeatherMessage> &table, const QString &icon, int month,
                                const QString &time)
{
    QList<TWeatherMessage> found;
    for (const TWeatherMessage &entry : table) {
        bool isNumber = false;
        const int entryMonth = entry.month.toInt(&isNumber);
        // Months are compared as numbers, so "1" and "01" both match January. isNumber is needed
        // because toInt() yields 0 for other text, which would equal the month of an invalid date.
        if (entry.icon == icon && isNumber && entryMonth == month && entry.time == time)
            found.append(entry);
    }
    return found;
}

std::optional<QString> pickOne(const QList<TWeatherMessage> &entries)
{
    // bounded() excludes its upper limit, so three entries give index 0 to 2; an empty list has no
    // valid index and must leave here.
    if (entries.isEmpty())
        return std::nullopt;
    return entries.at(QRandomGenerator::global()->bounded(int(entries.size()))).message;
}

QList<TWeatherMessage> readTable(const QJsonValue &array)
{
    QList<TWeatherMessage> table;
    const QJsonArray entries = array.toArray();
    for (const QJsonValue &value : entries) {
        TWeatherMessage entry;
        if (value.isObject() && JsonMapper::fromJson(value.toObject(), entry))
            table.append(entry);
        else
            qWarning("weather: a weather line that is not an object of texts is left out");
    }
    return table;
}

} // namespace WeatherLines
