#pragma once

#include "platform/config/ServerConfig.h"
#include "platform/Engine.h"
#include "platform/ManualAnimationDriver.h"
#include "platform/ManualClock.h"
#include "tests/support/FakeDevices.h"
#include "tests/support/LocalServer.h"

#include <functional>
#include <memory>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "app/AppServices.h"

// Makes every QML warning from now to the end of the running test function fail that test: a
// binding that breaks or a picture that does not load is a fault a user sees.
void failOnQmlWarnings();

// Moves the clock a frame at a time until done holds or maxSeconds have passed; whether it
// holds. For what the app's own timing brings about (animations, routines), not the network.
bool advanceUntil(ManualClock &clock, const std::function<bool()> &done, double maxSeconds = 5.0);

// A fresh engine layer for one test: a manual clock that runs the frames and the QML animations
// as it moves, fake devices, an empty data folder, and an offscreen window whose content item
// holds the scenes.
class TestEngine
{
public:
    struct Options
    {
        bool withServices = true; // also build the app's long-lived services
        bool debug = false;       // the services' debug switch (AppConfig::isDebug)
        QDateTime start = QDateTime(QDate(2026, 4, 1), QTime(9, 0));
        // Where the services find the operator's servers. DOMAIN and NODEJS_SERVER left at the
        // app's defaults point at a closed port of this engine's own instead.
        ServerConfig servers{};
        // The local notifications in place of the recording fake, made on the data folder.
        std::function<std::unique_ptr<LocalNotifications>(const QString &dataFolder)> notifications{};
    };
    TestEngine();
    explicit TestEngine(Options options);
    // The engine layer alone, its clock starting at the moment.
    static Options bareAt(const QDateTime &start)
    {
        Options options;
        options.withServices = false;
        options.start = start;
        return options;
    }
    ~TestEngine();

    Engine &engine() { return *m_engine; }
    ManualClock &clock() { return *m_clock; }
    FakeDevices &devices() { return m_devices; }
    QQmlEngine &qml() { return *m_qml; }
    QQuickWindow &window() { return *m_window; }
    QString dataFolder() const { return m_dir.path(); }
    // The app's long-lived services, made and not started; tests start what they need.
    AppServices &services() { return *m_services; }
    bool hasServices() const { return m_services != nullptr; }

    // Creates the QML of an object that imports Lumora and QtQuick; null (and the errors in the
    // log) when it does not build.
    std::unique_ptr<QObject> create(const QByteArray &qml);

    // Moves the clock forward and runs the frames in between.
    void advance(double seconds) { m_clock->advance(seconds); }
    // advanceUntil on this engine's clock.
    bool advanceUntil(const std::function<bool()> &done, double maxSeconds = 5.0)
    {
        return ::advanceUntil(*m_clock, done, maxSeconds);
    }

private:
    QTemporaryDir m_dir;
    ClosedPort m_closedPort;
    FakeDevices m_devices;
    ManualAnimationDriver m_animations;
    std::unique_ptr<QQmlEngine> m_qml;
    ManualClock *m_clock = nullptr;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<AppServices> m_services;
};
