/*
 * Starts the whole app inside a test against a local server and gives tests the means to drive it.
 * The constructor prepares the data folder, hands the launcher a manual clock and mostly fake
 * devices, and shows the window. After that, app time moves only through that clock: pumpUntil
 * waits in real time for the server, while advance and advanceUntil play what the app times
 * itself. The lookups walk the window's items, and taps go in as window mouse clicks, each
 * followed by a short advance so that the app reacts.
 */
#include "tests/app/StartedApp.h"

#include "assets/catalogue/Chara.h"
#include "net/chat/SocketIOManager.h"
#include "net/socketio/SocketIOClient.h"
#include "platform/devices/WindowScreenMetrics.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "store/PrefKeys.h"
#include "talk/LumoTalkController.h"
#include "tests/net/NetTestSupport.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/LocalServer.h"
#include "tests/support/TestEngine.h"
#include "ui/ErrorPopUpManager.h"

#include <QDir>
#include <QFile>

// m_folder is declared before m_devices, so the fakes already get the final folder.
StartedApp::StartedApp(const LocalServer &server, QSize windowSize, User user, const QString &dataFolder)
    : m_folder(dataFolder.isEmpty() ? m_dir.path() : dataFolder), m_devices(m_folder)
{
    failOnQmlWarnings();
    // As on a device with a screen reader running: the controls name themselves as they are made.
    activateAccessibility();
    const QString prefsFile = QDir(m_folder).filePath(QStringLiteral("prefs.json"));
    // What a returning user's data folder holds: the stage past the first start and a name.
    if (user != User::New && !QFile::exists(prefsFile)) {
        Preferences prefs(prefsFile);
        prefs.setInt(PrefKeys::IsFirstTime, 1);
        prefs.setString(PrefKeys::IsTutoFinish, QStringLiteral("4"));
        prefs.setString(PrefKeys::UserName, QStringLiteral("みき"));
        if (user == User::Returning)
            prefs.setInt(PrefKeys::UpdateP3, 1);
        prefs.save();
    }
    AppOptions options;
    options.dataDir = m_folder;
    options.windowSize = windowSize;
    options.servers.DOMAIN = QStringLiteral("127.0.0.1:%1").arg(server.apiPort());
    options.servers.NODEJS_SERVER = server.chatUrl().toString();

    DeviceServices devices = m_devices.take();
    devices.screenMetrics = std::make_unique<WindowScreenMetrics>();
    // The fake metrics have just been replaced in the set the launcher gets, so m_devices must not
    // go on pointing to them.
    m_devices.screenMetrics = nullptr;
    auto clock = std::make_unique<ManualClock>(QDateTime(QDate(2026, 4, 1), QTime(9, 0)));
    // Taken before the move: the launcher owns the clock from here on, and m_clock is valid only
    // as long as m_launcher.
    m_clock = clock.get();
    m_launcher = std::make_unique<AppLauncher>(options, std::move(clock), std::move(devices));
    m_clock->attach(&m_launcher->engine().frames());
    m_clock->attach(&m_animations);
    // Connected before start(), or the first scene, the splash, would be missing from m_scenes.
    QObject::connect(&m_launcher->engine().scenes(), &Scenes::sceneLoaded,
                     [this](const QString &name) { m_scenes.append(name); });
    // A constructor has no result to return, so callers check window() before they go on.
    if (!m_launcher->start())
        return;
    window()->show();
}

StartedApp::~StartedApp() = default;

bool StartedApp::reachTalk()
{
    if (!window())
        return false;
    // The splash plays on the app's clock; the title then sends a returning user on.
    advance(3.5);
    if (!pumpUntil([this] { return talk() != nullptr; }))
        return false;
    LumoTalkController *controller = talk();
    // The catalogue, its stamps and the link come from the server; the opening fade then runs
    // its course on the app's clock.
    const auto served = [controller] {
        // HasInstance comes first so that Instance() is not asked for before the catalogue exists.
        return Chara::HasInstance() && Chara::Instance()->isSetData() &&
               controller->stampFrame()->rowCount() == Chara::Instance()->Items.stamp.size() &&
               SocketIOManager::Instance()->socket->connected();
    };
    // First real time for the server, then app time for the fade. served is asked again in the
    // second wait, so a link lost meanwhile does not count as arrived.
    return pumpUntil(served) && advanceUntil([&served] {
               return served() && !ErrorPopUpManager::Instance()->loading()->isActive();
           });
}

bool StartedApp::pumpUntil(const std::function<bool()> &done, int timeoutMs)
{
    // The :: is needed: the member of the same name hides the free function.
    return ::pumpUntil(*m_clock, done, timeoutMs);
}

bool StartedApp::advanceUntil(const std::function<bool()> &done, double maxSeconds)
{
    return ::advanceUntil(*m_clock, done, maxSeconds);
}

void StartedApp::advance(double seconds)
{
    // Whole steps of 0.05 s, rounded up: 0.12 moves the clock three times, 0.15 s in all. Events
    // run after each step, so work queued by one is handled before the next.
    for (double moved = 0; moved < seconds; moved += 0.05) {
        m_clock->advance(0.05);
        QCoreApplication::processEvents();
    }
}

LumoTalkController *StartedApp::talk() const
{
    QObject *root = m_launcher->engine().scenes().sceneRoot(QStringLiteral("MainTalk"));
    return root ? root->findChild<LumoTalkController *>() : nullptr;
}

QQuickItem *StartedApp::item(const char *objectName) const
{
    QObject *root = m_launcher->engine().scenes().sceneRoot(QStringLiteral("MainTalk"));
    return root ? root->findChild<QQuickItem *>(QLatin1String(objectName)) : nullptr;
}

QQuickItem *StartedApp::find(const QString &objectName) const
{
    // Walks the visual tree, so items are found whoever owns them, hidden ones too. The last child
    // is looked at first, which decides between items of the same name.
    QList<QQuickItem *> pending{window()->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeLast();
        if (item->objectName() == objectName)
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

QQuickItem *StartedApp::drawing(const QString &text, QQuickItem *under) const
{
    QList<QQuickItem *> pending{under ? under : window()->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeLast();
        // Skips the whole subtree: opacity() is the item's own value, so children of a see-through
        // parent would still report 1.
        if (!item->isVisible() || item->opacity() == 0)
            continue;
        if (item->property("text").toString() == text)
            return item;
        pending.append(item->childItems());
    }
    return nullptr;
}

bool StartedApp::tap(QQuickItem *item)
{
    if (!item || !item->isVisible())
        return false;
    // In window units, not the device pixels of pixelRect. The click goes to whatever lies on top
    // at that point, so true means it was sent, not that this item took it.
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(window(), Qt::LeftButton, {}, centre);
    advance(0.05);
    return true;
}

std::unique_ptr<StartedApp> StartedApp::onTheTalk(const LocalServer &server, QSize windowSize,
                                                  const QString &dataFolder)
{
    auto app = std::make_unique<StartedApp>(server, windowSize, User::Returning, dataFolder);
    // Set again because the constructor leaves a kept folder's preferences alone; it has to happen
    // before reachTalk loads the talk.
    if (app->window())
        app->launcher().engine().preferences().setInt(PrefKeys::UpdateP3, 1);
    if (!app->reachTalk())
        return nullptr;
    return app;
}

bool StartedApp::tapMenuEntry(const QString &label)
{
    if (!tap(item("MenuOpenButton")))
        return false;
    // Gives the opening menu time before its entries are looked up and tapped.
    advance(0.4);
    QList<QQuickItem *> pending{item("MenuAriePanel")};
    while (!pending.isEmpty()) {
        QQuickItem *entry = pending.takeLast();
        // The panel itself may not be found, which leaves a null as the only entry and ends in
        // false.
        if (!entry)
            continue;
        if (entry->objectName() == QLatin1String("menuEntry") &&
            entry->property("modelData").toMap().value(QStringLiteral("label")).toString() == label)
            return tap(entry);
        pending.append(entry->childItems());
    }
    return false;
}

QList<QQuickItem *> StartedApp::images(QQuickItem *under) const
{
    // The drawn tree: scenes, delegates and loaded items hang there whoever owns them.
    QList<QQuickItem *> found;
    QList<QQuickItem *> pending{under ? under : window()->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeLast();
        // Asked by class name, since the class is private to Qt Quick; types derived from it match
        // too.
        if (item->inherits("QQuickImageBase"))
            found.append(item);
        pending.append(item->childItems());
    }
    return found;
}

int StartedApp::imagesLoading() const
{
    int loading = 0;
    for (const QQuickItem *image : images())
        loading += image->property("status").toInt() == 2; // Image.Loading
    return loading;
}

QRect StartedApp::pixelRect(const QQuickItem *item) const
{
    const QRectF box = item->mapRectToScene(item->boundingRect());
    const qreal ratio = window()->devicePixelRatio();
    // Rounds outwards so that partly covered pixels count: at ratio 1, a box from 10.5 to 30.5
    // becomes 10 to 31, 21 pixels wide.
    return QRectF(box.topLeft() * ratio, box.size() * ratio).toAlignedRect();
}

void StartedApp::saveArtifact(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("LUMORA_ARTIFACTS");
    // Without LUMORA_ARTIFACTS set, nothing is written.
    if (!folder.isEmpty() && QDir().mkpath(folder))
        image.save(folder + QLatin1Char('/') + name);
}
