#pragma once

#include "devices/AppInfo.h"
#include "devices/AudioOutput.h"
#include "devices/Browser.h"
#include "devices/LocalNotifications.h"
#include "devices/LocationService.h"
#include "devices/MusicControl.h"
#include "devices/PushService.h"
#include "devices/Reachability.h"
#include "devices/ScreenMetrics.h"

#include <memory>

// The device services the engine layer is built from; the app passes desktop ones, tests fakes.
struct DeviceServices
{
    std::unique_ptr<Reachability> reachability;
    std::unique_ptr<AppInfo> appInfo;
    std::unique_ptr<Browser> browser;
    std::unique_ptr<AudioOutput> audioOutput;
    std::unique_ptr<ScreenMetrics> screenMetrics;
    std::unique_ptr<PushService> pushService;
    // Before the notifications, which play their sounds through it, so that it outlives them.
    std::unique_ptr<MusicControl> musicControl;
    std::unique_ptr<LocalNotifications> localNotifications;
    std::unique_ptr<LocationService> location;
};
