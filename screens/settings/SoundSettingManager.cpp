#include "screens/settings/SoundSettingManager.h"

#include "screens/settings/CustomSliderScript.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "net/chat/SocketIOManager.h"

SoundSettingManager::SoundSettingManager(QObject *parent)
    : QObject(parent), m_notif(new CustomSliderScript(this)), m_voice(new CustomSliderScript(this))
{
    connect(m_notif, &CustomSliderScript::switched, this, &SoundSettingManager::notificationsSwitched);
    connect(m_voice, &CustomSliderScript::switched, this,
            [](bool on) { Engine::instance()->preferences().setInt(kVoiceKey, on ? 1 : 0); });
}

void SoundSettingManager::StartView()
{
    const Preferences &prefs = Engine::instance()->preferences();
    m_notif->StartView(prefs.getInt(kNotifKey, 1) == 1);
    m_voice->StartView(prefs.getInt(kVoiceKey, 1) == 1);
}

void SoundSettingManager::notificationsSwitched(bool on)
{
    Engine::instance()->preferences().setInt(kNotifKey, on ? 1 : 0);
    SocketIOManager *session = SocketIOManager::Instance();
    if (!session) {
        qCWarning(lumoraLog, "notification setting stored; the reminders follow at the next start");
        return;
    }
    if (on)
        session->sendSchedule();
    else
        session->clearSchedule();
}
