/*
 * Switches the schedule screen between calendar and editor and runs the editor's popups.
 * CalendarToAdd leads into the editor; AddToCalendar leads back, and saving, deleting and leaving
 * by way of the popups end there too. One changed() signal covers the screen's visible state. Two
 * delayed steps run as routines on the engine's frame loop. The panels are assigned as properties
 * and tested before each use.
 */
#include "screens/schedule/ScheduleFrameController.h"

#include "net/status/DataManager.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Preferences.h"
#include "screens/schedule/AddSchedulePanelController.h"
#include "screens/schedule/AddSettingController.h"
#include "screens/schedule/CalendarPanelController.h"
#include "screens/schedule/ScheduleDataManager.h"
#include "screens/schedule/SchedulePopups.h"
#include "screens/schedule/TimePicketController.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/PrefKeys.h"
#include "ui/AnimationController.h"

ScheduleFrameController::ScheduleFrameController(QObject *parent)
    : QObject(parent), m_timePickerPanel(new AnimationController(this)),
      m_remindPopup(new AnimationController(this)), m_addPopup(new AnimationController(this)),
      m_deletePopup(new AnimationController(this)), m_alertPopup(new AnimationController(this)),
      m_scene(new AnimationController(this))
{
}

QColor ScheduleFrameController::topColor() const
{
    return m_editorShown ? QColor(251, 224, 232, 255) : QColor(Qt::white);
}

void ScheduleFrameController::showEditor(bool shown)
{
    if (m_editorShown == shown)
        return;
    m_editorShown = shown;
    emit changed();
}

void ScheduleFrameController::ShowCalendar()
{
    showEditor(false);
    // Only the first showing has to announce the flag, but showCalendar() below runs on each call,
    // so the entries are shown afresh.
    if (!m_calendarShown) {
        m_calendarShown = true;
        emit changed();
    }
    if (m_calendar)
        m_calendar->showCalendar();
    EnableSwipe();
}

void ScheduleFrameController::ShowDetail()
{
    Engine::instance()->preferences().setString(PrefKeys::OpenSchedule, QStringLiteral("NO"));
    if (m_addPanel)
        m_addPanel->UpdateScheduleDetails();
    CalendarToAdd(false);
    m_building = Engine::instance()->frames().start(buildCalendarLater(), this);
}

// Runs after ShowDetail has put the editor up. Swiping is left off, as the editor still covers the
// calendar; AddToCalendar turns it on later.
Routine ScheduleFrameController::buildCalendarLater()
{
    co_await wait(0.5);
    m_calendarShown = true;
    emit changed();
    if (m_calendar)
        m_calendar->showCalendar();
}

void ScheduleFrameController::CalendarToAdd(bool isNew)
{
    showEditor(true);
    // swipeActive() is false under the editor anyway; clearing m_swipe as well means the way back
    // must pass EnableSwipe, which can still refuse.
    DisableSwipe();
    if (m_addPanel)
        m_addPanel->open(isNew);
}

void ScheduleFrameController::AddToCalendar()
{
    // Makes a second call harmless, such as a delayed close that arrives when the editor has
    // already gone.
    if (!m_editorShown)
        return;
    showEditor(false);
    if (m_addPanel)
        m_addPanel->hidden();
    // After ShowDetail the editor can be left before buildCalendarLater has set this, so it is set
    // here too.
    m_calendarShown = true;
    emit changed();
    if (m_calendar)
        m_calendar->showCalendar();
    EnableSwipe();
}

void ScheduleFrameController::AddToTimePicker(bool isStart)
{
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopOpen);
    if (m_timePicker)
        m_timePicker->open(isStart);
    m_timePickerPanel->Open();
}

void ScheduleFrameController::AddToRemind()
{
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopOpen);
    m_remindPopup->Open();
}

void ScheduleFrameController::AddToAddPopup()
{
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopOpen);
    m_addPopup->Open();
}

void ScheduleFrameController::AddToDeletePopup()
{
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopOpen);
    // One popup asks both questions. The mode is set before it opens, since it picks the message
    // and decides whether Yes deletes; ShowCancelPopup sets it to false, so Yes there only leaves
    // the editor.
    if (m_confirm)
        m_confirm->setDelete(true);
    m_deletePopup->Open();
}

void ScheduleFrameController::ShowCancelPopup()
{
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopOpen);
    if (m_confirm)
        m_confirm->setDelete(false);
    m_deletePopup->Open();
}

void ScheduleFrameController::ShowAlert(const QString &message)
{
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopOpen);
    m_alertMessage = message;
    emit changed();
    m_alertPopup->Open();
}

void ScheduleFrameController::closePopup(AnimationController *popup)
{
    if (!popup->isActive() || popup->isClosing())
        return;
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopClose);
    popup->Close();
}

// The setting is refreshed even when the panel was already closing, as closePopup then merely
// returns.
void ScheduleFrameController::TimePickerToAdd()
{
    closePopup(m_timePickerPanel);
    if (m_addPanel)
        m_addPanel->updateSetting();
}

void ScheduleFrameController::RemindToAdd()
{
    closePopup(m_remindPopup);
    if (m_addPanel)
        m_addPanel->updateSetting();
}

void ScheduleFrameController::AddPopupToAdd()
{
    closePopup(m_addPopup);
    AddToCalendar();
}

// No closes the popup and keeps the editor. Yes also starts the delayed return to the calendar,
// and the isRunning() test keeps a double tap from starting it twice.
void ScheduleFrameController::DeletePopupToAdd(bool yes)
{
    closePopup(m_deletePopup);
    if (yes && !m_closing.isRunning())
        m_closing = Engine::instance()->frames().start(closeEditorLater(), this);
}

Routine ScheduleFrameController::closeEditorLater()
{
    co_await wait(0.2);
    AddToCalendar();
}

void ScheduleFrameController::CloseAlert()
{
    closePopup(m_alertPopup);
}

void ScheduleFrameController::DisableSwipe()
{
    if (!m_swipe)
        return;
    m_swipe = false;
    emit changed();
}

// While the hint is shown the call has no effect and is not remembered, so it has to be made again
// once the hint is closed.
void ScheduleFrameController::EnableSwipe()
{
    // The first-visit hint keeps the calendar still until it is closed.
    if (m_swipe || (m_data && m_data->tutorialShown()))
        return;
    m_swipe = true;
    emit changed();
}

// Closing takes two steps: this sets the state that the view animates on, and CloseAnimationEnded
// then closes the scene. The state does not return to 0 here, so repeated taps do nothing.
void ScheduleFrameController::CloseScene()
{
    if (m_state == -1)
        return;
    m_state = -1;
    emit changed();
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayReturnBtn);
}

void ScheduleFrameController::CloseAnimationEnded()
{
    m_scene->CloseCurrentScene();
}
