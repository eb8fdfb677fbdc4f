/*
 * Answers from a version built into the program and from Qt's system and storage queries, made
 * anew on each call.
 */
#include "platform/devices/DesktopAppInfo.h"

#include <QStorageInfo>
#include <QSysInfo>

QString DesktopAppInfo::version() const
{
    return QStringLiteral(LUMORA_VERSION);
}

QString DesktopAppInfo::deviceName() const
{
    return QSysInfo::machineHostName();
}

QString DesktopAppInfo::systemName() const
{
    return QSysInfo::prettyProductName();
}

// Gives -1 when Qt finds no valid storage for the folder.
qint64 DesktopAppInfo::freeStorage() const
{
    // The cache lives in the data folder here.
    return QStorageInfo(m_dataFolder).bytesAvailable();
}
