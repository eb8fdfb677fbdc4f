#pragma once

#include "assets/weather/TWeatherIcon.h"

#include <QJsonValue>
#include <QList>
#include <QUrl>

// The weather icons of a run: the records the server sent and, in the order they finished
// loading, each loaded icon with the address of its picture. The set is complete once every
// record has its picture; until then no icon is found.
class WeatherIconSet
{
public:
    // The icons of a server array that can be used: every member a text, a key, a cache name and
    // an https address without a user name or password. An icon without a key would match every
    // weather. The forecast needs a few dozen, so at most kMaxIcons are taken.
    static QList<TWeatherIcon> usableIcons(const QJsonValue &array);
    static constexpr int kMaxIcons = 64;

    // Starts again with these records and no pictures.
    void reset(const QList<TWeatherIcon> &icons);
    void loaded(const TWeatherIcon &icon, const QUrl &picture);

    bool isComplete() const { return m_loaded.size() == m_icons.size(); }
    const QList<TWeatherIcon> &icons() const { return m_icons; }

    // The picture of the first loaded icon whose key is part of name (so a quoted key finds it
    // too), else the last "cloudy" one; empty while the set is not complete or nothing fits.
    QUrl search(const QString &name) const;

private:
    struct Loaded
    {
        TWeatherIcon icon;
        QUrl picture;
    };
    QList<TWeatherIcon> m_icons;
    QList<Loaded> m_loaded;
};
