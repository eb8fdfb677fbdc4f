/*
 * Plans greetings as device notifications and posts them in the talk when their moment comes. Each
 * kind keeps its next moment in the store; a waiting routine reads it, plans the notification,
 * sleeps, posts the line and stores the following moment. start makes the first moments or loads
 * the saved delay, checks the last visit and starts the waits. Going to the background stops them
 * and plans the reminder to come back; returning starts them again, and moments that passed
 * meanwhile are then posted.
 */
#include "planner/greetings/EventNotificationManager.h"

#include "planner/ScheduleNotification.h"
#include "platform/Clock.h"
#include "platform/DateText.h"
#include "platform/DebugLog.h"
#include "platform/devices/LocalNotifications.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Lifecycle.h"
#include "platform/Preferences.h"
#include "store/DataSave.h"
#include "store/identity/Me.h"
#include "store/PrefKeys.h"
#include "store/profile/EventCalendar.h"

#include <QRandomGenerator>

namespace {

QDateTime now()
{
    return Engine::instance()->clock().localNow();
}

// A timer to the moment; at once when it has come.
WaitSeconds waitUntil(const QDateTime &moment)
{
    return wait(double(std::max<qint64>(0, now().msecsTo(moment))) / 1000.0);
}

QDateTime midnight(const QDate &day)
{
    return QDateTime(day, QTime(0, 0));
}

} // namespace

EventNotificationManager::EventNotificationManager(QObject *parent)
    : QObject(parent), m_random(QRandomGenerator::global())
{
    setObjectName(kObjectName);
}

EventNotificationManager::~EventNotificationManager()
{
    // The routines call into this object, so they have to end before it goes.
    stopWaiting();
}

QString EventNotificationManager::Key(int id)
{
    return PrefKeys::EventNotif(id);
}

void EventNotificationManager::sendNotif(int id, const QDateTime &sendTime)
{
    LocalNotifications &notifications = Engine::instance()->localNotifications();
    // A missing setting counts as on, so greetings are planned before the setting has been stored.
    if (DataSave::HasKey(PrefKeys::NotifSetting) &&
        DataSave::GetDataWithTypeInt(PrefKeys::NotifSetting) != 1) {
        notifications.cancel(id);
        return;
    }
    // Whole seconds, cut toward zero; a moment already past is not shown again.
    const qint64 seconds = now().msecsTo(sendTime) / 1000;
    // Cancelled rather than just skipped, so that a notification planned earlier under this id
    // does not outlive its plan.
    if (!sendTime.isValid() || seconds < 0) {
        notifications.cancel(id);
        return;
    }
    // One change, saved once: a stop halfway would leave the event without its notification.
    notifications.replaceOnce(id, seconds * 1000, ScheduleNotification::content());
}

QDateTime EventNotificationManager::getDay(int year, int month, int dayOfWeek, int n) const
{
    return EventCalendar::nthWeekday(year, month, dayOfWeek, n, m_delay);
}

QDateTime EventNotificationManager::getSendMothersDay(const QDateTime &now) const
{
    // The second Sunday of May, or next year's once this year's has passed: on 20 May 2024, 12 May
    // is over and the result falls on 11 May 2025.
    const QDateTime day = getDay(now.date().year(), 5, Qt::Sunday, 2);
    return now > day ? getDay(now.date().year() + 1, 5, Qt::Sunday, 2) : day;
}

QDateTime EventNotificationManager::getSendFathersDay(const QDateTime &now) const
{
    const QDateTime day = getDay(now.date().year(), 6, Qt::Sunday, 3);
    return now > day ? getDay(now.date().year() + 1, 6, Qt::Sunday, 3) : day;
}

QDateTime EventNotificationManager::getSendDate(const NotifEvent &event, const QDateTime &now) const
{
    // These two move with the calendar and take the delay through getDay; the other events have it
    // added at the end.
    if (event.id == GreetingTables::MOM)
        return getSendMothersDay(now);
    if (event.id == GreetingTables::DAD)
        return getSendFathersDay(now);
    QDateTime day = event.thisyear(now);
    // The year is chosen on the plain moment and the delay comes last. With an event at 12:00 and
    // a delay of 10, asking just after the greeting of 12:10 compares with 12:00 and gives next
    // year's.
    if (now > day)
        day = day.addYears(1);
    return day.addSecs(qint64(m_delay) * 60);
}

QDateTime EventNotificationManager::getNextBirthday(const QDateTime &now) const
{
    const QString text = DataSave::GetDataWithTypeString(PrefKeys::UserBirthday);
    // A birthday that cannot be parsed gives an invalid time, which the birthday wait takes as its
    // end.
    const auto birthday = EventCalendar::parseBirthday(text);
    return birthday ? EventCalendar::nextBirthday(*birthday, now) : QDateTime();
}

QDateTime EventNotificationManager::getRandomDate(const QDateTime &start)
{
    static constexpr int hours[] = {9, 12, 19};
    // bounded(2) gives 0 or 1, so the day is the start or the one after it: a start of 4 March
    // yields one of six moments, from 4 March 09:00 to 5 March 19:00.
    const QDate day = start.date().addDays(m_random->bounded(2));
    return QDateTime(day, QTime(hours[m_random->bounded(3)], 0));
}

void EventNotificationManager::initRandomNotif(const QDateTime &start)
{
    const QDateTime moment = getRandomDate(start);
    // The hour drawn in getRandomDate picks the table, so the two have to change together: an hour
    // other than 9 or 12 falls to the last table.
    const int hour = moment.time().hour();
    const std::array<QString, 10> &table = hour == 9    ? GreetingTables::morning
                                           : hour == 12 ? GreetingTables::noon
                                                        : GreetingTables::everning;
    store(PrefKeys::RandomTime, moment);
    DataSave::SaveDataWithTypeString(PrefKeys::RandomMessage, table[m_random->bounded(int(table.size()))]);
    store(PrefKeys::RandomDate, start);
}

void EventNotificationManager::SendBirthDayNotif()
{
    // The moment is read from the store, so a new birthday has to be stored there before this is
    // called.
    sendNotif(BIR_ID, stored(Key(BIR_ID)));
    // While the talk runs, the new birthday is waited for in place of any earlier one.
    if (isWaiting()) {
        m_birthdayLoop.stop();
        m_birthdayLoop = Engine::instance()->frames().start(birthdayLoop(), this);
    }
}

void EventNotificationManager::componentComplete()
{
    Lifecycle &lifecycle = Engine::instance()->lifecycle();
    connect(&lifecycle, &Lifecycle::background, this, &EventNotificationManager::toBackground);
    connect(&lifecycle, &Lifecycle::foreground, this, &EventNotificationManager::toForeground);
    GreetingsTalk *screen = talk();
    // With no talk set, start still does its planning; startWaiting then declines, and the next
    // return to the front tries again.
    if (!screen || screen->greetingsMayRun()) {
        start();
        return;
    }
    // Greetings come after the replayed log, not before it.
    screen->whenGreetingsMayRunChanges(this, [this, screen] {
        // Both tests are needed to start once: while the routine waits out its two frames,
        // m_started is still false.
        if (screen->greetingsMayRun() && !m_started && !m_starting.isRunning())
            m_starting = Engine::instance()->frames().start(startAfterFirstFrame(), this);
    });
}

// Their planning and the settings they write wait until the replayed log has been drawn: the
// pass of the frame that draws it, then the one after.
Routine EventNotificationManager::startAfterFirstFrame()
{
    co_await nextFrame();
    co_await nextFrame();
    start();
}

void EventNotificationManager::start()
{
    if (m_started)
        return;
    // toBackground and toForeground do nothing until this is set, so the last visit is not written
    // before the start has looked at it.
    m_started = true;
    if (!DataSave::HasKey(PrefKeys::IsFirstNotifNew))
        firstRun();
    else
        m_delay = DataSave::GetDataWithTypeInt(PrefKeys::DelayNotif);
    // Checked before the waits start, so the absence line goes ahead of greetings that came due
    // meanwhile.
    checkLastAccess();
    // A start in the background leaves the waits to toForeground.
    if (!Engine::instance()->lifecycle().isInBackground())
        startWaiting();
}

bool EventNotificationManager::isWaiting() const
{
    // The birthday routine is not counted, since it can be absent or finished while the others
    // still wait.
    return std::any_of(m_loops.begin(), m_loops.end(),
                       [](const RoutineHandle &loop) { return loop.isRunning(); });
}

void EventNotificationManager::firstRun()
{
    // Me writes the user id through to the store, where it is before Me is made.
    const Me *me = Me::HasInstance() ? Me::Instance() : nullptr;
    const QString userId = me ? me->getUserId() : DataSave::GetDataWithTypeString(PrefKeys::UserId);
    // Needed before the loop below, because getSendDate works the delay into the annual moments.
    m_delay = EventCalendar::delayMinutes(userId);
    DataSave::SaveDataWithTypeInt(PrefKeys::DelayNotif, m_delay);
    const QDateTime at = now();
    for (const NotifEvent &event : GreetingTables::annualEvents())
        store(Key(event.id), getSendDate(event, at));
    // Counting from tomorrow's midnight puts the first random greeting on tomorrow or the day
    // after.
    initRandomNotif(midnight(at.date().addDays(1)));
    // The flag is written last, so a first run that was cut short is done over at the next start.
    DataSave::SaveDataWithTypeInt(PrefKeys::IsFirstNotifNew, 1);
}

void EventNotificationManager::checkLastAccess()
{
    // While the flag is 1 the absence line has already been posted, and neither this method nor
    // setLastAccessNotif does anything more.
    if (DataSave::GetDataWithTypeInt(PrefKeys::LastAccessNotif) == 1 ||
        !DataSave::HasKey(PrefKeys::LastAccess))
        return;
    const QDateTime last = DateText::parse(DataSave::GetDataWithTypeString(PrefKeys::LastAccess));
    if (!last.isValid()) {
        qCWarning(lumoraLog, "last visit unreadable: no absence line");
        return;
    }
    // Back in time, or back at last: either way the reminder to come back is not wanted now.
    Engine::instance()->localNotifications().cancel(LAST_ACCESS_ID);
    const QDateTime at = now();
    // After a last visit on 1 March, a return up to 9 March 00:00 posts nothing; a later one posts
    // the line.
    if (at <= midnight(last.date().addDays(8)))
        return;
    DataSave::SaveDataWithTypeInt(PrefKeys::LastAccessNotif, 1);
    post(GreetingTables::LAST_ACCESS_MESS, at);
}

void EventNotificationManager::setLastAccessNotif()
{
    if (DataSave::GetDataWithTypeInt(PrefKeys::LastAccessNotif) == 1)
        return;
    const QDate today = now().date();
    DataSave::SaveDataWithTypeString(PrefKeys::LastAccess, DateText::format(today, DateText::kDay));
    // A visit on 1 March plans the reminder for 9 March 19:00 plus the delay. It uses one fixed
    // id, so each move to the background pushes the reminder on.
    sendNotif(LAST_ACCESS_ID, QDateTime(today.addDays(8), QTime(19, 0)).addSecs(qint64(m_delay) * 60));
}

void EventNotificationManager::startWaiting()
{
    // Called at the start and on each return; a second set of routines would post each greeting
    // twice.
    if (isWaiting())
        return;
    if (!talk()) {
        qCWarning(lumoraLog, "greetings wait for no talk: not started");
        return;
    }
    FrameLoop &frames = Engine::instance()->frames();
    for (const NotifEvent &event : GreetingTables::annualEvents())
        m_loops.append(frames.start(eventLoop(event), this));

    const QString birthdayKey = Key(BIR_ID);
    // Done once per store: a birthday already in the profile gets its first moment, while a moment
    // stored before is kept.
    if (!DataSave::HasKey(PrefKeys::NewBirthdayNotif)) {
        const QDateTime birthday = getNextBirthday(now());
        if (birthday.isValid() && !DataSave::HasKey(birthdayKey))
            store(birthdayKey, birthday);
        DataSave::SaveDataWithTypeInt(PrefKeys::NewBirthdayNotif, 1);
    }
    // Without a stored moment there is nothing to wait for; SendBirthDayNotif starts the routine
    // when a birthday is set later.
    if (DataSave::HasKey(birthdayKey))
        m_birthdayLoop = frames.start(birthdayLoop(), this);
    m_loops.append(frames.start(randomLoop(), this));
}

void EventNotificationManager::stopWaiting()
{
    for (RoutineHandle &loop : m_loops)
        loop.stop();
    // An empty list makes isWaiting false, which lets the next startWaiting build the routines
    // anew.
    m_loops.clear();
    m_birthdayLoop.stop();
}

void EventNotificationManager::toBackground()
{
    if (!m_started)
        return;
    setLastAccessNotif();
    stopWaiting();
}

void EventNotificationManager::toForeground()
{
    if (!m_started)
        return;
    checkLastAccess();
    startWaiting();
}

void EventNotificationManager::post(const QString &message, const QDateTime &time)
{
    // Without a talk the line is dropped, not kept for later.
    if (GreetingsTalk *screen = talk())
        screen->postGreeting(message, DateText::format(time, DateText::kTalk));
}

void EventNotificationManager::setTalk(QObject *talk)
{
    if (talk == m_talk)
        return;
    if (talk && !qobject_cast<GreetingsTalk *>(talk))
        qCWarning(lumoraLog, "greetings given a talk that takes no greetings (%s): the waits do not start",
                  talk->metaObject()->className());
    m_talk = talk;
    emit talkChanged();
}

GreetingsTalk *EventNotificationManager::talk() const
{
    // Null when no talk is set and also when the object set takes no greetings, so callers need
    // just one test.
    return qobject_cast<GreetingsTalk *>(m_talk.data());
}

QDateTime EventNotificationManager::stored(const QString &key) const
{
    const QDateTime moment = DateText::parse(DataSave::GetDataWithTypeString(key), DateText::kMoment);
    if (!moment.isValid())
        qCWarning(lumoraLog, "greeting moment %s missing or unreadable: its wait ends", qUtf8Printable(key));
    return moment;
}

void EventNotificationManager::store(const QString &key, const QDateTime &moment)
{
    // stored parses with the same format; changing it here alone would make saved moments
    // unreadable and end their waits.
    DataSave::SaveDataWithTypeString(key, DateText::format(moment, DateText::kMoment));
}

QDateTime EventNotificationManager::after(const QDateTime &now, const QDateTime &posted)
{
    // The next moment is sought from at least one second after the posted one. Asked at exactly
    // 12:00:00 for a greeting of 12:00:00, the strict comparisons in getSendDate would return the
    // same moment again.
    return std::max(now, posted.addSecs(1));
}

// The parameter is taken by value because the coroutine outlives the call: a reference to the
// caller's temporary would dangle after the first wait.
Routine EventNotificationManager::waitLoop(Wait kind)
{
    bool planned = false;
    for (;;) {
        QDateTime moment = stored(kind.key);
        if (!moment.isValid())
            co_return;
        if (now() >= moment) {
            // Taken before kind.next runs, because for the random greeting that call stores a new
            // message over this one.
            const QString message = kind.message();
            const QDateTime next = kind.next(after(now(), moment));
            // With no next moment the wait ends before posting, and the stored moment stays as it
            // was.
            if (!next.isValid())
                co_return;
            // Stamped with the moment it was due, so a greeting that passed while the app was away
            // shows its own time.
            post(message, moment);
            moment = next;
            store(kind.key, moment);
            planned = false;
        }
        // If the timer ends slightly early, the loop goes round and waits out the rest without
        // planning the same notification again.
        if (!planned) {
            sendNotif(kind.id, moment);
            planned = true;
        }
        co_await waitUntil(moment);
    }
}

Routine EventNotificationManager::eventLoop(const NotifEvent &event)
{
    // The functions hold copies of the event, since they are called long after this method has
    // returned.
    return waitLoop({event.id, Key(event.id), [message = event.message] { return message; },
                     [this, event](const QDateTime &from) { return getSendDate(event, from); }});
}

Routine EventNotificationManager::birthdayLoop()
{
    // A birthday taken out of the profile has no next one: its wait ends ungreeted.
    return waitLoop({BIR_ID, Key(BIR_ID), [] { return GreetingTables::BIRTHDAY_MESSAGE; },
                     [this](const QDateTime &from) { return getNextBirthday(from); }});
}

Routine EventNotificationManager::randomLoop()
{
    // Read when the greeting is posted, not when the routine starts, as each period stores its own
    // text.
    const auto message = [] { return DataSave::GetDataWithTypeString(PrefKeys::RandomMessage); };
    return waitLoop({RAN_MES_ID, PrefKeys::RandomTime, message, [this](const QDateTime &from) {
                         // Periods start three days apart while the app is used, else tomorrow.
                         const QDateTime period = stored(PrefKeys::RandomDate);
                         const QDate today = from.date();
                         // For a period that began on 1 March, asking on 1 to 3 March gives 4
                         // March; asking on 4 March is too late for that and gives 5 March.
                         const QDate next = period.isValid() && today <= period.date().addDays(2)
                                                ? period.date().addDays(3)
                                                : today.addDays(1);
                         initRandomNotif(midnight(next));
                         // initRandomNotif returns nothing; the moment it drew comes back through
                         // the store.
                         return stored(PrefKeys::RandomTime);
                     }});
}
