/*
 * Gives each app-wide popup a controller of its own, whose state the QML drawings follow. Nothing
 * is drawn until start has joined the layer over the scenes and made the drawings; from then on
 * the network popup also follows the connection by itself. Popups opened through openWithAlert
 * sound once per showing, since a popup stays active until its close animation has ended in
 * HideObject. Delayed sounds and start-overs run as coroutines on the frame loop, and a start-over
 * emits startOverWanted before it loads the splash scene.
 */
#include "ui/ErrorPopUpManager.h"
#include "platform/Engine.h"
#include "platform/Scenes.h"

#include "platform/config/AppConfig.h"
#include "platform/DebugLog.h"
#include "platform/devices/Browser.h"
#include "platform/devices/Reachability.h"
#include "platform/FrameLoop.h"
#include "sound/CorvelSoundEffectPlayer.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {
const QString kTitle = QStringLiteral("Title");
const QString kSplash = QStringLiteral("Splash");

void effect(void (CorvelSoundEffectPlayer::*op)())
{
    CorvelSoundEffectPlayer::Play(op);
}
} // namespace

ErrorPopUpManager::ErrorPopUpManager(QQuickItem *parent)
    : QQuickItem(parent), m_network(new AnimationController(this)), m_timeOut(new AnimationController(this)),
      m_maintance(new AnimationController(this)), m_update(new AnimationController(this)),
      m_location(new AnimationController(this)), m_weather(new AnimationController(this)),
      m_request(new AnimationController(this)), m_debug(new AnimationController(this)),
      m_loading(new LoadingController(this))
{
    Register(this);
}

ErrorPopUpManager::~ErrorPopUpManager()
{
    // The drawings bind to the popups' controllers, so they go first.
    delete m_drawings;
    Unregister(this);
}

void ErrorPopUpManager::start()
{
    // A manager that already sits in a layer stops here, so the connections and drawings are not
    // made twice.
    if (parentItem())
        return;
    setParentItem(Engine::instance()->scenes().overLayer());
    if (QQuickItem *layer = parentItem()) {
        connect(layer, &QQuickItem::widthChanged, this, &ErrorPopUpManager::fitToParent);
        connect(layer, &QQuickItem::heightChanged, this, &ErrorPopUpManager::fitToParent);
    }
    fitToParent();
    makeDrawings();
    // The popup follows the connection, and comes back after it is closed while still offline.
    connect(&Engine::instance()->reachability(), &Reachability::changed, this,
            &ErrorPopUpManager::watchNetwork);
    // Queued, so the popup opens again only after the handlers of the current activeChanged have
    // run. Opening emits the signal too, but that second check finds the popup active and ends
    // there.
    connect(m_network, &AnimationController::activeChanged, this, &ErrorPopUpManager::watchNetwork,
            Qt::QueuedConnection);
    // Reachability reports changes only, so an app that starts offline needs this first check.
    watchNetwork();
}

void ErrorPopUpManager::fitToParent()
{
    if (QQuickItem *layer = parentItem())
        setSize(layer->size());
}

void ErrorPopUpManager::makeDrawings()
{
    // The drawings get a context of their own, so they outlive the scene that made the manager.
    QQmlEngine &qml = Engine::instance()->qml();
    QQmlComponent component(&qml, QUrl(QStringLiteral("qrc:/Lumora/ui/ErrorPopUps.qml")));
    QObject *drawings =
        component.createWithInitialProperties({{QStringLiteral("manager"), QVariant::fromValue(this)}});
    // Without drawings the controllers still change state, and m_drawings stays null, which the
    // destructor may delete harmlessly.
    if (!drawings) {
        qCWarning(lumoraLog, "popups: the drawings failed to load: %s", qPrintable(component.errorString()));
        return;
    }
    m_drawings = drawings;
    // The QObject parent owns the drawings; the item parent set below is what puts them on screen.
    drawings->setParent(this);
    if (auto *item = qobject_cast<QQuickItem *>(drawings))
        item->setParentItem(this);
}

void ErrorPopUpManager::watchNetwork()
{
    if (Engine::instance()->reachability().isReachable())
        PopUpNetworkHidden();
    else
        PopUpNetworkOpen();
}

// A popup counts as shown while its close animation runs, so a call in that time neither reopens
// it nor sounds. Callers use the result to do their further steps once per showing.
bool ErrorPopUpManager::openWithAlert(AnimationController *popup)
{
    if (popup->isActive())
        return false;
    popup->Open();
    effect(&CorvelSoundEffectPlayer::PlayAlert);
    return true;
}

void ErrorPopUpManager::PopUpNetworkOpen()
{
    openWithAlert(m_network);
}

// The closing check keeps the sound from repeating when the connection is reported again during
// the animation.
void ErrorPopUpManager::PopUpNetworkHidden()
{
    if (!m_network->isActive() || m_network->isClosing())
        return;
    effect(&CorvelSoundEffectPlayer::PlayPopClose);
    m_network->Close();
}

// The popup's own close path, unlike PopUpNetworkHidden: besides closing, it begins a start-over
// whether or not the connection is back.
void ErrorPopUpManager::PopUpNetworkClose()
{
    effect(&CorvelSoundEffectPlayer::PlayPopClose);
    m_network->Close();
    Engine::instance()->frames().start(startOverWithoutIdentity(), this);
}

Routine ErrorPopUpManager::startOverWithoutIdentity()
{
    co_await wait(0.1);
    // The user identity and the chat link are made again, and start with the start-up flow.
    emit startOverWanted(StartOver::IdentityAndChat);
    Engine::instance()->scenes().load(kSplash);
}

// Does not use openWithAlert because the alert waits for the next frame. Further time-outs while
// the popup is active add no sound.
void ErrorPopUpManager::PopUpTimeOutOpen()
{
    if (m_timeOut->isActive())
        return;
    Engine::instance()->frames().start(alertNextFrame(), this);
    m_timeOut->Open();
}

Routine ErrorPopUpManager::alertNextFrame()
{
    co_await nextFrame();
    effect(&CorvelSoundEffectPlayer::PlayAlert);
}

void ErrorPopUpManager::PopUpTimeOutClose()
{
    if (!m_timeOut->isActive())
        return;
    m_timeOut->Close();
    Engine::instance()->frames().start(popCloseNextFrame(), this);
}

Routine ErrorPopUpManager::popCloseNextFrame()
{
    co_await nextFrame();
    effect(&CorvelSoundEffectPlayer::PlayPopClose);
}

// Ends the time-out popup without animation or sound, and also serves as the last step after
// PopUpTimeOutClose.
void ErrorPopUpManager::PopUpTimeOutDestroy()
{
    m_timeOut->HideObject();
}

void ErrorPopUpManager::RestartApp()
{
    // Every long-lived service goes, this one included, so the next start has them all anew.
    emit startOverWanted(StartOver::Everything);
    Engine::instance()->scenes().load(kSplash);
}

// Moves to the title scene only on the first call of a showing, and not when the title is already
// the active scene, which would load it again.
void ErrorPopUpManager::PopupMaintanceOpen()
{
    if (!openWithAlert(m_maintance))
        return;
    Scenes &scenes = Engine::instance()->scenes();
    if (scenes.activeSceneName() != kTitle)
        scenes.load(kTitle);
}

void ErrorPopUpManager::PopupMaintanceClose()
{
    Engine::instance()->frames().start(closeAndStartOver(m_maintance, false), this);
}

void ErrorPopUpManager::MaintanceEnd()
{
    m_maintance->HideObject();
}

// Unlike maintenance, this loads the title scene even when it is the active one.
void ErrorPopUpManager::PopupUpdateOpen()
{
    if (!openWithAlert(m_update))
        return;
    Engine::instance()->scenes().load(kTitle);
}

void ErrorPopUpManager::PopupUpdateClose()
{
    Engine::instance()->frames().start(closeAndStartOver(m_update, true), this);
}

// Waits 0.2, starts the close animation, then waits 0.2 more for it to play, so the restart comes
// 0.4 after the call. With openStore the store page is opened first, because RestartApp has this
// manager replaced as well.
Routine ErrorPopUpManager::closeAndStartOver(AnimationController *popup, bool openStore)
{
    co_await wait(0.2);
    popup->Close();
    co_await wait(0.2);
    if (openStore)
        Engine::instance()->browser().openUrl(QUrl(AppConfig::servers().URL_STORE));
    RestartApp();
}

void ErrorPopUpManager::PopUpWeatherOpen()
{
    openWithAlert(m_weather);
}

void ErrorPopUpManager::PopUpWeatherHidden()
{
    m_weather->Close();
}

void ErrorPopUpManager::PopUpLocationOpen()
{
    openWithAlert(m_location);
}

// The active check comes first, so a call without the popup shown cannot unload the weather scene.
void ErrorPopUpManager::PopUpLocationHidden()
{
    if (!m_location->isActive())
        return;
    // The weather screen cannot go on without the location.
    Scenes &scenes = Engine::instance()->scenes();
    if (scenes.isLoaded(QStringLiteral("Weather")))
        scenes.unload(QStringLiteral("Weather"));
    effect(&CorvelSoundEffectPlayer::PlayPopClose);
    m_location->Close();
}

// Leaves the weather scene before going to the settings, whereas OpenLocationSetting closes the
// request popup and keeps that scene loaded. The settings open even if the location popup was not
// active.
void ErrorPopUpManager::PopUpLocationMove()
{
    PopUpLocationHidden();
    openAppSettings();
}

void ErrorPopUpManager::PopUpLocationRequest()
{
    openWithAlert(m_request);
}

void ErrorPopUpManager::PopUpLocationRequestClose()
{
    m_request->Close();
}

void ErrorPopUpManager::OpenLocationSetting()
{
    effect(&CorvelSoundEffectPlayer::PlayPopClose);
    m_request->Close();
    openAppSettings();
}

void ErrorPopUpManager::openAppSettings()
{
    // The device resolves the app's own address to its settings page, where the location
    // permission is granted.
    Engine::instance()->browser().openUrl(QUrl(QStringLiteral("package:") + AppConfig::servers().PACKAGE_ID));
}

// The text is set before opening, so the popup appears with the new one. While it is shown,
// another call replaces the text in place.
void ErrorPopUpManager::ShowDebug(const QString &text)
{
    if (text != m_debugText) {
        m_debugText = text;
        emit debugTextChanged();
    }
    m_debug->Open();
}

void ErrorPopUpManager::CloseDebug()
{
    m_debug->HideObject();
}

void ErrorPopUpManager::ShowLoading()
{
    m_loading->AddLoadingTask();
    m_loading->show();
}

// Only ends the task added by ShowLoading; hiding the overlay is left to the LoadingController.
void ErrorPopUpManager::CloseLoading()
{
    m_loading->EndLoadingTask();
}

void ErrorPopUpManager::ForceCloseLoading()
{
    m_loading->ForceEndLoadingTask();
}
