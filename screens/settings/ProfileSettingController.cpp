/*
 * Runs the profile page on pending values: initView() loads the profile through the data manager,
 * edits of the nickname stay in name_check, and updateView() rebuilds the shown texts. Save() and
 * NG_Word_Close() start routines on the frame loop that act 0.2 seconds later. The nickname
 * returns to the data manager only in saveLater(), after the word check.
 */
#include "screens/settings/ProfileSettingController.h"

#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "screens/settings/UserSettingFrameController.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/DataSave.h"
#include "store/profile/ProfileDataManager.h"
#include "ui/AnimationController.h"

ProfileSettingController::ProfileSettingController(QObject *parent)
    : QObject(parent), m_ngPopup(new AnimationController(this))
{
}

ProfileDataManager *ProfileSettingController::dataManager() const
{
    return m_data;
}

void ProfileSettingController::setDataManager(ProfileDataManager *data)
{
    if (data == m_data)
        return;
    m_data = data;
    emit dataManagerChanged();
    // Drawn from the start, so the page does not slide in empty.
    initView();
}

void ProfileSettingController::initView()
{
    if (!m_data)
        return;
    m_data->GetUserSetting();
    m_data->loadRestDays();
    // Replaces whatever was typed, so calling initView() during an edit drops the unsaved
    // nickname.
    name_check = m_data->temp_name;
    updateView();
}

void ProfileSettingController::endEdit(const QString &text)
{
    name_check = text;
    updateView();
}

void ProfileSettingController::updateView()
{
    m_saveText = DataSave::HasKey(ProfileDataManager::USER_NAME) ? QStringLiteral("保存する")
                                                                 : QStringLiteral("登録する");
    m_saveEnabled = !name_check.isEmpty();
    m_birthday = m_data ? m_data->temp_birthday : QString();
    m_restday = m_data ? m_data->getRestDayText() : QString();
    emit viewChanged();
}

void ProfileSettingController::Save()
{
    // A second tap while the first save is still waiting is ignored, so one save runs at a time.
    if (!m_saveEnabled || m_saving.isRunning())
        return;
    m_saving = Engine::instance()->frames().start(saveLater(), this);
}

Routine ProfileSettingController::saveLater()
{
    co_await wait(0.2);
    // m_data is a QPointer and can have turned null during the wait, so it is tested again after
    // it.
    if (!m_data)
        co_return;
    // Without a word list (it has not arrived) every name is taken.
    if (!m_data->NG_words.isEmpty() && m_data->checkNG(name_check)) {
        CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayAlert);
        m_ngPopup->Open();
        initView();
        co_return;
    }
    // The name has to be handed over before saveProfile(), since edits have so far reached only
    // name_check.
    m_data->temp_name = name_check;
    m_data->saveProfile();
    m_data->saveRestDays();
    // Comes after the save because the button's text depends on whether the name key is stored.
    updateView();
    if (m_frame)
        m_frame->ProfileToList();
}

void ProfileSettingController::NG_Word_Close()
{
    // Repeated taps during the wait start no second close, so the popup closes and sounds once.
    if (!m_closingNg.isRunning())
        m_closingNg = Engine::instance()->frames().start(closeNgLater(), this);
}

Routine ProfileSettingController::closeNgLater()
{
    co_await wait(0.2);
    m_ngPopup->Close();
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopupClose);
}
