/*
 * Shows and edits template_, the working copy held by the data manager. setView turns it into
 * label texts, the snooze switch writes into it at once, and only Save passes it on to be stored.
 */
#include "screens/alarm/AlarmEditController.h"

#include "platform/DebugLog.h"
#include "screens/alarm/AlarmDataManager.h"
#include "screens/alarm/AlarmFrameController.h"
#include "screens/settings/CustomSliderScript.h"

AlarmEditController::AlarmEditController(AlarmFrameController *frame)
    : QObject(frame), m_frame(frame), m_sneeze(new CustomSliderScript(this))
{
    // The data manager is looked up at each turn of the switch, since the frame may have none.
    connect(m_sneeze, &CustomSliderScript::switched, this, [this](bool on) {
        if (AlarmDataManager *data = m_frame->dataManager())
            data->template_.is_sneeze = on;
    });
}

void AlarmEditController::setView()
{
    AlarmDataManager *data = m_frame->dataManager();
    if (!data)
        return;
    const TAlarm &alarm = data->template_;
    m_time = alarm.getTimeText();
    m_repeat = alarm.getRepeatText();
    if (m_repeat.isEmpty())
        m_repeat = QStringLiteral("しない");
    m_voice = alarm.getVoiceText();
    DebugLog::ShowFormat(QStringLiteral("<tavrin> showAlarm {0} : {1} {2} {3} {4}"),
                         {QString::number(data->current_id), m_time, m_repeat, m_voice,
                          alarm.is_sneeze ? QStringLiteral("True") : QStringLiteral("False")});
    m_sneeze->StartView(alarm.is_sneeze);
    emit changed();
}

void AlarmEditController::Save()
{
    AlarmDataManager *data = m_frame->dataManager();
    // Ignored while the frame is hidden or its state is -2; Cancel has the same guard.
    if (!data || !m_frame->shown() || m_frame->state() == -2)
        return;
    DebugLog::Show(QStringLiteral("<tavrin> save alarm"));
    // Saving also turns on an alarm that was off. setAlarm comes first, so the change has been
    // announced before the frame returns to the list.
    data->template_.is_enable = true;
    data->setAlarm(data->template_, data->current_id);
    m_frame->SettingToList();
}

void AlarmEditController::Cancel()
{
    AlarmDataManager *data = m_frame->dataManager();
    if (!data || !m_frame->shown() || m_frame->state() == -2)
        return;
    DebugLog::Show(QStringLiteral("<tavrin> cancel alarm"));
    m_frame->SettingToList();
    // Only the working copy is reset, after the call that returns to the list.
    data->template_ = TAlarm();
}
