#include "screens/weather/WeatherForecast.h"

#include <charconv>
#include <QDebug>
#include <QJsonDocument>
#include <QUrl>

namespace WeatherForecast {

namespace {
QString queryValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QJsonObject darkSky(const QJsonObject &answer)
{
    return answer.value(QLatin1String("data")).toObject().value(QLatin1String("dark_sky")).toObject();
}
} // namespace

QString coordinateText(float degrees)
{
    // Qt's shortest form is that of a double; a float's own shortest form is what reads back.
    char text[32];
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
    if (body.size() > kMaxAnswerChars) {
        qWarning("weather: a forecast of %lld characters is refused", qlonglong(body.size()));
        return std::nullopt;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8());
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
    const QDateTime later = requested.addSecs(3600);
    const QDateTime next(later.date(), QTime(later.time().hour(), 0));
    return now > next;
}

} // namespace WeatherForecast
