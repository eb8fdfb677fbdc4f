/*
 * Ties the alarm rows to the shared data manager and opens the editor's frame on the tapped row. A
 * change in the alarms arrives as a signal and passes through setView to the rows. Closing sets
 * the state to -1, and the scene is closed once CloseAnimationEnded is called.
 */
#include "screens/alarm/AlarmListController.h"

#include "platform/DebugLog.h"
#include "screens/alarm/AlarmAreaController.h"
#include "screens/alarm/AlarmDataManager.h"
#include "screens/alarm/AlarmFrameController.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "ui/AnimationController.h"

AlarmListController::AlarmListController(QObject *parent)
    : QObject(parent), m_scene(new AnimationController(this))
{
    // The index given to a row is also the number that Tap stores as the current alarm.
    for (int index = 0; index < 4; ++index)
        m_rows.append(new AlarmAreaController(index, this));
}

AlarmDataManager *AlarmListController::dataManager() const
{
    return m_data;
}

void AlarmListController::setDataManager(AlarmDataManager *data)
{
    if (data == m_data)
        return;
    // Without this the rows would go on following the old manager. Before the first connection the
    // handle is empty and disconnecting it does nothing.
    disconnect(m_follow);
    m_data = data;
    // The rows follow the shared alarms whenever they change, a switch or a save included.
    if (m_data)
        m_follow = connect(m_data, &AlarmDataManager::alarmsChanged, this, &AlarmListController::setView);
    emit wiringChanged();
}

void AlarmListController::componentComplete()
{
    DebugLog::Show(QStringLiteral("<tavrin> init alarm list"));
    for (AlarmAreaController *row : m_rows)
        row->initView();
}

void AlarmListController::setView()
{
    for (AlarmAreaController *row : m_rows)
        row->setView();
}

void AlarmListController::Tap(int index)
{
    if (!m_data || !m_frame || index < 0 || index >= m_rows.size() || m_state == -1 || m_frame->shown())
        return;
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayClick);
    DebugLog::Show(QStringLiteral("go to setting") + QString::number(index));
    // The id goes first, because getCurrentAlarm takes no index. The frame opens last, when the
    // copy to edit is in place.
    m_data->current_id = index;
    m_data->template_ = m_data->getCurrentAlarm();
    m_frame->Open();
}

void AlarmListController::CloseAlarm()
{
    if (m_state == -1)
        return;
    m_state = -1;
    emit stateChanged();
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayReturnBtn);
}

void AlarmListController::CloseAnimationEnded()
{
    m_scene->CloseCurrentScene();
}
