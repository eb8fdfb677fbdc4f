#pragma once

#include <memory>
#include <QObject>

#include "platform/DeviceServices.h"

class Clock;
class FrameLoop;
class Lifecycle;
class Preferences;
class QQmlEngine;
class Scenes;

// The engine layer of one run: clock, frame loop, scenes, lifecycle, preferences and device
// services. The composition root makes one; tests make a fresh one for every test. While it
// lives it is the shared instance that the rest of the app reaches.
class Engine final : public QObject
{
    Q_OBJECT
public:
    Engine(std::unique_ptr<Clock> clock, DeviceServices devices, QQmlEngine &qml, QObject *parent = nullptr);
    ~Engine() override;

    static Engine *instance();

    Clock &clock() const { return *m_clock; }
    FrameLoop &frames() const { return *m_frames; }
    Scenes &scenes() const { return *m_scenes; }
    Lifecycle &lifecycle() const { return *m_lifecycle; }
    Preferences &preferences() const { return *m_preferences; }
    Reachability &reachability() const { return *m_devices.reachability; }
    AppInfo &appInfo() const { return *m_devices.appInfo; }
    Browser &browser() const { return *m_devices.browser; }
    AudioOutput &audioOutput() const { return *m_devices.audioOutput; }
    ScreenMetrics &screenMetrics() const { return *m_devices.screenMetrics; }
    PushService &pushService() const { return *m_devices.pushService; }
    Analytics &analytics() const { return *m_devices.analytics; }
    BackupDrive &backupDrive() const { return *m_devices.backupDrive; }
    SecretStore &secrets() const { return *m_devices.secrets; }
    MusicControl &musicControl() const { return *m_devices.musicControl; }
    LocalNotifications &localNotifications() const { return *m_devices.localNotifications; }
    LocationService &location() const { return *m_devices.location; }
    QQmlEngine &qml() const { return m_qml; }

    // The app's persistent data folder (holds prefs.json, mydata.db, data/).
    QString dataFolder() const;

private:
    std::unique_ptr<Clock> m_clock;
    DeviceServices m_devices;
    QQmlEngine &m_qml;
    std::unique_ptr<FrameLoop> m_frames;
    std::unique_ptr<Lifecycle> m_lifecycle;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<Scenes> m_scenes;
};
