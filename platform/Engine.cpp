/*
 * Builds the engine layer in order of dependence and offers it through one global pointer. The
 * clock and devices come from the caller; the frame loop, lifecycle, preferences and scenes are
 * made on top of them.
 */
#include "platform/Engine.h"

#include "platform/Clock.h"
#include "platform/devices/AppInfo.h"
#include "platform/devices/AudioOutput.h"
#include "platform/devices/Browser.h"
#include "platform/devices/LocalNotifications.h"
#include "platform/devices/Reachability.h"
#include "platform/devices/ScreenMetrics.h"
#include "platform/FrameLoop.h"
#include "platform/Lifecycle.h"
#include "platform/Preferences.h"
#include "platform/QuickAccessibility.h"
#include "platform/Scenes.h"

#include <QDebug>
#include <QDir>

namespace {
Engine *s_instance = nullptr;
}

Engine::Engine(std::unique_ptr<Clock> clock, DeviceServices devices, QQmlEngine &qml, QObject *parent)
    : QObject(parent), m_clock(std::move(clock)), m_devices(std::move(devices)), m_qml(qml)
{
    if (s_instance)
        qFatal("engine: a second engine while one is alive");
    // Set before the parts below are built, so code run during their construction finds the
    // engine, but not yet the parts still to come.
    s_instance = this;
    // Before any window, so every item gets the interface that knows about disabled items.
    installQuickAccessibility();
    // The folder is created before the preferences are given a file path inside it.
    QDir().mkpath(dataFolder());
    m_frames = std::make_unique<FrameLoop>(*m_clock);
    m_devices.localNotifications->attach(*m_clock, *m_frames);
    m_lifecycle = std::make_unique<Lifecycle>();
    m_preferences = std::make_unique<Preferences>(QDir(dataFolder()).filePath(QStringLiteral("prefs.json")));
    m_scenes = std::make_unique<Scenes>(m_qml, *m_frames);
}

Engine::~Engine()
{
    // Scenes first: their objects may still reach the engine while they go.
    m_scenes.reset();
    // The remaining members are destroyed after this body, when instance() already returns null,
    // so their destructors must not rely on it.
    s_instance = nullptr;
}

Engine *Engine::instance()
{
    return s_instance;
}

QString Engine::dataFolder() const
{
    return m_devices.appInfo->dataFolder();
}
