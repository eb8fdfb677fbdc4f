/*
 * Turns knocks on the window into a weather report in the talk. editorCheck counts taps and starts
 * WindowKnock on the second, which goes straight to sendWeatherMessage while the cache is fresh,
 * or through checkLocation and getWeather when it is stale. Both ways meet in the cache: a new
 * answer is stored first, and sendWeatherMessage reads it from there. The lines go out through
 * LumoTalkController, while m_tapCount, m_clickable and m_hinting keep knocks, pause and hint from
 * running into each other.
 */
#include "talk/KnockWindowController.h"

#include "assets/AssetsPool.h"
#include "assets/weather/WeatherLines.h"
#include "net/chat/TalkPlaceholders.h"
#include "net/http/RequestHelper.h"
#include "net/status/DataManager.h"
#include "platform/AnalyticsReporter.h"
#include "platform/Clock.h"
#include "platform/config/AppConfig.h"
#include "platform/DateText.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "screens/weather/LocationFix.h"
#include "screens/weather/WeatherCache.h"
#include "screens/weather/WeatherForecast.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/identity/Me.h"
#include "store/PrefKeys.h"
#include "talk/LumoTalkController.h"
#include "ui/ErrorPopUpManager.h"

#include <QJsonDocument>
#include <QPointer>

namespace {

// Takes the opener as a member pointer, so one check for a living manager serves both popups;
// without a manager nothing opens.
void popUp(void (ErrorPopUpManager::*open)())
{
    if (ErrorPopUpManager::HasInstance())
        (ErrorPopUpManager::Instance()->*open)();
}

QDateTime now()
{
    return Engine::instance()->clock().localNow();
}

} // namespace

// The text promises a limit of one second, so it has to change together with the 1000 ms in
// editorCheck and the first wait in hintAfterALoneKnock.
const QString KnockWindowController::kHint =
    QStringLiteral("1秒のうちにもう1回ノックすると、ピルナが窓に来てくれるよ♪");

void KnockWindowController::editorCheck()
{
    if (!m_clickable)
        return;
    if (CorvelSoundEffectPlayer::HasInstance())
        CorvelSoundEffectPlayer::Instance()->PlayKnock();
    const QDateTime at = Engine::instance()->clock().utcNow();
    // The gap counts from the first knock, and exactly 1000 ms is still in time. With knocks at 0,
    // 1200 and 1900 ms, the second is too late and opens a new series at 1200; the third follows
    // 700 ms later and completes it.
    if (m_tapCount > 0 && touchTime.msecsTo(at) > 1000) {
        setTapCount(0);
        touchTime = at;
    } else if (m_tapCount == 0) {
        touchTime = at;
    }
    setTapCount(m_tapCount + 1);
    DebugLog::Show(QStringLiteral("tavrin - tap - ") + QString::number(m_tapCount));
    if (m_tapCount == 2) {
        setTapCount(0);
        Engine::instance()->frames().start(WindowKnock(), this);
    } else if (m_tapCount == 1 && !m_hinting.isRunning() &&
               !Engine::instance()->preferences().hasKey(PrefKeys::KnockHint)) {
        // The handle is kept so that a further lone knock starts no second hint while one is
        // pending or showing, and so that WindowKnock can stop it.
        m_hinting = Engine::instance()->frames().start(hintAfterALoneKnock(), this);
    }
}

Routine KnockWindowController::hintAfterALoneKnock()
{
    co_await wait(1.0);
    // The second knock came: she is on her way, and nothing needs saying.
    if (m_tapCount != 1)
        co_return;
    // Saved before the hint appears, so a talk left during the hint does not show it again.
    Engine::instance()->preferences().setInt(PrefKeys::KnockHint, 1);
    setHint(kHint);
    co_await wait(kHintSeconds);
    setHint({});
}

void KnockWindowController::setHint(const QString &hint)
{
    if (hint != m_hint) {
        m_hint = hint;
        emit hintChanged();
    }
}

Routine KnockWindowController::WindowKnock()
{
    AnalyticsReporter::AnalyticsOnClickKNOCK();
    DebugLog::Show(QStringLiteral("Window knock"));
    // A stopped routine no longer reaches its own closing setHint, so a hint already on screen has
    // to be cleared here.
    m_hinting.stop();
    setHint({});
    setClickable(false);
    co_await wait(0.5);
    if (WeatherCache::isStale()) {
        Engine::instance()->frames().start(checkLocation(), this);
    } else {
        DebugLog::ShowError(QStringLiteral("use old weather at ") +
                            DateText::format(WeatherCache::requestedAt(), DateText::kSchedule));
        Engine::instance()->frames().start(sendWeatherMessage(), this);
    }
    // The weather routine is started, not awaited: the window takes knocks again after these 3 s
    // even if the position or the forecast is still on its way.
    co_await wait(3);
    setClickable(true);
}

Routine KnockWindowController::checkLocation()
{
    co_await LocationFix::obtain(Engine::instance()->location(), LocationFix::Mode::Talk,
                                 [this](LocationFix::Outcome outcome, LocationService::Fix fix) {
                                     if (outcome == LocationFix::Outcome::Fixed)
                                         getWeather(float(fix.latitude), float(fix.longitude));
                                     else
                                         popUp(&ErrorPopUpManager::PopUpLocationOpen);
                                 });
}

void KnockWindowController::getWeather(float lat, float lon)
{
    const QDateTime requested = now();
    WeatherCache::markRequested(requested);
    DebugLog::Show(QStringLiteral("get new weather at ") + DateText::format(requested, DateText::kSchedule));
    const Me *me = Me::HasInstance() ? Me::Instance() : nullptr;
    const QString url = WeatherForecast::requestUrl(
        AppConfig::url(AppConfig::API_TOTAL_WEATHER), WeatherForecast::coordinateText(lat),
        WeatherForecast::coordinateText(lon), Engine::instance()->clock().utcNow(),
        me ? me->getUuId() : QString());
    RequestHelper *http = RequestHelper::Instance();
    // The answer can arrive after the controller is gone, hence the QPointer instead of a bare
    // this.
    http->GET_Request(url, [self = QPointer<KnockWindowController>(this), http](bool isDone) {
        const QString body = http->text;
        // A finished request during maintenance or an update ends quietly: no error is raised and
        // the body is not cached.
        if (isDone && (AppConfig::isMaintance() || AppConfig::isUpdate()))
            return;
        if (!isDone || !WeatherForecast::usableAnswer(body)) {
            if (DataManager::HasInstance())
                DataManager::Instance()->getWeatherError();
            return;
        }
        // Must come before sendWeatherMessage, which takes its data from the cache. It does not
        // depend on self, so the answer is kept even when the controller is gone.
        WeatherCache::store(body);
        WeatherCache::markRequested(now());
        if (self)
            Engine::instance()->frames().start(self->sendWeatherMessage(), self);
    });
}

Routine KnockWindowController::sendWeatherMessage()
{
    const QString cached = WeatherCache::cached();
    DebugLog::Show(QStringLiteral("Pirna Weather: ") + cached);
    const QJsonObject answer = QJsonDocument::fromJson(cached.toUtf8()).object();
    const QString current = WeatherForecast::currentIcon(answer);
    const WeatherLines::FutureBand band = WeatherLines::futureBand(now().time().hour());
    const QString forecast = WeatherForecast::bandIcon(answer, band.forecast);
    const AssetsPool *pool = AssetsPool::instance();
    std::optional<QString> nowLine;
    std::optional<QString> futureLine;
    // Both texts are looked up before anything is posted. A missing pool, icon or line leaves one
    // of them unset, and the popup then replaces the whole report instead of following half of it.
    if (pool && !current.isEmpty() && !forecast.isEmpty()) {
        nowLine = pool->getWeatherMessageNow(current);
        futureLine = pool->getWeatherMessageFuture(forecast, band.time);
    }
    if (!nowLine || !futureLine) {
        qCWarning(lumoraLog, "weather: no line for \"%s\" now and \"%s\" in band %s", qPrintable(current),
                  qPrintable(forecast), qPrintable(band.forecast));
        popUp(&ErrorPopUpManager::PopUpWeatherOpen);
        co_return;
    }
    const QString name = TalkPlaceholders::userName();
    nowLine->replace(TalkPlaceholders::NAME, name);
    futureLine->replace(TalkPlaceholders::NAME, name);

    // Looks the talk up again for each line, because it may close during the waits; the remaining
    // lines are then dropped.
    const auto post = [](const QString &line) {
        if (LumoTalkController *talk = LumoTalkController::Instance())
            talk->PostLumoraLine(line);
    };
    post(QStringLiteral("[window:") + current + QLatin1Char(']'));
    co_await wait(1);
    post(QStringLiteral("[weather_now:") + current + QLatin1Char(',') + *nowLine + QLatin1Char(']'));
    // Each piece between commas is posted by itself. For "a,b" the window line goes out at 0 s,
    // the card at 1 s, "a" at 2 s and "b" at 3 s.
    for (const QString &piece : futureLine->split(QLatin1Char(','))) {
        co_await wait(1);
        post(piece);
    }
}

void KnockWindowController::setClickable(bool clickable)
{
    if (clickable != m_clickable) {
        m_clickable = clickable;
        emit clickableChanged();
    }
}

void KnockWindowController::setTapCount(int count)
{
    if (count != m_tapCount) {
        m_tapCount = count;
        emit tapCountChanged();
    }
}
