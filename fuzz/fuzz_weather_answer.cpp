// One weather answer as a broken or hostile server may send it, read as the app reads the
// forecast (whether it may be kept, the icons of now and of every band), the weather lines
// (data.message.now and .future) and the icons (data.icon): every line read maps back to
// itself, every usable icon has a key and a cache name that is one plain file name.
#include "assets/weather/WeatherIconCache.h"
#include "assets/weather/WeatherIconSet.h"
#include "assets/weather/WeatherLines.h"
#include "fuzz/FuzzSupport.h"
#include "screens/weather/WeatherForecast.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

void checkCacheName(const QString &fileName)
{
    const QString name = WeatherIconCache::cacheName(fileName);
    FUZZ_CHECK(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')));
    FUZZ_CHECK(name != QLatin1String(".") && name != QLatin1String(".."));
    FUZZ_CHECK(name.size() <= 96);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = Fuzz::text(data, size);
    if (const std::optional<QJsonObject> answer = WeatherForecast::usableAnswer(text)) {
        (void)WeatherForecast::currentIcon(*answer);
        for (int hour = 0; hour < 24; ++hour)
            (void)WeatherForecast::bandIcon(*answer, WeatherLines::futureBand(hour).forecast);
        // What the weather screen shows of it: the look of now and every day's numbers.
        const WeatherForecast::WeatherClass look =
            WeatherForecast::weatherClass(WeatherForecast::currentIcon(*answer));
        FUZZ_CHECK(!WeatherForecast::className(look).isEmpty());
        const QJsonObject sky = WeatherForecast::darkSky(*answer);
        for (const QJsonValue &day : sky.value(QLatin1String("daily")).toArray()) {
            for (const char *field : {"icon", "temperatureMax", "temperatureMin", "precipProbability"}) {
                const QJsonValue value = day.toObject().value(QLatin1String(field));
                FUZZ_CHECK(!value.isDouble() || !WeatherForecast::shownText(value).isEmpty());
            }
        }
    }
    const QJsonObject body =
        QJsonDocument::fromJson(text.toUtf8()).object().value(QLatin1String("data")).toObject();
    const QJsonObject message = body.value(QLatin1String("message")).toObject();
    for (const char *table : {"now", "future"}) {
        for (const TWeatherMessage &line : WeatherLines::readTable(message.value(QLatin1String(table)))) {
            FUZZ_CHECK(Fuzz::mapsBack(line));
            (void)WeatherLines::matching({line}, line.icon, line.month.toInt(), line.time);
        }
    }
    WeatherIconSet icons;
    icons.reset(WeatherIconSet::usableIcons(body.value(QLatin1String("icon"))));
    for (const TWeatherIcon &icon : icons.icons()) {
        FUZZ_CHECK(!icon.data.isEmpty());
        FUZZ_CHECK(!WeatherIconCache::cacheName(icon.file_name).isEmpty());
        icons.loaded(icon, QUrl(icon.link_file));
    }
    (void)icons.search(text.left(64));
    checkCacheName(text.left(512));
    return 0;
}
