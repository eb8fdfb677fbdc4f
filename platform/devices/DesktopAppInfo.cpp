#include "platform/devices/DesktopAppInfo.h"

#include <QSysInfo>

QString DesktopAppInfo::version() const
{
    return QStringLiteral(LUMORA_VERSION);
}

QString DesktopAppInfo::deviceName() const
{
    return QSysInfo::machineHostName();
}
