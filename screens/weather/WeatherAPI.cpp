/*
 * Requests the forecast for the position in Me and settles the result in one callback: a usable
 * answer goes to the cache, anything else goes to the error path. WeatherController sets the
 * position before calling it and listens to both signals.
 */
#include "screens/weather/WeatherAPI.h"

#include "net/http/RequestHelper.h"
#include "net/status/DataManager.h"
#include "platform/Clock.h"
#include "platform/config/AppConfig.h"
#include "platform/Engine.h"
#include "screens/weather/WeatherCache.h"
#include "screens/weather/WeatherForecast.h"
#include "store/identity/Me.h"
#include "ui/ErrorPopUpManager.h"

#include <QPointer>

void WeatherAPI::GetAllWeather()
{
    const Me *me = Me::HasInstance() ? Me::Instance() : nullptr;
    const QString url = WeatherForecast::requestUrl(
        AppConfig::url(AppConfig::API_TOTAL_WEATHER), me ? me->latitude : QString(),
        me ? me->longitude : QString(), Engine::instance()->clock().utcNow(), me ? me->getUuId() : QString());
    RequestHelper *http = RequestHelper::Instance();
    // The screen may be gone when the answer comes, so the object is held weakly; the cache is
    // still updated then, only the signal is left out.
    http->GET_Request(url, [self = QPointer<WeatherAPI>(this), http](bool isDone) {
        const QString body = http->text;
        if (isDone && (AppConfig::isMaintance() || AppConfig::isUpdate()))
            return;
        if (isDone && WeatherForecast::usableAnswer(body)) {
            // Both writes come before the signal, because its receiver redraws from the cache and
            // checks its age at once.
            WeatherCache::store(body);
            WeatherCache::markRequested(Engine::instance()->clock().localNow());
            if (self)
                emit self->gettingFinish();
            return;
        }
        if (DataManager::HasInstance())
            DataManager::Instance()->getWeatherError();
        if (ErrorPopUpManager::HasInstance())
            ErrorPopUpManager::Instance()->PopUpWeatherOpen();
        if (self)
            emit self->failed();
    });
}
