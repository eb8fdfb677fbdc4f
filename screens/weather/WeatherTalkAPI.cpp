/*
 * Loads the weather lines and icons into the assets pool some time after the component completes.
 * Two requests go out, and answerData() filters both replies. The lines go straight into the
 * pool's tables, while the icon list resets the pool's set and starts one coroutine per icon. Each
 * coroutine takes its picture from the disk cache or downloads it, records it in the set, and
 * calls UpdateIcon(), which signals when the set is complete.
 */
#include "screens/weather/WeatherTalkAPI.h"

#include "assets/AssetsPool.h"
#include "assets/weather/WeatherIconCache.h"
#include "assets/weather/WeatherLines.h"
#include "net/http/PictureFile.h"
#include "net/http/RequestHelper.h"
#include "platform/config/AppConfig.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "store/identity/Me.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

QString withUuid(const QString &path)
{
    // Without a Me instance the key is still sent, with an empty value.
    const QString uuid = Me::HasInstance() ? Me::Instance()->getUuId() : QString();
    return AppConfig::url(path) + QStringLiteral("?uuid=") +
           QString::fromLatin1(QUrl::toPercentEncoding(uuid));
}

// The data of an answer that the callers may read: completed, no maintenance or update, a JSON
// object whose "error" is not true.
std::optional<QJsonObject> answerData(bool isDone, const QString &body)
{
    if (!isDone || AppConfig::isMaintance() || AppConfig::isUpdate())
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8());
    // The default of true makes a missing "error", or one that is not a boolean, count as a
    // failure too.
    if (!doc.isObject() || doc.object().value(QLatin1String("error")).toBool(true)) {
        qCWarning(lumoraLog, "weather: REQUEST FAIL");
        return std::nullopt;
    }
    // If "data" is missing the result is an empty object, not nullopt, so callers go on and read
    // empty values from it.
    return doc.object().value(QLatin1String("data")).toObject();
}

} // namespace

void WeatherTalkAPI::setPool(AssetsPool *pool)
{
    if (pool != m_pool) {
        m_pool = pool;
        emit poolChanged();
    }
}

void WeatherTalkAPI::componentComplete()
{
    // Once the talk has opened: the lines and icons are for her later visits to the window, and
    // their secure connections would otherwise be made while the first frames are drawn.
    Engine::instance()->frames().start(
        [](WeatherTalkAPI *self) -> Routine {
            // The object comes in as a parameter and not as a capture: parameters are copied into
            // the coroutine's frame, while the lambda itself is a temporary that is gone when this
            // wait ends.
            co_await wait(kStartDelaySeconds);
            self->GetAllWeatherTalk();
            self->GetAllWeatherIcon();
        }(this),
        this);
}

void WeatherTalkAPI::GetAllWeatherTalk()
{
    if (!RequestHelper::HasInstance())
        return;
    RequestHelper *http = RequestHelper::Instance();
    http->GET_Request(
        withUuid(AppConfig::API_WEATHER_TALK), [self = QPointer<WeatherTalkAPI>(this), http](bool isDone) {
            // The pool is looked up when the reply arrives and not when the request is sent, so a
            // pool set in between is the one that gets the lines. After a failed reply the
            // existing tables stay as they are.
            const std::optional<QJsonObject> data = answerData(isDone, http->text);
            if (!data || !self || !self->m_pool)
                return;
            const QJsonObject message = data->value(QLatin1String("message")).toObject();
            self->m_pool->WeatherTalkNow = WeatherLines::readTable(message.value(QLatin1String("now")));
            self->m_pool->WeatherTalkFuture = WeatherLines::readTable(message.value(QLatin1String("future")));
        });
}

void WeatherTalkAPI::GetAllWeatherIcon()
{
    if (!RequestHelper::HasInstance())
        return;
    RequestHelper *http = RequestHelper::Instance();
    http->GET_Request(
        withUuid(AppConfig::API_WEATHER_ICON), [self = QPointer<WeatherTalkAPI>(this), http](bool isDone) {
            const std::optional<QJsonObject> data = answerData(isDone, http->text);
            if (!data || !self || !self->m_pool)
                return;
            const QList<TWeatherIcon> icons = WeatherIconSet::usableIcons(data->value(QLatin1String("icon")));
            // The reset comes before the downloads start, because it drops the recorded pictures
            // and would otherwise remove those of this round.
            self->m_pool->WeatherIcons.reset(icons);
            for (const TWeatherIcon &icon : icons)
                Engine::instance()->frames().start(self->downloadIcon(icon), self);
        });
}

// Brings one icon into the pool, from the cache file if it is a usable picture, else by download.
// The icon is taken by value because the coroutine goes on using it after the caller's loop has
// moved on.
Routine WeatherTalkAPI::downloadIcon(TWeatherIcon icon)
{
    const QString path = WeatherIconCache::cachePath(Engine::instance()->dataFolder(), icon.file_name);
    if (QFileInfo::exists(path)) {
        // Waiting a frame moves the check of the file out of the frame in which the icons are
        // started.
        co_await nextFrame();
        // A file that exists but fails this check does not end the routine; it goes on to the
        // download, which writes to the same path.
        if (PictureFile::isCachedPicture(path)) {
            if (m_pool)
                m_pool->WeatherIcons.loaded(icon, QUrl::fromLocalFile(path));
            UpdateIcon();
            co_return;
        }
        qCWarning(lumoraLog, "weather: the cached icon %s is no picture; it is downloaded again",
                  qPrintable(path));
    }
    using Arrival = std::pair<bool, DownloadedPicture>;
    // Turns the callback into something the coroutine can wait for: the callback keeps its own
    // copy of arrival, and resolving it supplies the value awaited below.
    Async<Arrival> arrival;
    RequestHelper::Instance()->CallRequestDownloadPicture(
        icon.link_file, kIconBox, [arrival](bool isDone, const DownloadedPicture &picture) {
            arrival.resolve(Arrival{isDone, picture});
        });
    const Arrival arrived = co_await arrival;
    // A failed icon is not recorded in the set and does not reach UpdateIcon().
    if (!arrived.first || arrived.second.image.isNull()) {
        qCWarning(lumoraLog, "weather: the icon %s did not arrive", qPrintable(icon.link_file));
        co_return;
    }
    QString error;
    QUrl picture;
    // If the file cannot be written the icon is still recorded below, with an empty address, so a
    // full disk does not leave it out of the set.
    if (PictureFile::writePng(path, arrived.second, &error))
        picture = QUrl::fromLocalFile(path);
    else
        qCWarning(lumoraLog, "Error: %s", qPrintable(error));
    // The pool is tested again after the waits, as it may have been changed since the routine
    // began.
    if (m_pool)
        m_pool->WeatherIcons.loaded(icon, picture);
    UpdateIcon();
}

void WeatherTalkAPI::UpdateIcon()
{
    // Called after each recorded icon, so it returns early until the set reports itself complete.
    if (!m_pool || !m_pool->WeatherIcons.isComplete())
        return;
    emit iconsComplete();
}
