#include "screens/weather/WeatherController.h"

#include "net/status/DataManager.h"
#include "platform/AnalyticsReporter.h"
#include "platform/Clock.h"
#include "platform/config/AppConfig.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Lifecycle.h"
#include "platform/Preferences.h"
#include "screens/weather/LocationFix.h"
#include "screens/weather/WeatherAPI.h"
#include "screens/weather/WeatherCache.h"
#include "screens/weather/WeatherForecast.h"
#include "screens/weather/WeatherPanelController.h"
#include "store/identity/Me.h"
#include "store/PrefKeys.h"
#include "ui/AnimationController.h"
#include "ui/ErrorPopUpManager.h"

WeatherController::WeatherController(QObject *parent)
    : QObject(parent), m_tutorial(new AnimationController(this)), m_panel(new WeatherPanelController(this)),
      m_api(new WeatherAPI(this))
{
    connect(m_api, &WeatherAPI::gettingFinish, this, &WeatherController::arrived);
    connect(m_api, &WeatherAPI::failed, this, [this] { showLoading(false); });
    connect(&Engine::instance()->lifecycle(), &Lifecycle::foreground, this, &WeatherController::refresh);
}

void WeatherController::componentComplete()
{
    AnalyticsReporter::AnalyticsOpenWEATHER();
    if (!Engine::instance()->preferences().hasKey(PrefKeys::WeatherTutorial)) {
        // Nothing is asked for until the tutorial is closed. It comes at the next frame, once the
        // scene is in and has the keyboard, so that the panel takes the keyboard from it.
        Engine::instance()->frames().start(
            [](WeatherController *self) -> Routine {
                co_await nextFrame();
                self->m_tutorial->Open();
            }(this),
            this);
        showLoading(false);
    } else {
        setGetting(false);
    }
    if (!WeatherCache::cached().isEmpty()) {
        m_panel->SetData();
        showLoading(false);
    }
    refresh();
}

void WeatherController::showLoading(bool shown)
{
    if (shown != m_loading) {
        m_loading = shown;
        emit loadingChanged();
    }
}

void WeatherController::setGetting(bool getting)
{
    if (getting != m_getting) {
        m_getting = getting;
        emit gettingChanged();
    }
}

void WeatherController::getNewData()
{
    showLoading(true);
    m_locating.stop();
    m_locating = Engine::instance()->frames().start(checkLocation(), this);
}

void WeatherController::gettingFinish()
{
    setGetting(false);
}

void WeatherController::arrived()
{
    gettingFinish();
    m_panel->SetData();
    showLoading(false);
    refresh();
}

void WeatherController::closeTutorial()
{
    Engine::instance()->preferences().setInt(PrefKeys::WeatherTutorial, 1);
    m_tutorial->Close();
    setGetting(false);
    // The first refresh comes at the next frame, once the panel has begun to go.
    m_staleTimer.stop();
    m_staleTimer = Engine::instance()->frames().start(refreshAfter(0), this);
}

void WeatherController::refresh()
{
    m_staleTimer.stop();
    if (m_getting)
        return;
    if (WeatherCache::isStale()) {
        setGetting(true);
        getNewData();
        return;
    }
    const QDateTime staleAfter = WeatherForecast::freshUntil(WeatherCache::requestedAt());
    const qint64 ms = Engine::instance()->clock().localNow().msecsTo(staleAfter);
    // Stale once now is past that moment: a millisecond after it.
    m_staleTimer =
        Engine::instance()->frames().start(refreshAfter(std::max<qint64>(ms, 0) / 1000.0 + 0.001), this);
}

Routine WeatherController::refreshAfter(double seconds)
{
    if (seconds > 0)
        co_await wait(seconds);
    else
        co_await nextFrame();
    // Let go of this routine's handle first: the refresh sets the next timer, and must not stop
    // the routine it runs in.
    m_staleTimer = RoutineHandle();
    refresh();
}

Routine WeatherController::checkLocation()
{
    Me *me = Me::HasInstance() ? Me::Instance() : nullptr;
    // The debug build's fixed test points stand in for the device.
    const int choice =
        AppConfig::isDebug() && DataManager::HasInstance() ? DataManager::Instance()->locationSelection : 3;
    if ((choice == 1 || choice == 2) && me) {
        me->latitude = QLatin1String(choice == 1 ? kNorthLatitude : kSouthLatitude);
        me->longitude = QLatin1String(choice == 1 ? kNorthLongitude : kSouthLongitude);
        m_api->GetAllWeather();
        co_return;
    }
    // A screen closed while it waits for the fix ends this routine there; the positioning stops
    // with it rather than run on behind the talk.
    struct StopUnlessDone
    {
        LocationService &service;
        bool done = false;
        ~StopUnlessDone()
        {
            if (!done)
                service.stop();
        }
    } guard{Engine::instance()->location()};
    co_await LocationFix::obtain(Engine::instance()->location(), LocationFix::Mode::Screen,
                                 [this](LocationFix::Outcome outcome, LocationService::Fix fix) {
                                     Me *me = Me::HasInstance() ? Me::Instance() : nullptr;
                                     if (outcome == LocationFix::Outcome::Fixed && me) {
                                         me->latitude = WeatherForecast::coordinateText(float(fix.latitude));
                                         me->longitude =
                                             WeatherForecast::coordinateText(float(fix.longitude));
                                         m_api->GetAllWeather();
                                         return;
                                     }
                                     if (ErrorPopUpManager::HasInstance())
                                         ErrorPopUpManager::Instance()->PopUpLocationOpen();
                                     showLoading(false);
                                 });
    guard.done = true;
}
