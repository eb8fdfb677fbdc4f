#pragma once

#include <QString>
#include <QtGlobal>

// What the platform says about the app and the device.
class AppInfo
{
public:
    virtual ~AppInfo() = default;
    virtual QString version() const = 0;
    virtual QString deviceName() const = 0;
    // The operating system's name and version.
    virtual QString systemName() const = 0;
    // Free bytes of the storage that holds the app's cache.
    virtual qint64 freeStorage() const = 0;
    // The persistent data folder of the app.
    virtual QString dataFolder() const = 0;
};
