/*
 * Decides what the title screen shows first, then moves it between its popups and on to other
 * scenes. The start check stops at the first case that matches, in the order maintenance, update,
 * no network, returning user, new user. QML follows the resulting flags through properties that
 * share one change signal, and the delayed steps run as routines on the engine's frame loop.
 */
#include "app/TitleController.h"

#include "platform/config/AppConfig.h"
#include "platform/devices/LocationService.h"
#include "platform/devices/Reachability.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "store/PrefKeys.h"
#include "ui/ErrorPopUpManager.h"

TitleController::TitleController(QObject *parent) : QObject(parent), m_restore(new AnimationController(this))
{
}

// Signals only on a real change. The notifying properties share the signal, so one changed field
// makes QML read the others again too.
template <typename T> void TitleController::set(T &field, T value)
{
    if (field != value) {
        field = value;
        emit changed();
    }
}

void TitleController::componentComplete()
{
    Engine::instance()->frames().start(checkWhenShown(), this);
}

Routine TitleController::checkWhenShown()
{
    // The scene is still being made now; a scene change waits for the next pass.
    co_await nextFrame();
    CheckStart();
}

void TitleController::CheckStart()
{
    set(m_errorPopupShown, true);
    // The weather asks for a position later; the permission is asked now, without waiting.
    Engine::instance()->location().requestPermission();
    // The popup manager may not exist. The three checks below still hold the app on the title
    // then, only without a popup.
    ErrorPopUpManager *popups = ErrorPopUpManager::HasInstance() ? ErrorPopUpManager::Instance() : nullptr;
    if (AppConfig::isMaintance()) {
        if (popups)
            popups->PopupMaintanceOpen();
        return;
    }
    if (AppConfig::isUpdate()) {
        if (popups)
            popups->PopupUpdateOpen();
        return;
    }
    if (Engine::instance()->reachability().current() == Reachability::Kind::NotReachable) {
        if (popups)
            popups->PopUpNetworkOpen();
        return;
    }
    set(m_isRestore, true);
    // A missing entry reads as 0 and so counts as a new user; a stored 1, for example, goes
    // straight to the talk.
    if (Engine::instance()->preferences().getInt(PrefKeys::IsFirstTime, 0) != 0) {
        MoveToTalk();
        return;
    }
    set(m_firstStartShown, true);
}

void TitleController::MoveToUserSetting()
{
    Engine::instance()->frames().start(showProfile(), this);
}

Routine TitleController::showProfile()
{
    co_await wait(0.2);
    set(m_profileShown, true);
    m_restore->HideObject();
    set(m_isRestore, false);
    set(m_slide, true);
    set(m_backgroundState, 1);
}

void TitleController::MoveToRestore()
{
    Engine::instance()->frames().start(showRestore(), this);
}

Routine TitleController::showRestore()
{
    co_await wait(0.2);
    set(m_profileShown, false);
    // The profile flag is cleared before this opens, so the two screens are not up together.
    m_restore->Open();
    set(m_isRestore, true);
    set(m_slide, true);
}

// Undoes either path at once, without a wait. m_firstStartShown stays set, so clearing the slide
// flag is enough to bring the first-start popup back.
void TitleController::BackToStart()
{
    set(m_slide, false);
    m_restore->HideObject();
    set(m_profileShown, false);
    set(m_backgroundState, 0);
}

void TitleController::MoveToTalkFirst()
{
    Engine::instance()->frames().start(toTutorial(), this);
}

Routine TitleController::toTutorial()
{
    co_await wait(0.5);
    Engine::instance()->scenes().load(QStringLiteral("Tutorial"));
}

void TitleController::MoveToTalk()
{
    Engine::instance()->scenes().load(QStringLiteral("MainTalk"));
}
