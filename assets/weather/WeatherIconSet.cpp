/*
 * Filters the server's weather icons and finds the picture for a forecast. Records that pass
 * usableIcons() can go to reset(), and loaded() then adds one picture at a time. search() answers
 * only when there are as many pictures as records, so each record must be reported exactly once
 * after a reset.
 */
#include "assets/weather/WeatherIconSet.h"

#include "assets/weather/WeatherIconCache.h"
#include "platform/json/JsonMapper.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>

namespace {
// Icons come over TLS only, and an address never carries a name or password to send along.
bool isWebAddress(const QString &address)
{
    // Strict mode rejects a malformed address where the default mode would try to repair it.
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() &&
           url.userInfo().isEmpty();
}
} // namespace

QList<TWeatherIcon> WeatherIconSet::usableIcons(const QJsonValue &array)
{
    QList<TWeatherIcon> icons;
    // A value that is not an array gives no entries, so the result is empty without a warning.
    const QJsonArray entries = array.toArray();
    qsizetype unusable = 0;
    for (const QJsonValue &value : entries) {
        TWeatherIcon icon;
        if (value.isObject() && JsonMapper::fromJson(value.toObject(), icon) && !icon.data.isEmpty() &&
            !WeatherIconCache::cacheName(icon.file_name).isEmpty() && isWebAddress(icon.link_file))
            icons.append(icon);
        else
            ++unusable;
    }
    // One line each, however long the answer.
    if (unusable > 0)
        qWarning("weather: %lld icons without a key, file name or https address are left out",
                 qlonglong(unusable));
    // Counted after the filter, so unusable entries take no places: 70 usable and 10 unusable
    // icons leave 64 and log both warnings.
    if (icons.size() > kMaxIcons) {
        qWarning("weather: the answer has %lld icons; only the first %d are taken", qlonglong(icons.size()),
                 kMaxIcons);
        icons.resize(kMaxIcons);
    }
    return icons;
}

void WeatherIconSet::reset(const QList<TWeatherIcon> &icons)
{
    m_icons = icons;
    m_loaded.clear();
}

void WeatherIconSet::loaded(const TWeatherIcon &icon, const QUrl &picture)
{
    m_loaded.append(Loaded{icon, picture});
}

QUrl WeatherIconSet::search(const QString &name) const
{
    if (!isComplete())
        return {};
    QUrl cloudy;
    // Load order decides between several matching keys. With "rain" and "cloudy" loaded, "snow"
    // matches neither and gets the cloudy picture.
    for (const Loaded &entry : m_loaded) {
        if (entry.icon.data == QLatin1String("cloudy"))
            cloudy = entry.picture;
        if (name.contains(entry.icon.data))
            return entry.picture;
    }
    return cloudy;
}
