/*
 * Moves a file aside under a UTC-stamped name; QFile::rename() never overwrites, hence the remove
 * first.
 */
#include "platform/SetAside.h"

#include <QFile>

QString setAsideBroken(const QString &path, const QDateTime &when)
{
    const QString aside =
        path + QStringLiteral(".broken-") + when.toUTC().toString(QStringLiteral("yyyyMMddHHmmss"));
    QFile::remove(aside);
    return QFile::rename(path, aside) ? aside : QString();
}
