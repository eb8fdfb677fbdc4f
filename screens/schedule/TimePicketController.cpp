/*
 * Edits one end of the pending entry's time range with three wheels. open() loads the start or end
 * text into them, Save() reads them back, checks the order against the other end and writes the
 * entry, and Cancel() leaves the entry as it was. m_isStart, set by open(), decides which end
 * Save() replaces, so open() has to run before each pick.
 */
#include "screens/schedule/TimePicketController.h"

#include "platform/Clock.h"
#include "platform/DateText.h"
#include "platform/Engine.h"
#include "screens/schedule/AddSettingController.h"
#include "screens/schedule/ScheduleDataManager.h"
#include "screens/schedule/ScheduleFrameController.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "ui/spinner/SpinnerKinds.h"

QString TimePicketController::title() const
{
    return m_isStart ? QStringLiteral("開始日時") : QStringLiteral("終了日時");
}

void TimePicketController::open(bool isStart)
{
    m_isStart = isStart;
    emit openedChanged();
    if (!m_data)
        return;
    const QString text = isStart ? m_data->template_event.start_time : m_data->template_event.end_time;
    pick_date = DateText::parse(text, DateText::kSchedule);
    // addSecs() carries over midnight: at 23:30 the wheels show 00:30 of the next day.
    if (!pick_date.isValid())
        pick_date = Engine::instance()->clock().localNow().addSecs(60 * 60);
    if (m_day)
        m_day->setValue(pick_date.date());
    if (m_hour)
        m_hour->setValue(pick_date.time().hour());
    if (m_minute)
        m_minute->setValue(pick_date.time().minute());
}

void TimePicketController::Save()
{
    if (!m_data || !m_day || !m_hour || !m_minute)
        return;
    // A wheel still turning gives the row under its marker.
    stopWheels();
    // Hour 9 and minute 5 become "09:05". Without the zero fill "9:05" would sort after "10:00"
    // and the order check below would fail.
    const QString pick = m_day->GetValueTime().toString(QStringLiteral("yyyy-MM-dd ")) +
                         QStringLiteral("%1:%2")
                             .arg(m_hour->GetValueTime(), 2, 10, QLatin1Char('0'))
                             .arg(m_minute->GetValueTime(), 2, 10, QLatin1Char('0'));
    TSchedule &entry = m_data->template_event;
    // The picked side takes the new text and the other side the stored one, so the pair is checked
    // before the entry changes. Equal times pass, and so does an empty end.
    const QString start = m_isStart ? pick : entry.start_time;
    const QString end = m_isStart ? entry.end_time : pick;
    // The texts are zero-padded "yyyy-MM-dd HH:mm", so they compare as the times do.
    if (!end.isEmpty() && start > end) {
        if (m_frame)
            m_frame->ShowAlert(kEndBeforeStart);
        // Leaves before the entry is written and before TimePickerToAdd(), so the user can correct
        // the pick.
        return;
    }
    entry.start_time = start;
    entry.end_time = end;
    if (m_setting)
        m_setting->UpdateTime(m_isStart);
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayReturnBtn);
    if (m_frame)
        m_frame->TimePickerToAdd();
}

void TimePicketController::Cancel()
{
    stopWheels();
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayReturnBtn);
    if (m_frame)
        m_frame->TimePickerToAdd();
}

void TimePicketController::stopWheels()
{
    // The casts give the braced list a single element type. Wheels that are not set are skipped,
    // so Cancel() works without them.
    for (CommonSpinner *wheel :
         {static_cast<CommonSpinner *>(m_day.data()), static_cast<CommonSpinner *>(m_hour.data()),
          static_cast<CommonSpinner *>(m_minute.data())})
        if (wheel)
            wheel->StopScroll();
}
