#include "screens/alarm/AlarmAreaController.h"

#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "screens/alarm/AlarmDataManager.h"
#include "screens/alarm/AlarmListController.h"
#include "screens/settings/CustomSliderScript.h"
#include "store/PrefKeys.h"

AlarmAreaController::AlarmAreaController(int id, AlarmListController *list)
    : QObject(list), m_id(id), m_list(list), m_enable(new CustomSliderScript(this))
{
    connect(m_enable, &CustomSliderScript::switched, this, &AlarmAreaController::switched);
}

QString AlarmAreaController::accessibleName() const
{
    const QString repeat =
        m_repeat.trimmed().isEmpty() ? QStringLiteral("くりかえしなし") : m_repeat.trimmed();
    return m_time + QStringLiteral("、") + repeat + QStringLiteral("、") +
           (alarm.is_enable ? QStringLiteral("オン") : QStringLiteral("オフ"));
}

void AlarmAreaController::initView()
{
    setView();
    m_enable->StartView(alarm.is_enable);
}

void AlarmAreaController::setView()
{
    AlarmDataManager *data = m_list->dataManager();
    if (!data)
        return;
    const QList<TAlarm> &alarms = data->getAlarms();
    // Without the shared alarms (their table could not be read) nothing was saved: the row
    // shows the default alarm rather than a switch turned for nothing.
    alarm = m_id < alarms.size() ? alarms.at(m_id) : TAlarm();
    m_enable->StartView(alarm.is_enable);

    m_time = alarm.getTimeText();
    // An alarm made by an older version kept its time in the preferences.
    const Preferences &preferences = Engine::instance()->preferences();
    if (m_time == QStringLiteral("0:00") && preferences.hasKey(PrefKeys::AlarmTime(m_id)))
        m_time = preferences.getString(PrefKeys::AlarmTime(m_id));
    m_voice = alarm.getVoiceText();
    const QString repeat = alarm.getRepeatText();
    m_repeat = repeat == QStringLiteral("しない") ? QString() : repeat;
    emit changed();
}

void AlarmAreaController::switched(bool on)
{
    AlarmDataManager *data = m_list->dataManager();
    if (!data)
        return;
    alarm.is_enable = on;
    data->setAlarm(alarm, m_id);
    setView();
}
