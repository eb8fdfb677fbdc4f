/*
 * Keeps only the data folder's path, fixed at construction; the other answers come from the build
 * or from Qt when asked.
 */
#pragma once

#include "platform/devices/AppInfo.h"

class DesktopAppInfo final : public AppInfo
{
public:
    explicit DesktopAppInfo(QString dataFolder) : m_dataFolder(std::move(dataFolder)) {}
    QString version() const override;
    QString deviceName() const override;
    QString systemName() const override;
    qint64 freeStorage() const override;
    QString dataFolder() const override { return m_dataFolder; }

private:
    QString m_dataFolder;
};
