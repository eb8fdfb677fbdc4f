/*
 * Keeps the forecast text and its request time twice, in DataManager for reading and in the
 * preferences for later runs. Both writers update the two copies together, while the readers look
 * only at DataManager.
 */
#include "WeatherCache.h"

#include "Clock.h"
#include "DataManager.h"
#include "DataSave.h"
#include "DateText.h"
#include "Engine.h"
#include "WeatherForecast.h"

namespace WeatherCache {

QString cached()
{
    // Without a DataManager the text is empty, which makes isStale report true.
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
    DataSave::SaveDataWithTypeString(QStringLiteral("TextAPIWeather"), body);
}

void markRequested(const QDateTime &when)
{
    if (DataManager::HasInstance())
        DataManager::Instance()->getWeatherTime = when;
    DataSave::SaveDataWithTypeString(QStringLiteral("get_weather_time"), DateText::format(when, DateText::kSchedule));
}

} // namespace WeatherCache
