/*
 * Brings the app up in layers and takes it down again in a fixed order. desktopDevices() makes the
 * platform services, the constructor moves them into the engine layer and builds the services and
 * the frame driver on top, and start() loads the window, connects it to those layers and opens the
 * first scene. The later steps lean on the earlier ones: the services register the scene names
 * that start() loads by, and the scenes need a container from the window.
 */
#include "app/AppLauncher.h"

#include "app/AppServices.h"
#include "app/QmlModules.h"
#include "platform/Clock.h"
#include "platform/devices/DesktopAnalytics.h"
#include "platform/devices/DesktopAppInfo.h"
#include "platform/devices/DesktopAudioOutput.h"
#include "platform/devices/DesktopBackupDrive.h"
#include "platform/devices/DesktopBrowser.h"
#include "platform/devices/DesktopLocalNotifications.h"
#include "platform/devices/DesktopMusicControl.h"
#include "platform/devices/DesktopPushService.h"
#include "platform/devices/DesktopReachability.h"
#include "platform/devices/FixedLocationService.h"
#include "platform/devices/KeychainSecretStore.h"
#include "platform/devices/PositioningLocationService.h"
#include "platform/devices/WindowScreenMetrics.h"
#include "platform/FrameDriver.h"
#include "platform/Lifecycle.h"
#include "platform/Scenes.h"
#include "screens/notices/InAppWeb.h"
#include "sound/AppMedia.h"

#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// The configured backup drive folder, or one inside the data folder.
QString backupFolder(const AppOptions &options, const AppInfo &info)
{
    if (!options.servers.BACKUP_DIR.isEmpty())
        return options.servers.BACKUP_DIR;
    return QDir(info.dataFolder()).filePath(QStringLiteral("backup-drive"));
}

// The desktop's own account stands for the drive's.
QString backupAccount()
{
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? QStringLiteral("desktop") : user;
}

// A desktop has no positioning source that gives a fix (its plugins start and stay silent), so
// it tells the weather of a configured point unless the configuration asks for the device's.
std::unique_ptr<LocationService> desktopLocation(const QString &setting)
{
    // Without a source this branch falls through with setting still "device", and the fixed point
    // below takes over.
    if (setting == QLatin1String("device")) {
        if (QGeoPositionInfoSource *source = QGeoPositionInfoSource::createDefaultSource(nullptr))
            return std::make_unique<PositioningLocationService>(source);
        qWarning("location: no positioning source on this device; using the point in Tokyo");
    }
    std::optional<LocationService::Fix> point = FixedLocationService::parse(setting);
    // "device" is left out because its own warning has already been given. An empty setting means
    // nothing was configured, so it falls back to Tokyo silently.
    if (!point && !setting.isEmpty() && setting != QLatin1String("device"))
        qWarning("config: LOCATION must be \"lat,lon\" or \"device\"; using the point in Tokyo");
    return std::make_unique<FixedLocationService>(point.value_or(FixedLocationService::kTokyo));
}

} // namespace

AppLauncher::AppLauncher(const AppOptions &options, std::unique_ptr<Clock> clock, DeviceServices devices)
    : m_options(options), m_qml(std::make_unique<QQmlApplicationEngine>())
{
    keepQmlModules();
    InAppWeb::prepare();
    m_qml->addImportPath(QStringLiteral("qrc:/"));
    // The clock and the devices move into the engine layer, so the arguments are empty after this
    // line. The QML engine goes in by reference and stays owned here.
    m_engine = std::make_unique<Engine>(std::move(clock), std::move(devices), *m_qml);
    // Building the services also registers the scenes, which has to happen before start() can load
    // one by name.
    m_services = std::make_unique<AppServices>(*m_engine, m_options.servers, m_options.debug);
    m_driver = std::make_unique<FrameDriver>(m_engine->frames());
}

AppLauncher::~AppLauncher()
{
    // The window's scenes go before the services they use, the services before the QML engine
    // that made their drawings.
    m_driver.reset();
    m_engine->scenes().unloadAll();
    m_services.reset();
    // Destroying the QML engine deletes the root window and its items, so the engine layer stays
    // until after it for whatever they still reach. The QPointer m_window turns null by itself.
    m_qml.reset();
    m_engine.reset();
}

bool AppLauncher::start(const QString &firstScene)
{
    m_qml->load(QUrl(QStringLiteral("qrc:/Lumora/Main.qml")));
    const QList<QObject *> roots = m_qml->rootObjects();
    // A QML file that fails to load leaves no root object, and a root that is not a window casts
    // to null. Both end in the false return below.
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!m_window) {
        qCritical("app: the main window could not be loaded");
        return false;
    }
    // A default QSize is -1 by -1 and not valid, so without the option the window keeps the size
    // its QML gives it.
    if (m_options.windowSize.isValid())
        m_window->resize(m_options.windowSize);
    // The cast fails when the caller handed in another kind of screen metrics, which then keeps
    // its own values instead of following this window.
    if (auto *metrics = qobject_cast<WindowScreenMetrics *>(&m_engine->screenMetrics()))
        metrics->setWindow(m_window);
    // Must come before the first scene loads: the splash looks up its window through this
    // container when it completes, to learn whether there is a frame to wait for.
    m_engine->scenes().setContainer(m_window->findChild<QQuickItem *>(QStringLiteral("sceneContainer")));
    m_engine->lifecycle().followApplicationState();

    // Offscreen windows draw only when something changes, so a timer keeps the frames coming.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        m_driver->driveByTimer();
    else
        m_driver->driveByWindow(m_window);
    // Last, since the scene's routines need the frame driver running, and loading it sets off the
    // start of the services.
    return m_engine->scenes().load(firstScene);
}

DeviceServices AppLauncher::desktopDevices(const AppOptions &options)
{
    DeviceServices devices;
    // The order matters from appInfo on: the push service, the analytics, the backup drive and the
    // notifications all take their folder from it.
    devices.reachability = std::make_unique<DesktopReachability>();
    devices.appInfo = std::make_unique<DesktopAppInfo>(options.dataDir);
    devices.browser = std::make_unique<DesktopBrowser>();
    devices.audioOutput = std::make_unique<DesktopAudioOutput>();
    devices.screenMetrics = std::make_unique<WindowScreenMetrics>(options.safeInset);
    devices.pushService = std::make_unique<DesktopPushService>(devices.appInfo->dataFolder(),
                                                               DesktopPushService::defaultChannelFolder());
    devices.analytics = std::make_unique<DesktopAnalytics>(
        QDir(devices.appInfo->dataFolder()).filePath(QStringLiteral("analytics")));
    devices.backupDrive =
        std::make_unique<DesktopBackupDrive>(backupFolder(options, *devices.appInfo), backupAccount());
    devices.secrets = std::make_unique<KeychainSecretStore>(options.servers.PACKAGE_ID);
    // Kept in a local of its concrete type, because the notifications below need a plain pointer
    // to it before it is handed over.
    auto sounds = std::make_unique<DesktopMusicControl>(
        QDir(AppMedia::defaultFolder()).filePath(QStringLiteral("clips")));
    devices.localNotifications = std::make_unique<DesktopLocalNotifications>(
        devices.appInfo->dataFolder(), QDBusConnection::sessionBus(), sounds.get());
    // Moving the unique_ptr changes the owner but not the object's address, so the pointer given
    // to the notifications stays good.
    devices.musicControl = std::move(sounds);
    devices.location = desktopLocation(options.servers.LOCATION);
    return devices;
}
