/*
 * Passes the popups' answers on: the seal answer to the edit panel, the confirm answer to the data
 * manager and the frame.
 */
#include "screens/schedule/SchedulePopups.h"

#include "screens/schedule/AddSchedulePanelController.h"
#include "screens/schedule/ScheduleDataManager.h"
#include "screens/schedule/ScheduleFrameController.h"

void AddPopupController::Yes()
{
    if (m_panel)
        m_panel->saveWithSeal(true);
}

void AddPopupController::No()
{
    if (m_panel)
        m_panel->saveWithSeal(false);
}

void DeletePopupController::setDelete(bool isDelete)
{
    if (m_isDelete == isDelete)
        return;
    m_isDelete = isDelete;
    emit modeChanged();
}

void DeletePopupController::Yes()
{
    // Deletion comes before the frame is told, so the calendar is shown again after it.
    if (m_isDelete && m_data)
        m_data->deleteEvent();
    if (m_frame)
        m_frame->DeletePopupToAdd(true);
}

void DeletePopupController::No()
{
    if (m_frame)
        m_frame->DeletePopupToAdd(false);
}
