#pragma once

#include "assets/weather/TWeatherMessage.h"

#include <optional>
#include <QDate>
#include <QJsonValue>
#include <QList>

// How the character's weather lines are chosen: the time bands of the hour, the forecast band a
// future line is about, and the entries of a table that fit.
namespace WeatherLines {

// The band of a "now" line: 0-3 "night", 4-11 "morning", 12-17 "lunch", 18-23 "night".
QString getTime(int hour);

struct FutureBand
{
    // The band the future line is looked up with.
    QString time;
    // The member of the forecast's hourly bands whose icon it tells.
    QString forecast;
};
// 0-4 "night"/"5_11", 5-11 "morning"/"12_17", 12-17 "lunch"/"18_24", 18-23 "night"/"5_11_tomorrow"
// (hour 4 is "night" here but "morning" for now lines).
FutureBand futureBand(int hour);

// The month a future line is matched with: tomorrow's for "morning", else today's.
int futureMonth(const QDate &today, const QString &time);

// The entries, in table order, for the icon (exactly), month and band.
QList<TWeatherMessage> matching(const QList<TWeatherMessage> &table, const QString &icon, int month,
                                const QString &time);
// One of the entries' messages chosen uniformly at random; nothing for none.
std::optional<QString> pickOne(const QList<TWeatherMessage> &entries);

// The entries of a server array; an entry that is not an object of text members is left out.
QList<TWeatherMessage> readTable(const QJsonValue &array);

} // namespace WeatherLines
