/*
 * Ties two switches to two stored integers: StartView() loads them, and a turn by the user writes
 * 1 or 0 back. Turning notifications also has the chat session send or clear the schedule.
 */
#include "screens/settings/SoundSettingManager.h"

#include "net/chat/SocketIOManager.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "screens/settings/CustomSliderScript.h"
#include "store/PrefKeys.h"

SoundSettingManager::SoundSettingManager(QObject *parent)
    : QObject(parent), m_notif(new CustomSliderScript(this)), m_voice(new CustomSliderScript(this))
{
    // switched() comes from setOn() alone, so StartView() showing the stored values neither writes
    // them back nor sends the schedule.
    connect(m_notif, &CustomSliderScript::switched, this, &SoundSettingManager::notificationsSwitched);
    connect(m_voice, &CustomSliderScript::switched, this,
            [](bool on) { Engine::instance()->preferences().setInt(PrefKeys::VoiceSetting, on ? 1 : 0); });
}

void SoundSettingManager::StartView()
{
    const Preferences &prefs = Engine::instance()->preferences();
    // A setting not stored yet reads as 1 and shows on; a stored value other than 1 shows off.
    m_notif->StartView(prefs.getInt(PrefKeys::NotifSetting, 1) == 1);
    m_voice->StartView(prefs.getInt(PrefKeys::VoiceSetting, 1) == 1);
}

void SoundSettingManager::notificationsSwitched(bool on)
{
    // Stored before the session is looked up, so the choice is kept even without one.
    Engine::instance()->preferences().setInt(PrefKeys::NotifSetting, on ? 1 : 0);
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
