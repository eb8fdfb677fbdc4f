/*
 * Edits the single entry held in the data holder's template_event, which the setting rows write to
 * as well. open keeps a copy of it in check; the title and note then go straight into the entry,
 * while the seal stays in its chooser until Save. Save collects the remaining values and either
 * inserts the entry at once or hands over to the seal popup, whose answer comes back through
 * saveWithSeal. Cancel compares the entry with the copy to decide whether to ask first.
 */
#include "screens/schedule/AddSchedulePanelController.h"

#include "net/status/DataManager.h"
#include "platform/DebugLog.h"
#include "screens/schedule/AddSettingController.h"
#include "screens/schedule/ScheduleDataManager.h"
#include "screens/schedule/ScheduleFrameController.h"
#include "screens/schedule/SealSettingController.h"
#include "sound/CorvelSoundEffectPlayer.h"

QString AddSchedulePanelController::eventName() const
{
    return m_data ? m_data->template_event.event_name : QString();
}

QString AddSchedulePanelController::memo() const
{
    return m_data ? m_data->template_event.memo : QString();
}

bool AddSchedulePanelController::deleteShown() const
{
    // An event_id of -1 marks an entry that has not been saved yet.
    return m_data && m_data->template_event.event_id != -1;
}

QUrl AddSchedulePanelController::sealPicture() const
{
    return ScheduleDataManager::getSeal(m_data ? m_data->template_event.event_seal : QString());
}

void AddSchedulePanelController::open(bool isNew)
{
    m_newInit = isNew;
    // Cleared first because updateEvent selects a seal only when the entry has one; the previous
    // entry's choice would otherwise remain.
    if (m_seals)
        m_seals->reset();
    updateEvent();
    emit scrollToTop();
    // Copied after updateEvent, because opening the setting rows rewrites an all-day entry's times
    // to 00:00 and 23:59. An earlier copy could make an untouched entry look edited.
    if (m_data)
        check = m_data->template_event.Clone();
}

void AddSchedulePanelController::hidden()
{
    emit scrollToTop();
    if (m_data)
        m_data->template_event = TSchedule();
    if (m_seals)
        m_seals->reset();
    emit viewChanged();
    emit inputsChanged();
}

void AddSchedulePanelController::updateEvent()
{
    if (!m_data)
        return;
    if (m_setting)
        m_setting->open(m_newInit);
    if (m_seals && !m_data->template_event.event_seal.isEmpty())
        m_seals->select(m_data->template_event.event_seal);
    emit viewChanged();
    emit inputsChanged();
}

void AddSchedulePanelController::UpdateScheduleDetails()
{
    if (!m_data || !DataManager::HasInstance())
        return;
    // Replaces the whole entry, including a title or note typed so far.
    m_data->template_event = DataManager::Instance()->scheduleDetails;
    updateEvent();
}

bool AddSchedulePanelController::checkEditted() const
{
    if (!m_data)
        return false;
    const TSchedule &now = m_data->template_event;
    // A copy, so that asking does not write the chooser's seal into the entry. When chosen() is
    // below 0 and the entry opened without a seal, the seal counts as empty, so GetSeal() cannot
    // make it look changed.
    TSchedule withSeal = now;
    // The chooser holds the seal until the entry is saved.
    if (m_seals)
        withSeal.event_seal =
            m_seals->chosen() < 0 && check.event_seal.isEmpty() ? QString() : m_seals->GetSeal();
    // isHeader is not compared; Save gives it the same value as isRemind.
    return withSeal.event_name != check.event_name || withSeal.memo != check.memo ||
           withSeal.isAllDay != check.isAllDay || withSeal.start_time != check.start_time ||
           withSeal.end_time != check.end_time || withSeal.isRemind != check.isRemind ||
           withSeal.remind_Time != check.remind_Time || withSeal.event_seal != check.event_seal;
}

void AddSchedulePanelController::updateSetting()
{
    if (m_setting)
        m_setting->updateView();
}

void AddSchedulePanelController::CloseAdd()
{
    if (m_frame)
        m_frame->AddToCalendar();
}

void AddSchedulePanelController::EndEditName(const QString &text)
{
    if (m_data && m_data->template_event.event_name != text) {
        m_data->template_event.event_name = text;
        emit inputsChanged();
    }
}

void AddSchedulePanelController::EndEditMemo(const QString &text)
{
    if (m_data && m_data->template_event.memo != text) {
        m_data->template_event.memo = text;
        emit inputsChanged();
    }
}

void AddSchedulePanelController::Save()
{
    if (!m_data || !m_frame)
        return;
    TSchedule &entry = m_data->template_event;
    // Checked before anything is written, so a refused save leaves the entry as it was.
    if (entry.event_name.isEmpty()) {
        m_frame->ShowAlert(kNoTitle);
        return;
    }
    entry.event_seal = m_seals ? m_seals->GetSeal() : QStringLiteral("default");
    if (m_setting) {
        entry.isAllDay = m_setting->allDay();
        // An all-day row shows only the day, its first ten characters, so the times are added
        // here: 00:00 for the start and 23:59 for the end.
        if (entry.isAllDay) {
            entry.start_time = m_setting->startText().left(10) + QStringLiteral(" 00:00");
            entry.end_time = m_setting->endText().left(10) + QStringLiteral(" 23:59");
        } else {
            entry.start_time = m_setting->startText();
            entry.end_time = m_setting->endText();
        }
        // The two flags are kept equal, as the setting rows do when the reminder is switched.
        entry.isRemind = entry.isHeader = m_setting->notificationCheck();
        entry.remind_Time = m_setting->notificationText();
    }
    DebugLog::Show(QStringLiteral("<tavrin> insertEvent : ") + entry.start_time + QStringLiteral(" ~ ") +
                   entry.end_time);
    emit viewChanged();
    // Nothing is inserted on this path: the entry waits in the data holder until the popup's
    // answer reaches saveWithSeal.
    if (!m_data->CheckFirstSchedule(entry.start_time.left(10))) {
        m_frame->AddToAddPopup();
        return;
    }
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayReturnBtn);
    m_data->insertEvent();
    CloseAdd();
}

void AddSchedulePanelController::saveWithSeal(bool mark)
{
    if (!m_data || !m_frame)
        return;
    // Read before the insert, so the answer does not depend on what insertEvent does to the entry.
    const bool isNew = m_data->template_event.event_id == -1;
    if (m_data->insertEvent()) {
        // A new entry is found by the last id, a saved one by its own. Marking sets the seal for
        // that id; declining removes it only for a saved entry, as a new one needs no removal.
        const int id = isNew ? m_data->getLastId() : m_data->template_event.event_id;
        if (mark)
            m_data->updateSeal(m_data->template_event, id);
        else if (!isNew)
            m_data->removeSeal(id);
    }
    // The popup is left whether or not the insert succeeded.
    m_frame->AddPopupToAdd();
}

void AddSchedulePanelController::Cancel()
{
    if (!m_frame)
        return;
    // With unsaved changes the popup takes over, and the editor stays until it is answered.
    if (checkEditted()) {
        m_frame->ShowCancelPopup();
        return;
    }
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayReturnBtn);
    CloseAdd();
}

void AddSchedulePanelController::Delete()
{
    // Only opens the question; the entry is not deleted here.
    if (m_frame && deleteShown())
        m_frame->AddToDeletePopup();
}
