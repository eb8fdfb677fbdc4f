/*
 * Holds the announced icons and the pictures that arrived for them, and finds a picture by weather
 * name once the set is complete.
 */
#include "WeatherIconSet.h"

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
    for (const Loaded &entry : m_loaded) {
        if (entry.icon.data == QLatin1String("cloudy"))
            cloudy = entry.picture;
        // The entry's key need only occur within the name, and entries are tried in order of
        // arrival: "partly-cloudy-day" matches "cloudy".
        if (name.contains(entry.icon.data))
            return entry.picture;
    }
    return cloudy;
}
