/*
 * Reduces a server file name to one plain path segment and places it under the data folder.
 * cachePath() relies on cacheName() and passes its empty result on, so callers must check for an
 * empty path.
 */
#include "assets/weather/WeatherIconCache.h"

#include <QDir>

namespace WeatherIconCache {

namespace {
constexpr qsizetype kMaxName = 96;

// Spelled out as ASCII ranges because QChar::isLetter() would also accept letters of other
// scripts.
bool isSafe(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') ||
           c == QLatin1Char('_') || c == QLatin1Char('.');
}
} // namespace

// "weather/partly cloudy.png" gives "partly_cloudy" and "../../x.png" gives "x"; "weather/x/" ends
// in an empty segment and gives nothing.
QString cacheName(const QString &fileName)
{
    QString name = fileName;
    name.remove(QStringLiteral("weather/"));
    name.remove(QStringLiteral(".png"));
    // Only the last segment, whichever separator the server used.
    name = name.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    for (QChar &c : name) {
        if (!isSafe(c))
            c = QLatin1Char('_');
    }
    name.truncate(kMaxName);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return name;
}

QString cachePath(const QString &dataFolder, const QString &fileName)
{
    const QString name = cacheName(fileName);
    return name.isEmpty() ? QString() : QDir(dataFolder).filePath(QStringLiteral("data/") + name);
}

} // namespace WeatherIconCache
