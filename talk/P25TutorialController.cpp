#include "talk/P25TutorialController.h"

#include "platform/devices/LocationService.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/PrefKeys.h"
#include "talk/LumoTalkController.h"

namespace {
Preferences &prefs()
{
    return Engine::instance()->preferences();
}
} // namespace

LumoTalkController *P25TutorialController::talk() const
{
    return m_talk;
}

void P25TutorialController::setTalk(LumoTalkController *talk)
{
    if (talk == m_talk)
        return;
    if (m_talk)
        disconnect(m_talk, nullptr, this, nullptr);
    m_talk = talk;
    if (m_talk)
        connect(m_talk, &LumoTalkController::stateChanged, this, &P25TutorialController::update);
    emit talkChanged();
    update();
}

void P25TutorialController::componentComplete()
{
    // The talk's greeting starts when the talk is complete, which may come after this object.
    QMetaObject::invokeMethod(this, &P25TutorialController::open, Qt::QueuedConnection);
}

void P25TutorialController::open()
{
    Engine::instance()->location().start();
    m_due = !prefs().hasKey(PrefKeys::UpdateP3);
    update();
}

void P25TutorialController::OKButtonClick()
{
    // A second tap in the same moment finds the notice gone.
    if (!m_shown)
        return;
    close();
    if (m_talk)
        m_talk->PushMemo();
}

void P25TutorialController::NoButtonClick()
{
    if (!m_shown)
        return;
    close();
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopClose);
}

void P25TutorialController::close()
{
    Engine::instance()->location().stop();
    m_due = false;
    update();
}

void P25TutorialController::update()
{
    const bool shown = m_due && !(m_talk && m_talk->stopAction());
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (m_shown)
        prefs().setInt(PrefKeys::UpdateP3, 1);
    emit shownChanged();
}
