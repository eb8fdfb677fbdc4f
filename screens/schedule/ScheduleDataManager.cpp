/*
 * Holds the entry being edited and carries its changes to the store, the device reminder and the
 * talk's strip, in that order when saving. The calendar reads its days and seals through here too.
 * Everything goes through db, which may be null: reads then give a fallback and writes report
 * false. On start it picks the frame's first view and shows the hint on a first visit.
 */
#include "screens/schedule/ScheduleDataManager.h"

#include "net/chat/SocketIOManager.h"
#include "planner/RemindStripHook.h"
#include "planner/ScheduleReminders.h"
#include "platform/AnalyticsReporter.h"
#include "platform/DateText.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "screens/schedule/ScheduleFrameController.h"
#include "store/DatabaseHelper.h"
#include "store/PrefKeys.h"
#include "store/ScheduleDayData.h"

ScheduleDataManager::ScheduleDataManager(QObject *parent) : QObject(parent)
{
    // Borrowed from the chat session, which keeps ownership; without a session db stays null.
    if (SocketIOManager::HasInstance())
        db = SocketIOManager::Instance()->DatabaseHelper.get();
}

ScheduleDataManager::ScheduleDataManager(DatabaseHelper &store, QObject *parent) : QObject(parent), db(&store)
{
}

const QStringList &ScheduleDataManager::sealNames()
{
    static const QStringList names{
        QStringLiteral("birthday"), QStringLiteral("salon"),    QStringLiteral("lesson"),
        QStringLiteral("drink"),    QStringLiteral("travel"),   QStringLiteral("special"),
        QStringLiteral("work"),     QStringLiteral("shopping"), QStringLiteral("hospital"),
        QStringLiteral("date"),
    };
    return names;
}

bool ScheduleDataManager::insertEvent()
{
    if (!db) {
        qCWarning(lumoraLog, "schedule not saved: no store");
        return false;
    }
    AnalyticsReporter::AnalyticsUseSeal(template_event.event_seal);
    // A new reminder for the day of the hidden header cards brings them back.
    Preferences &prefs = Engine::instance()->preferences();
    const QString hiddenOn = prefs.getString(PrefKeys::HideRemind);
    // The first ten characters of start_time are its "yyyy-MM-dd" day, the form the hidden day is
    // compared in.
    if (template_event.isRemind && template_event.start_time.left(10) == hiddenOn)
        prefs.setString(PrefKeys::HideRemind, QString());
    // An event_id of -1 marks an entry not stored yet, so it is inserted; any other id updates its
    // row.
    const bool saved = template_event.event_id == -1
                           ? db->InsertSchedule(template_event)
                           : db->UpdateSchedule(template_event, template_event.event_id);
    if (!saved)
        return false;
    // A reminder switched off is not left to fire from the time it was on.
    if (!template_event.isRemind && template_event.event_id != -1)
        ScheduleReminders(*db).cancel(template_event.event_id);
    // Reached only once the row is written, so a failed save leaves the reminder and the strip
    // untouched.
    sendNotification();
    updateRemindView();
    return true;
}

bool ScheduleDataManager::deleteEvent()
{
    // An entry that was never stored has no row, reminder or seals to remove.
    if (!db || template_event.event_id == -1)
        return false;
    ScheduleReminders(*db).cancel(template_event.event_id);
    const bool deleted = db->DeleteSchedule(template_event.event_id);
    db->RemoveDateData(template_event.event_id);
    updateRemindView();
    // Reports the row's deletion alone; the day seals and the strip are dealt with whatever it
    // gave.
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

TDateData ScheduleDataManager::GetDateData(const QDate &day) const
{
    // A missing store and a failed read both end as nullopt, so callers get a day with its date
    // set and the "default" seal in either case.
    std::optional<TDateData> data = db ? ScheduleDayData::GetDateData(*db, day) : std::nullopt;
    if (data)
        return *data;
    TDateData empty;
    empty.date = QDateTime(day, QTime(0, 0));
    empty.seal = QStringLiteral("default");
    return empty;
}

bool ScheduleDataManager::CheckFirstSchedule(const QString &day) const
{
    return db ? db->CheckFirstSchedule(template_event.event_id, day).value_or(true) : true;
}

bool ScheduleDataManager::updateSeal(const TSchedule &schedule, int id)
{
    return db && ScheduleDayData::updateSeal(*db, schedule, id);
}

bool ScheduleDataManager::removeSeal(int id)
{
    return db && ScheduleDayData::removeSeal(*db, id);
}

QUrl ScheduleDataManager::getSeal(const QString &name)
{
    // The name goes into the path only if it is on the list, so an empty or unknown one still
    // leads to the default picture.
    const QString file = sealNames().contains(name) ? name : QStringLiteral("default");
    return QUrl(QStringLiteral("qrc:/Lumora/screens/schedule/seals/%1.svg").arg(file));
}

void ScheduleDataManager::start()
{
    Preferences &prefs = Engine::instance()->preferences();
    if (frameController) {
        // Any value but "YES", a missing one included, opens the calendar.
        if (prefs.getString(PrefKeys::OpenSchedule) == u"YES")
            frameController->ShowDetail();
        else
            frameController->ShowCalendar();
    }
    // The key's presence counts, not its value. It is written as soon as the hint appears, so the
    // hint does not return even if the screen is left without closing it.
    if (!prefs.hasKey(PrefKeys::ScheduleTutorial)) {
        m_tutorialShown = true;
        emit tutorialChanged();
        prefs.setInt(PrefKeys::ScheduleTutorial, 1);
        // Swiping stays off under the hint until CloseTutorial turns it on again.
        if (frameController)
            frameController->DisableSwipe();
    }
    AnalyticsReporter::AnalyticsOpenSchedule();
}

void ScheduleDataManager::CloseTutorial()
{
    // A second call neither signals again nor touches the swipe.
    if (!m_tutorialShown)
        return;
    m_tutorialShown = false;
    emit tutorialChanged();
    if (frameController)
        frameController->EnableSwipe();
}
