#pragma once

#include <QDateTime>
#include <QString>

// The cached forecast and the time of its request, held by DataManager and kept in the
// preferences ("TextAPIWeather", "get_weather_time").
namespace WeatherCache {

QString cached();
QDateTime requestedAt();
// The freshness rule against the cache, now.
bool isStale();
void store(const QString &body);
void markRequested(const QDateTime &when);

} // namespace WeatherCache
