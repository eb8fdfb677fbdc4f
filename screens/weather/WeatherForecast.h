#pragma once

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

// The forecast request and what the app reads of its answer.
namespace WeatherForecast {

// An answer bigger than this is not a forecast; it is kept in the preferences, so it stays small.
inline constexpr qsizetype kMaxAnswerChars = 256 * 1024;

// A coordinate as the request carries it: the shortest text that reads back as the same float.
QString coordinateText(float degrees);
// The forecast's address at the endpoint for the position, now (UTC seconds, 32 bits) and the
// user's uuid, with the query keys in the order latitude, longitude, time, uuid.
QString requestUrl(const QString &endpoint, const QString &latitude, const QString &longitude,
                   const QDateTime &utcNow, const QString &uuid);

// The answer's object when it is a forecast the app can keep: a JSON object of bounded size
// whose "error" is false. Anything else is a failed request.
std::optional<QJsonObject> usableAnswer(const QString &body);

// data.dark_sky.currently.icon; empty when it is missing or not a text.
QString currentIcon(const QJsonObject &answer);
// data.dark_sky.hourly.<band>.icon; empty when it is missing or not a text.
QString bandIcon(const QJsonObject &answer, const QString &band);

// The freshness rule: a forecast requested at `requested` serves until the whole hour after
// `requested` plus one hour; with nothing cached it is stale at once.
bool isStale(const QDateTime &requested, const QDateTime &now, const QString &cached);
// The moment up to which a forecast requested at `requested` serves (invalid for an invalid one).
QDateTime freshUntil(const QDateTime &requested);

// The four looks of the weather an icon key stands for.
enum class WeatherClass
{
    Sunny,
    Snowy,
    Rainy,
    Cloudy
};
WeatherClass weatherClass(const QString &icon);
// "sunny", "snowy", "rainy" or "cloudy".
QString className(WeatherClass look);

// data.dark_sky of the answer.
QJsonObject darkSky(const QJsonObject &answer);
// A value as the screen shows it: a number as JSON writes it (12, 21.5), a text as it is; empty
// for anything else.
QString shownText(const QJsonValue &value);

} // namespace WeatherForecast
