#include "account/profile/NewProfileController.h"

#include "account/profile/DayChooserController.h"
#include "account/profile/NewUserSettingController.h"
#include "account/profile/RestChooserController.h"
#include "platform/DebugLog.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/profile/ProfileDataManager.h"

NewProfileController::NewProfileController(QObject *parent) : QObject(parent) {}

template <typename T> void NewProfileController::set(T &field, T value)
{
    if (field != value) {
        field = value;
        emit changed();
    }
}

void NewProfileController::HeaderSetting(bool enable)
{
    set(m_leftButton, enable);
    set(m_title, enable ? QStringLiteral("休日設定") : QStringLiteral("プロフィール"));
}

void NewProfileController::SettingToRest()
{
    set(m_state, 1);
}

void NewProfileController::RestToSetting()
{
    set(m_state, 0);
    // Reloads the profile page, which may now have other rest days to show.
    if (m_profile)
        m_profile->updateView();
    HeaderSetting(false);
}

void NewProfileController::SettingToDateChooser()
{
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayClick);
    set(m_dayChooserShown, true);
    // The chooser takes up the pending birthday at each opening, so a choice that was cancelled
    // does not linger on the wheels.
    if (m_dayChooser)
        m_dayChooser->setView();
}

void NewProfileController::DateChooserToSetting()
{
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayReturnBtn);
    set(m_dayChooserShown, false);
    if (m_profile)
        m_profile->updateView();
}

void NewProfileController::SettingToTutorial()
{
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopOpen);
    set(m_tutorialShown, true);
}

// Touches the page alone; the tutorial offer has its own flag and can be shown while the state is
// -1.
void NewProfileController::CloseScene()
{
    set(m_state, -1);
}

void NewProfileAnimation::State1()
{
    if (m_controller)
        m_controller->HeaderSetting(true);
    if (m_restChooser)
        m_restChooser->setView();
}

void NewProfileAnimation::MainState()
{
    DebugLog::Show(QStringLiteral("NewProfileAnimation"));
}

void NewProfileAnimation::State3()
{
    DebugLog::Show(QStringLiteral("NewProfileAnimation"));
}
