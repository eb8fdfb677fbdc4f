/*
 * Gives the alarm screen one way to the alarms, whether they live in the IOSForegroundManage
 * holder or, without one, in its own list. Saving goes through an AlarmPlanner on the database and
 * ends with alarmsChanged. The editor works on template_ and current_id, and its changes are
 * stored only through setAlarm. QML calls start() through componentComplete, once the object's
 * properties are set.
 */
#include "screens/alarm/AlarmDataManager.h"

#include "net/chat/SocketIOManager.h"
#include "planner/alarms/AlarmNotification.h"
#include "planner/alarms/IOSForegroundManage.h"
#include "platform/AnalyticsReporter.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "store/PrefKeys.h"

AlarmDataManager::AlarmDataManager(QObject *parent) : QObject(parent)
{
    // Without a chat session instance db stays null, and planner() then has nothing to save with.
    if (SocketIOManager::HasInstance())
        db = SocketIOManager::Instance()->DatabaseHelper.get();
    if (IOSForegroundManage *holder = IOSForegroundManage::Instance())
        connect(holder, &IOSForegroundManage::alarmsChanged, this, &AlarmDataManager::alarmsChanged);
}

AlarmDataManager::AlarmDataManager(DatabaseHelper &store, QObject *parent) : QObject(parent), db(&store)
{
    if (IOSForegroundManage *holder = IOSForegroundManage::Instance())
        connect(holder, &IOSForegroundManage::alarmsChanged, this, &AlarmDataManager::alarmsChanged);
}

AlarmDataManager::~AlarmDataManager() = default;

const std::array<QString, 6> &AlarmDataManager::voiceFiles()
{
    return AlarmNotification::voiceFiles;
}

void AlarmDataManager::init()
{
    // Only the index is reset: template_ keeps its content, and the alarms are looked up anew at
    // each getAlarms call.
    current_id = 0;
}

QList<TAlarm> &AlarmDataManager::getAlarms()
{
    IOSForegroundManage *holder = IOSForegroundManage::Instance();
    return holder ? holder->alarms : m_ownAlarms;
}

TAlarm AlarmDataManager::getCurrentAlarm()
{
    const QList<TAlarm> &alarms = getAlarms();
    // An index outside the list, as with an empty one, gives a default alarm.
    return current_id >= 0 && current_id < alarms.size() ? alarms[current_id].Clone() : TAlarm();
}

std::unique_ptr<AlarmPlanner> AlarmDataManager::planner()
{
    if (!db) {
        qCWarning(lumoraLog, "alarm not saved: no store");
        return nullptr;
    }
    return std::make_unique<AlarmPlanner>(*db);
}

void AlarmDataManager::setAlarm(const TAlarm &alarm, int index)
{
    // The signal below goes out even when there is no store and nothing was saved. Only one of the
    // two is emitted, because the constructor forwards the holder's signal and a second would
    // reach listeners twice.
    if (auto plan = planner()) {
        plan->setAlarm(getAlarms(), alarm, index);
        alarmsCheckDuplicated = plan->alarmsCheckDuplicated;
    }
    // Every screen on the shared alarms follows, this one through the holder.
    if (IOSForegroundManage *holder = IOSForegroundManage::Instance())
        emit holder->alarmsChanged();
    else
        emit alarmsChanged();
}

void AlarmDataManager::notifyAlarm(const TAlarm &alarm)
{
    if (auto plan = planner())
        plan->notifyAlarm(alarm, true);
}

QList<TAlarm> AlarmDataManager::RemoveDuplicatesAlarms(const QList<TAlarm> &list)
{
    return AlarmPlanner::RemoveDuplicatesAlarms(list);
}

void AlarmDataManager::OnAction(const QString &identifier)
{
    DebugLog::Show(QStringLiteral("Got action ") + identifier);
}

void AlarmDataManager::start()
{
    init();
    Preferences &preferences = Engine::instance()->preferences();
    // The key's presence decides, not its value. It is written when the hint appears, not when it
    // is closed, so leaving the screen early does not bring the hint back.
    if (!preferences.hasKey(PrefKeys::AlarmTutorial)) {
        m_tutorialShown = true;
        emit tutorialShownChanged();
        preferences.setInt(PrefKeys::AlarmTutorial, 1);
        preferences.save();
    }
    AnalyticsReporter::AnalyticsOpenAlarm();
}

void AlarmDataManager::CloseTutorial()
{
    if (!m_tutorialShown)
        return;
    m_tutorialShown = false;
    emit tutorialShownChanged();
}
