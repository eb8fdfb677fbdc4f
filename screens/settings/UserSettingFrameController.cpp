#include "screens/settings/UserSettingFrameController.h"

#include "account/profile/DayChooserController.h"
#include "screens/settings/HeaderController.h"
#include "screens/settings/ProfileSettingController.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "ui/AnimationController.h"
#include "ui/ClosePopUpSetter.h"

UserSettingFrameController::UserSettingFrameController(QObject *parent)
    : QObject(parent), m_header(new HeaderController(this)), m_comingSoon(new ClosePopUpSetter(this)),
      m_scene(new AnimationController(this))
{
    SettingTop();
}

void UserSettingFrameController::setState(int state)
{
    if (state != m_state) {
        m_state = state;
        emit changed();
    }
}

void UserSettingFrameController::SettingTop()
{
    m_header->SettingTop();
}

void UserSettingFrameController::CloseScene()
{
    if (m_state == -1)
        return;
    setState(-1);
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayReturnBtn);
}

void UserSettingFrameController::ListToProfile()
{
    if (!m_profileShown) {
        m_profileShown = true;
        emit changed();
    }
    setState(1);
}

void UserSettingFrameController::ProfileToList()
{
    setState(0);
    SettingTop();
}

void UserSettingFrameController::ProfileToDayPicker()
{
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayClick);
    if (!m_dayChooserShown) {
        m_dayChooserShown = true;
        emit changed();
    }
    if (m_dayChooser)
        m_dayChooser->setView();
}

void UserSettingFrameController::DayPickerToProfile()
{
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayReturnBtn);
    if (m_dayChooserShown) {
        m_dayChooserShown = false;
        emit changed();
    }
    if (m_profile)
        m_profile->updateView();
}

void UserSettingFrameController::ProfileToRestDayChooser()
{
    setState(2);
}

void UserSettingFrameController::RestDayChooserToProfile()
{
    setState(1);
    if (m_profile)
        m_profile->updateView();
    ProfileSetting();
}

void UserSettingFrameController::ProfileSetting()
{
    m_header->ProfileSetting();
}

void UserSettingFrameController::RestDaySetting()
{
    m_header->RestDaySetting();
}

void UserSettingFrameController::ComingSoonPopUpOpen()
{
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopupOpen);
    m_comingSoon->PopUpOpen(ClosePopUpSetter::kComingSoonTitle, ClosePopUpSetter::kComingSoonText);
}

void UserSettingFrameController::CloseAnimationEnded()
{
    m_scene->CloseCurrentScene();
}
