/*
 * Builds the forecast request and reads its answer through stateless functions. usableAnswer()
 * turns the raw text into a JSON object or refuses it; darkSky() then opens the part that the icon
 * readers start from. An icon key goes through weatherClass() and className() to become the name
 * of a look. The freshness functions work on times alone and never touch the answer.
 */
#include "screens/weather/WeatherForecast.h"

#include <charconv>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace WeatherForecast {

namespace {
QString queryValue(const QString &value)
{
    // Percent-encoding leaves only ASCII, so the Latin-1 step loses nothing. An "&" inside a value
    // becomes %26 and cannot start another query key.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QJsonObject darkSky(const QJsonObject &answer)
{
    // A missing or wrongly typed step yields an empty object, so callers can chain lookups without
    // checking each level.
    return answer.value(QLatin1String("data")).toObject().value(QLatin1String("dark_sky")).toObject();
}

QString coordinateText(float degrees)
{
    // Qt's shortest form is that of a double; a float's own shortest form is what reads back.
    char text[32];
    // to_chars writes no terminating zero, so the length has to come from end.ptr. The float 0.1f
    // gives "0.1", where its value widened to a double would need many more digits.
    const std::to_chars_result end = std::to_chars(text, text + sizeof text, degrees);
    return QString::fromLatin1(text, end.ptr - text);
}

QString requestUrl(const QString &endpoint, const QString &latitude, const QString &longitude,
                   const QDateTime &utcNow, const QString &uuid)
{
    const qint32 seconds = static_cast<qint32>(utcNow.toSecsSinceEpoch());
    return endpoint + QStringLiteral("?latitude=") + queryValue(latitude) + QStringLiteral("&longitude=") +
           queryValue(longitude) + QStringLiteral("&time=") + QString::number(seconds) +
           QStringLiteral("&uuid=") + queryValue(uuid);
}

std::optional<QJsonObject> usableAnswer(const QString &body)
{
    // The size is tested before parsing, so an oversized body costs no parse.
    if (body.size() > kMaxAnswerChars) {
        qWarning("weather: a forecast of %lld characters is refused", qlonglong(body.size()));
        return std::nullopt;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8());
    // Text that is not JSON gives an empty object here, so "error" is undefined and fails isBool()
    // below. A missing "error", or one written as 0, is refused in the same way.
    const QJsonValue error = doc.object().value(QLatin1String("error"));
    if (!doc.isObject() || !error.isBool() || error.toBool()) {
        qWarning("weather: REQUEST FAIL");
        return std::nullopt;
    }
    return doc.object();
}

QString currentIcon(const QJsonObject &answer)
{
    return darkSky(answer)
        .value(QLatin1String("currently"))
        .toObject()
        .value(QLatin1String("icon"))
        .toString();
}

QString bandIcon(const QJsonObject &answer, const QString &band)
{
    return darkSky(answer)
        .value(QLatin1String("hourly"))
        .toObject()
        .value(band)
        .toObject()
        .value(QLatin1String("icon"))
        .toString();
}

bool isStale(const QDateTime &requested, const QDateTime &now, const QString &cached)
{
    if (cached.isEmpty() || !requested.isValid())
        return true;
    // The limit itself still counts as fresh; only a later moment is stale.
    return now > freshUntil(requested);
}

QDateTime freshUntil(const QDateTime &requested)
{
    if (!requested.isValid())
        return {};
    const QDateTime later = requested.addSecs(3600);
    // The minutes are cut after the hour is added: a request at 10:25 gives 11:25 and serves until
    // 11:00, one at 10:59 also until 11:00. A forecast therefore lasts between about a minute and
    // a full hour.
    return QDateTime(later.date(), QTime(later.time().hour(), 0));
}

WeatherClass weatherClass(const QString &icon)
{
    if (icon == QLatin1String("clear-day") || icon == QLatin1String("clear-night"))
        return WeatherClass::Sunny;
    if (icon == QLatin1String("snow") || icon == QLatin1String("sleet") || icon == QLatin1String("hail"))
        return WeatherClass::Snowy;
    if (icon == QLatin1String("rain") || icon == QLatin1String("fog") ||
        icon == QLatin1String("thunderstorm"))
        return WeatherClass::Rainy;
    // Any other key, the empty one included, lands here, so there is a look for every answer.
    return WeatherClass::Cloudy;
}

QString className(WeatherClass look)
{
    switch (look) {
    case WeatherClass::Sunny:
        return QStringLiteral("sunny");
    case WeatherClass::Snowy:
        return QStringLiteral("snowy");
    case WeatherClass::Rainy:
        return QStringLiteral("rainy");
    case WeatherClass::Cloudy:
        break;
    }
    return QStringLiteral("cloudy");
}

QString shownText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (!value.isDouble())
        return QString();
    // JSON's own writing of the number: 12 stays 12, 21.5 stays 21.5.
    const QByteArray written = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // The value was wrapped in an array to be written: "[21.5]" without its first and last
    // characters is 21.5.
    return QString::fromLatin1(written.mid(1, written.size() - 2));
}

} // namespace WeatherForecast
