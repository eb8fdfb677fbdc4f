#pragma once

#include <QDateTime>
#include <QString>

// A file that cannot be read is kept for inspection beside where it was, named for the moment it
// was set aside ("prefs.json.broken-20270102184800"); an earlier one of that name gives way.
// The new name, or an empty string when the file could not be moved.
QString setAsideBroken(const QString &path, const QDateTime &when);
