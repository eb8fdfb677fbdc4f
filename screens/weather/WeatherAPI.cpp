/*
 * Requests the forecast for the stored position and sorts the reply into three outcomes. A
 * completed reply during maintenance or an update is dropped, a usable one goes to the cache
 * before the signal is sent, and the rest goes to the error handling.
 */
#include "WeatherAPI.h"

#include "AppConfig.h"
#include "Clock.h"
#include "DataManager.h"
#include "Engine.h"
#include "ErrorPopUpManager.h"
#include "Me.h"
#include "RequestHelper.h"
#include "WeatherCache.h"
#include "WeatherForecast.h"

#include <QPointer>

void WeatherAPI::GetAllWeather()
{
    const Me *me = Me::HasInstance() ? Me::Instance() : nullptr;
    const QString url = WeatherForecast::requestUrl(AppConfig::url(AppConfig::API_TOTAL_WEATHER), me ? me->latitude : QString(), me ? me->longitude : QString(),
                                                    Engine::instance()->clock().utcNow(), me ? me->getUuId() : QString());
    RequestHelper *http = RequestHelper::Instance();
    http->GET_Request(url, [self = QPointer<WeatherAPI>(this), http](bool isDone) {
        const QString body = http->text;
        // Only a completed request is checked here; a failed transfer still reaches the error
        // handling below.
        if (isDone && (AppConfig::isMaintance() || AppConfig::isUpdate()))
            return;
        if (isDone && WeatherForecast::usableAnswer(body)) {
            // The cache is filled even if this object has gone by then; only the signal needs it
            // alive.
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
    });
}
