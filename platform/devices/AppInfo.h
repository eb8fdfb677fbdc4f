#pragma once

#include <QString>

// What the platform says about the app and the device.
class AppInfo
{
public:
    virtual ~AppInfo() = default;
    virtual QString version() const = 0;
    virtual QString deviceName() const = 0;
    // The persistent data folder of the app.
    virtual QString dataFolder() const = 0;
};
