#pragma once

#include "app/AppOptions.h"
#include "platform/Engine.h"

#include <memory>
#include <QPointer>
#include <QQuickWindow>

class AppServices;
class Clock;
class FrameDriver;
class QQmlApplicationEngine;

// Builds one run of the app: the QML engine, the engine layer, the services and the window,
// then opens the splash. main() uses it with the device's clock and services, UI tests with
// their own.
class AppLauncher final
{
public:
    AppLauncher(const AppOptions &options, std::unique_ptr<Clock> clock, DeviceServices devices);
    ~AppLauncher();

    // Loads the window and the first scene; false when the window could not be made.
    bool start(const QString &firstScene = QStringLiteral("Splash"));

    Engine &engine() const { return *m_engine; }
    QQuickWindow *window() const { return m_window; }

    // The desktop's device services, with the data folder of the options.
    static DeviceServices desktopDevices(const AppOptions &options);

private:
    AppOptions m_options;
    std::unique_ptr<QQmlApplicationEngine> m_qml;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<AppServices> m_services;
    std::unique_ptr<FrameDriver> m_driver;
    QPointer<QQuickWindow> m_window;
};
