#pragma once

#include "net/chat/SocketIOManager.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "screens/schedule/AddSchedulePanelController.h"
#include "screens/schedule/AddSettingController.h"
#include "screens/schedule/CalendarPanelController.h"
#include "screens/schedule/RemindPopupController.h"
#include "screens/schedule/ScheduleDataManager.h"
#include "screens/schedule/ScheduleFrameController.h"
#include "screens/schedule/SchedulePopups.h"
#include "screens/schedule/SealSettingController.h"
#include "screens/schedule/SwipeDetector.h"
#include "screens/schedule/TimePicketController.h"
#include "store/DatabaseHelper.h"
#include "store/PrefKeys.h"
#include "store/TSchedule.h"
#include "tests/support/TestEngine.h"

#include <QQuickItem>

// An entry as the editor stores it.
inline TSchedule scheduleEntry(const QString &name, const QString &start, const QString &end = QString(),
                               const QString &seal = QStringLiteral("default"))
{
    TSchedule entry;
    entry.event_name = name;
    entry.start_time = start;
    entry.end_time = end;
    entry.event_seal = seal;
    return entry;
}

// The schedule scene as the talk's menu opens it, over the test engine's store, with its
// controllers at hand. The first-visit hint is behind the user unless asked for.
struct ScheduleScreen
{
    explicit ScheduleScreen(TestEngine &t, bool firstVisit = false) : t(t)
    {
        if (!firstVisit)
            t.engine().preferences().setInt(PrefKeys::ScheduleTutorial, 1);
    }
    // Loads the scene; false when it does not come up whole.
    bool open()
    {
        // The store is the chat session's, as the talk under the screen has started it.
        if (SocketIOManager::HasInstance() && !SocketIOManager::Instance()->DatabaseHelper)
            SocketIOManager::Instance()->start();
        Scenes &scenes = t.engine().scenes();
        if (!scenes.loadAdditive(QStringLiteral("Schedule")))
            return false;
        root = qobject_cast<QQuickItem *>(scenes.sceneRoot(QStringLiteral("Schedule")));
        if (!root)
            return false;
        frame = root->findChild<ScheduleFrameController *>();
        calendar = root->findChild<CalendarPanelController *>();
        panel = root->findChild<AddSchedulePanelController *>();
        setting = root->findChild<AddSettingController *>();
        seals = root->findChild<SealSettingController *>();
        picker = root->findChild<TimePicketController *>();
        remind = root->findChild<RemindPopupController *>();
        sealQuestion = root->findChild<AddPopupController *>();
        confirm = root->findChild<DeletePopupController *>();
        data = root->findChild<ScheduleDataManager *>();
        swipe = root->findChild<SwipeDetector *>();
        t.advance(0.3);
        return frame && calendar && panel && setting && seals && picker && remind && sealQuestion &&
               confirm && data && data->db && swipe;
    }
    DatabaseHelper &db() const { return *data->db; }
    // Stores the entry, rebuilds the calendar, and gives the entry's id.
    int insert(TSchedule entry) const
    {
        if (!data->db->InsertSchedule(entry))
            return -1;
        // The calendar shows what is stored when it is built.
        calendar->showCalendar();
        return data->db->getLastSchedule().value_or(-1);
    }
    const DateCellController &cell(const QDate &day) const
    {
        return calendar->calendar()->cells().at(calendar->calendar()->indexOf(day));
    }
    QDate chosen() const { return data->template_date; }
    QList<ScheduleItemController> items() const { return calendar->frame()->items(); }
    // The editor on a new entry of the chosen day, after the add button's wait.
    bool addNew()
    {
        calendar->AddButton();
        return t.advanceUntil([this] { return frame->editorShown(); }, 1);
    }
    // The editor on the chosen day's first entry.
    bool openFirst()
    {
        calendar->OpenItem(0);
        return frame->editorShown();
    }

    TestEngine &t;
    QQuickItem *root = nullptr;
    ScheduleFrameController *frame = nullptr;
    CalendarPanelController *calendar = nullptr;
    AddSchedulePanelController *panel = nullptr;
    AddSettingController *setting = nullptr;
    SealSettingController *seals = nullptr;
    TimePicketController *picker = nullptr;
    RemindPopupController *remind = nullptr;
    AddPopupController *sealQuestion = nullptr;
    DeletePopupController *confirm = nullptr;
    ScheduleDataManager *data = nullptr;
    SwipeDetector *swipe = nullptr;
};
