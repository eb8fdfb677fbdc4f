/*
 * Keeps the setting rows in step with the entry in the data holder. updateView reads the entry
 * into the row values, and the switches write to both sides before viewChanged is emitted. While
 * all-day is on, the rows show a bare day and the entry holds that day from 00:00 to 23:59.
 */
#include "screens/schedule/AddSettingController.h"

#include "screens/schedule/ScheduleDataManager.h"
#include "screens/schedule/ScheduleFrameController.h"

void AddSettingController::open(bool isNew)
{
    // A saved entry counts as having both times set; for a new one, UpdateTime or switching
    // all-day off sets the flags.
    m_startSet = !isNew;
    m_endSet = !isNew;
    updateView();
}

void AddSettingController::updateView()
{
    if (!m_data)
        return;
    TSchedule &entry = m_data->template_event;
    m_startText = entry.start_time;
    m_endText = entry.end_time;
    m_notification = entry.remind_Time.isEmpty() ? kNoLeadTime : entry.remind_Time;
    m_allDay = entry.isAllDay;
    if (m_allDay) {
        // An all-day entry is always one day.
        const QString day = entry.start_time.left(10);
        m_startText = day;
        m_endText = day;
        // Written back to the entry, so an end on a later day becomes the end of the first day.
        entry.start_time = day + QStringLiteral(" 00:00");
        entry.end_time = day + QStringLiteral(" 23:59");
    }
    m_remind = entry.isRemind;
    emit viewChanged();
}

void AddSettingController::UpdateTime(bool isStart)
{
    if (!m_data)
        return;
    m_startText = m_data->template_event.start_time;
    m_endText = m_data->template_event.end_time;
    (isStart ? m_startSet : m_endSet) = true;
    emit viewChanged();
}

void AddSettingController::checkAllday()
{
    setAllDay(!m_allDay);
}

void AddSettingController::setAllDay(bool on)
{
    // Also stops a repeated "off", which would append the times to the texts a second time.
    if (!m_data || on == m_allDay)
        return;
    TSchedule &entry = m_data->template_event;
    if (on) {
        const QString day = entry.start_time.left(10);
        m_startText = day;
        m_endText = day;
        entry.start_time = day + QStringLiteral(" 00:00");
        entry.end_time = day + QStringLiteral(" 23:59");
    } else {
        // The texts hold only the day at this point, so appending gives full times, which then
        // count as set.
        m_startText += QStringLiteral(" 00:00");
        m_endText += QStringLiteral(" 23:59");
        entry.start_time = m_startText;
        entry.end_time = m_endText;
        m_startSet = true;
        m_endSet = true;
    }
    m_allDay = on;
    entry.isAllDay = on;
    emit viewChanged();
}

void AddSettingController::setRemindFlags(bool on)
{
    m_remind = on;
    if (m_data) {
        m_data->template_event.isRemind = on;
        m_data->template_event.isHeader = on;
    }
}

void AddSettingController::NotificationTapped()
{
    const bool wasOn = m_remind;
    // Tapping a reminder that is already on opens its choice again and leaves it on; switching it
    // off goes through setRemind(false).
    if (wasOn && m_frame)
        m_frame->AddToRemind();
    if (!wasOn)
        setRemind(true);
    else
        setRemindFlags(true);
    emit viewChanged();
}

void AddSettingController::setRemind(bool on)
{
    // Switching on asks for a lead time only when none is chosen yet.
    if (on && m_notification == kNoLeadTime && m_frame)
        m_frame->AddToRemind();
    // Only the row's text is reset here; the entry's remind_Time is not touched.
    if (!on)
        m_notification = kNoLeadTime;
    setRemindFlags(on);
    emit viewChanged();
}

void AddSettingController::StartTapped()
{
    // The flag tells the picker which end it sets: true for the start, false for the end.
    if (m_frame && rowsEnabled())
        m_frame->AddToTimePicker(true);
}

void AddSettingController::EndTapped()
{
    if (m_frame && rowsEnabled())
        m_frame->AddToTimePicker(false);
}
