/*
 * Moves the alarm editor's frame between the editor, a chooser beside it and the list below.
 * Opening a chooser takes two steps: a SettingTo method changes the state and signals it, and
 * ChooserSlidIn later sets up the chooser and its title bar. Leaving has the same shape, with
 * SettingToList starting the slide and EditorSlidOut clearing the frame. The way back from a
 * chooser is a member pointer set along with the title, so the back button needs no test of which
 * chooser is open.
 */
#include "screens/alarm/AlarmFrameController.h"

#include "platform/DebugLog.h"
#include "screens/alarm/AlarmChoosers.h"
#include "screens/alarm/AlarmDataManager.h"
#include "screens/alarm/AlarmEditController.h"
#include "sound/CorvelSoundEffectPlayer.h"

AlarmFrameController::AlarmFrameController(QObject *parent)
    : QObject(parent), m_editor(new AlarmEditController(this)), m_time(new TimeChooserController(this)),
      m_repeat(new RepeatChooserController(this)), m_voice(new VoiceChooserController(this))
{
    headerSetting();
}

AlarmDataManager *AlarmFrameController::dataManager() const
{
    return m_data;
}

void AlarmFrameController::setDataManager(AlarmDataManager *data)
{
    if (data != m_data) {
        m_data = data;
        emit dataManagerChanged();
    }
}

void AlarmFrameController::setState(int state)
{
    if (state != m_state) {
        m_state = state;
        emit changed();
    }
}

void AlarmFrameController::Open()
{
    m_editor->setView();
    // The fields are written directly and signalled once at the end, so a listener sees shown,
    // isIn and state change together.
    m_shown = true;
    m_isIn = false;
    m_state = 0;
    headerSetting();
    emit changed();
}

void AlarmFrameController::SettingToList()
{
    // A second call during the slide out returns here, so the sound and the slide start only once.
    if (!m_shown || m_state == -2)
        return;
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayReturnBtn);
    DebugLog::Show(QStringLiteral("<tavrin> hideAlarmSetting"));
    m_isIn = true;
    m_state = -2;
    emit changed();
}

void AlarmFrameController::SettingToTime()
{
    // Choosers open only from state 0. This one leaves the state alone, because it lies over the
    // editor and nothing slides.
    if (m_state != 0)
        return;
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayClick);
    m_time->Open();
}

void AlarmFrameController::SettingToVoice()
{
    if (m_state != 0)
        return;
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayClick);
    DebugLog::Show(QStringLiteral("<tavrin> showVoiceChooser"));
    // Set before the signal, and read again in ChooserSlidIn to decide which chooser to set up.
    m_voiceActive = true;
    m_state = 1;
    emit changed();
}

void AlarmFrameController::SettingToRepeat()
{
    if (m_state != 0)
        return;
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayClick);
    DebugLog::Show(QStringLiteral("<tavrin> showRepeatChooser"));
    m_voiceActive = false;
    m_state = 1;
    emit changed();
}

void AlarmFrameController::VoiceToSetting()
{
    DebugLog::Show(QStringLiteral("<tavrin> hideVoiceChooser"));
    // Closing the chooser yields the chosen voice. It goes into the alarm being edited before the
    // editor's view is set again; with no data manager the choice is dropped.
    const int chosen = m_voice->Close();
    if (m_data)
        m_data->template_.voice = chosen;
    m_editor->setView();
    setState(0);
    headerSetting();
}

void AlarmFrameController::RepeatToSetting()
{
    DebugLog::Show(QStringLiteral("<tavrin> hideRepeatChooser"));
    // Unlike the voice, no value is carried back from the repeat chooser here.
    m_editor->setView();
    setState(0);
    headerSetting();
}

void AlarmFrameController::ChooserSlidIn()
{
    // A slide that ends in any other state is ignored, so the title bar is not switched to a
    // chooser that is no longer wanted.
    if (m_state != 1)
        return;
    if (m_voiceActive) {
        m_voice->Open();
        headerVoice();
    } else {
        m_repeat->Refresh();
        headerRepeat();
    }
}

void AlarmFrameController::EditorSlidOut()
{
    if (m_state != -2)
        return;
    m_shown = false;
    m_isIn = false;
    m_state = 0;
    emit changed();
}

void AlarmFrameController::PushBack()
{
    // Null while the editor's own title bar is up, so the press then does nothing.
    if (m_back)
        (this->*m_back)();
}

void AlarmFrameController::PushCancel()
{
    if (m_settingButtons)
        m_editor->Cancel();
}

void AlarmFrameController::PushSave()
{
    if (m_settingButtons)
        m_editor->Save();
}

void AlarmFrameController::headerSetting()
{
    m_title = QStringLiteral("アラームを編集");
    m_settingButtons = true;
    // The null pointer also hides the back button, since backShown tests it.
    m_back = nullptr;
    emit headerChanged();
}

void AlarmFrameController::headerVoice()
{
    m_title = QStringLiteral("ボイス");
    m_settingButtons = false;
    m_back = &AlarmFrameController::VoiceToSetting;
    emit headerChanged();
}

void AlarmFrameController::headerRepeat()
{
    m_title = QStringLiteral("繰り返し");
    m_settingButtons = false;
    m_back = &AlarmFrameController::RepeatToSetting;
    emit headerChanged();
}
