/*
 * Reads the forecast and its request time from DataManager, and writes them both there and to the
 * saved preferences. Without a DataManager, reads give an empty text and an invalid time, while
 * writes still reach the preferences.
 */
#include "screens/weather/WeatherCache.h"

#include "net/status/DataManager.h"
#include "platform/Clock.h"
#include "platform/DateText.h"
#include "platform/Engine.h"
#include "screens/weather/WeatherForecast.h"
#include "store/DataSave.h"
#include "store/PrefKeys.h"

namespace WeatherCache {

QString cached()
{
    return DataManager::HasInstance() ? DataManager::Instance()->TextAPIWeather : QString();
}

QDateTime requestedAt()
{
    return DataManager::HasInstance() ? DataManager::Instance()->getWeatherTime : QDateTime();
}

bool isStale()
{
    return WeatherForecast::isStale(requestedAt(), Engine::instance()->clock().localNow(), cached());
}

void store(const QString &body)
{
    if (DataManager::HasInstance())
        DataManager::Instance()->TextAPIWeather = body;
    DataSave::SaveDataWithTypeString(PrefKeys::TextAPIWeather, body);
}

// Called apart from store, so a caller with a new forecast must do both, or freshness is judged by
// the old time.
void markRequested(const QDateTime &when)
{
    if (DataManager::HasInstance())
        DataManager::Instance()->getWeatherTime = when;
    DataSave::SaveDataWithTypeString(PrefKeys::GetWeatherTime, DateText::format(when, DateText::kSchedule));
}

} // namespace WeatherCache
