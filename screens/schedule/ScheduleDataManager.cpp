#include "screens/schedule/ScheduleDataManager.h"

#include "net/chat/SocketIOManager.h"
#include "planner/RemindStripHook.h"
#include "planner/ScheduleReminders.h"
#include "platform/DateText.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "store/DatabaseHelper.h"
#include "store/PrefKeys.h"

ScheduleDataManager::ScheduleDataManager(QObject *parent) : QObject(parent)
{
    if (SocketIOManager::HasInstance())
        db = SocketIOManager::Instance()->DatabaseHelper.get();
}

ScheduleDataManager::ScheduleDataManager(DatabaseHelper &store, QObject *parent) : QObject(parent), db(&store)
{
}

bool ScheduleDataManager::insertEvent()
{
    if (!db) {
        qCWarning(lumoraLog, "schedule not saved: no store");
        return false;
    }
    // A new reminder for the day of the hidden header cards brings them back.
    Preferences &prefs = Engine::instance()->preferences();
    const QString hiddenOn = prefs.getString(PrefKeys::HideRemind);
    if (template_event.isRemind && template_event.start_time.left(10) == hiddenOn)
        prefs.setString(PrefKeys::HideRemind, QString());
    const bool saved = template_event.event_id == -1
                           ? db->InsertSchedule(template_event)
                           : db->UpdateSchedule(template_event, template_event.event_id);
    if (!saved)
        return false;
    // A reminder switched off is not left to fire from the time it was on.
    if (!template_event.isRemind && template_event.event_id != -1)
        ScheduleReminders(*db).cancel(template_event.event_id);
    sendNotification();
    updateRemindView();
    return true;
}

bool ScheduleDataManager::deleteEvent()
{
    if (!db || template_event.event_id == -1)
        return false;
    ScheduleReminders(*db).cancel(template_event.event_id);
    const bool deleted = db->DeleteSchedule(template_event.event_id);
    db->RemoveDateData(template_event.event_id);
    updateRemindView();
    return deleted;
}

void ScheduleDataManager::sendNotification()
{
    if (db)
        ScheduleReminders(*db).sendNotification(template_event);
}

void ScheduleDataManager::updateRemindView()
{
    RemindStripHook::refreshOpen();
}

int ScheduleDataManager::getLastId()
{
    return db ? db->getLastSchedule().value_or(-1) : -1;
}
