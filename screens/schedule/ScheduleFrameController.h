#pragma once

#include "platform/Routine.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AddSchedulePanelController;
class AddSettingController;
class AnimationController;
class CalendarPanelController;
class DeletePopupController;
class ScheduleDataManager;
class TimePicketController;

Q_MOC_INCLUDE("ui/AnimationController.h")
Q_MOC_INCLUDE("screens/schedule/AddSchedulePanelController.h")
Q_MOC_INCLUDE("screens/schedule/AddSettingController.h")
Q_MOC_INCLUDE("screens/schedule/CalendarPanelController.h")
Q_MOC_INCLUDE("screens/schedule/SchedulePopups.h")
Q_MOC_INCLUDE("screens/schedule/ScheduleDataManager.h")
Q_MOC_INCLUDE("screens/schedule/TimePicketController.h")

// The schedule screen over the talk: the calendar or the editor, the top bar's colour, the
// popups of the editor, and the way out when the screen closes.
class ScheduleFrameController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The editor is over the calendar.
    Q_PROPERTY(bool editorShown READ editorShown NOTIFY changed)
    // The calendar is built (it is behind the editor while that is open).
    Q_PROPERTY(bool calendarShown READ calendarShown NOTIFY changed)
    // 0 while open, -1 once closing.
    Q_PROPERTY(int state READ state NOTIFY changed)
    Q_PROPERTY(QColor topColor READ topColor NOTIFY changed)
    // A horizontal swipe steps the month.
    Q_PROPERTY(bool swipeActive READ swipeActive NOTIFY changed)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY changed)
    Q_PROPERTY(AnimationController *TimePickerPanel READ timePickerPanel CONSTANT)
    Q_PROPERTY(AnimationController *RemindPopup READ remindPopup CONSTANT)
    Q_PROPERTY(AnimationController *AddPopup READ addPopup CONSTANT)
    Q_PROPERTY(AnimationController *DeletePopup READ deletePopup CONSTANT)
    Q_PROPERTY(AnimationController *AlertPopup READ alertPopup CONSTANT)
    Q_PROPERTY(CalendarPanelController *calendar MEMBER m_calendar)
    Q_PROPERTY(AddSchedulePanelController *addPanel MEMBER m_addPanel)
    Q_PROPERTY(AddSettingController *addSetting MEMBER m_addSetting)
    Q_PROPERTY(TimePicketController *timePicker MEMBER m_timePicker)
    Q_PROPERTY(DeletePopupController *confirm MEMBER m_confirm)
    Q_PROPERTY(ScheduleDataManager *dataManager MEMBER m_data)
public:
    explicit ScheduleFrameController(QObject *parent = nullptr);

    bool editorShown() const { return m_editorShown; }
    bool calendarShown() const { return m_calendarShown; }
    int state() const { return m_state; }
    QColor topColor() const;
    bool swipeActive() const { return m_swipe && !m_editorShown; }
    QString alertMessage() const { return m_alertMessage; }
    AnimationController *timePickerPanel() const { return m_timePickerPanel; }
    AnimationController *remindPopup() const { return m_remindPopup; }
    AnimationController *addPopup() const { return m_addPopup; }
    AnimationController *deletePopup() const { return m_deletePopup; }
    AnimationController *alertPopup() const { return m_alertPopup; }

    Q_INVOKABLE void ShowCalendar();
    // Opens the editor on the entry the talk handed over, the calendar built behind it.
    Q_INVOKABLE void ShowDetail();
    Q_INVOKABLE void CalendarToAdd(bool isNew);
    Q_INVOKABLE void AddToCalendar();

    Q_INVOKABLE void AddToTimePicker(bool isStart);
    Q_INVOKABLE void AddToRemind();
    Q_INVOKABLE void AddToAddPopup();
    Q_INVOKABLE void AddToDeletePopup();
    Q_INVOKABLE void ShowCancelPopup();
    Q_INVOKABLE void ShowAlert(const QString &message);

    Q_INVOKABLE void TimePickerToAdd();
    Q_INVOKABLE void RemindToAdd();
    Q_INVOKABLE void AddPopupToAdd();
    Q_INVOKABLE void DeletePopupToAdd(bool yes);
    Q_INVOKABLE void CloseAlert();

    Q_INVOKABLE void DisableSwipe();
    Q_INVOKABLE void EnableSwipe();

    // The close button: the screen sinks away.
    Q_INVOKABLE void CloseScene();
    // The close animation has ended: the screen goes and the talk is left.
    Q_INVOKABLE void CloseAnimationEnded();

signals:
    void changed();

private:
    void showEditor(bool shown);
    void closePopup(AnimationController *popup);
    Routine buildCalendarLater();
    Routine closeEditorLater();

    bool m_editorShown = false;
    bool m_calendarShown = false;
    bool m_swipe = true;
    int m_state = 0;
    QString m_alertMessage;
    AnimationController *m_timePickerPanel;
    AnimationController *m_remindPopup;
    AnimationController *m_addPopup;
    AnimationController *m_deletePopup;
    AnimationController *m_alertPopup;
    AnimationController *m_scene;
    QPointer<CalendarPanelController> m_calendar;
    QPointer<AddSchedulePanelController> m_addPanel;
    QPointer<AddSettingController> m_addSetting;
    QPointer<TimePicketController> m_timePicker;
    QPointer<DeletePopupController> m_confirm;
    QPointer<ScheduleDataManager> m_data;
    RoutineHandle m_building;
    RoutineHandle m_closing;
};
