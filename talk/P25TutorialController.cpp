#include "talk/P25TutorialController.h"

#include "platform/devices/LocationService.h"
#include "platform/Engine.h"
#include "platform/Preferences.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "store/PrefKeys.h"
#include "talk/LumoTalkController.h"
#include "ui/AnimationController.h"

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
    if (m_talk) {
        disconnect(m_talk, nullptr, this, nullptr);
        disconnect(m_talk->callPanel()->callPanel(), nullptr, this, nullptr);
        m_talk->holdCalls(false);
    }
    m_talk = talk;
    if (m_talk) {
        connect(m_talk, &LumoTalkController::stateChanged, this, &P25TutorialController::update);
        connect(m_talk, &LumoTalkController::messageInputTextChanged, this, &P25TutorialController::update);
        connect(m_talk->callPanel()->callPanel(), &AnimationController::activeChanged, this,
                &P25TutorialController::update);
    }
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

void P25TutorialController::NoticeGone()
{
    if (m_talk && !m_shown)
        m_talk->holdCalls(false);
}

void P25TutorialController::close()
{
    Engine::instance()->location().stop();
    m_due = false;
    update();
}

bool P25TutorialController::talkIsFree() const
{
    // Not over her greeting or her call, and not over a line being typed: the keys would go to
    // the notice.
    return !m_talk || (!m_talk->stopAction() && !m_talk->callPanel()->callPanel()->isActive() &&
                       m_talk->messageInputText().isEmpty());
}

void P25TutorialController::update()
{
    // Once up, it stays until it is answered: one overlay at a time.
    const bool shown = m_due && (m_shown || talkIsFree());
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (m_shown)
        prefs().setInt(PrefKeys::UpdateP3, 1);
    // Released once the card has gone (NoticeGone), so that the call's panel comes after it.
    if (m_talk && m_shown)
        m_talk->holdCalls(true);
    emit shownChanged();
}
