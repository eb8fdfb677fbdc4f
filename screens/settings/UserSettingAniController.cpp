#include "screens/settings/UserSettingAniController.h"

#include "account/profile/RestChooserController.h"
#include "screens/settings/ProfileSettingController.h"
#include "screens/settings/UserSettingFrameController.h"

void UserSettingAniController::StateReached(int state)
{
    const int from = std::exchange(m_reached, state);
    if (!m_frame || state == from)
        return;
    // The profile is read from the store when it comes from the list; back from the rest days it
    // keeps what is being edited.
    if (state == 0) {
        m_frame->listReached();
    } else if (state == 1 && from == 0 && m_frame->webShown()) {
        m_frame->ShowWebview();
        m_frame->loadWebview();
    } else if (state == 1 && from == 0 && m_frame->profileShown()) {
        m_frame->ProfileSetting();
        if (m_profile)
            m_profile->initView();
    } else if (state == 2 && m_frame->profileShown()) {
        m_frame->RestDaySetting();
        if (m_restChooser)
            m_restChooser->setView();
    }
}
