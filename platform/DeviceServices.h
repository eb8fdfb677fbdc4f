#pragma once

#include "platform/devices/Analytics.h"
#include "platform/devices/AppInfo.h"
#include "platform/devices/AudioOutput.h"
#include "platform/devices/BackupDrive.h"
#include "platform/devices/Browser.h"
#include "platform/devices/LocalNotifications.h"
#include "platform/devices/LocationService.h"
#include "platform/devices/MusicControl.h"
#include "platform/devices/PushService.h"
#include "platform/devices/Reachability.h"
#include "platform/devices/ScreenMetrics.h"
#include "platform/devices/SecretStore.h"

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
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<BackupDrive> backupDrive;
    std::unique_ptr<SecretStore> secrets;
    // Before the notifications, which play their sounds through it, so that it outlives them.
    std::unique_ptr<MusicControl> musicControl;
    std::unique_ptr<LocalNotifications> localNotifications;
    std::unique_ptr<LocationService> location;
};
