#pragma once

#include <QString>

// Where a weather icon is kept: "<data folder>/data/<name>", the name being the server's
// file_name without "weather/" and ".png". The name comes from the server, so it is reduced to
// a safe base name first: only its last path segment, only letters, digits, '-', '_' and '.',
// never "." or ".."; whatever the server sends, the file stays in the cache folder.
namespace WeatherIconCache {

// The safe cache name; empty when nothing usable is left.
QString cacheName(const QString &fileName);
// The cache file; empty when the name is not usable.
QString cachePath(const QString &dataFolder, const QString &fileName);

} // namespace WeatherIconCache
