/*
 * Runs a telephone call over the talk as a state machine driven by taps, timed routines and the
 * voice player. CallStart rings and starts missCall; CallButtonPush takes the call, starts take
 * and plays the recording; the end of the voice or a hang-up leads to beginEnd, whose
 * closeAfterEnd shuts the panel. Each change of course first stops the routines of the course
 * before, or a stale timer would overwrite the new state. message_id has to be set before
 * CallStart, which reads it.
 */
#include "talk/CallPanelController.h"

#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Scenes.h"
#include "sound/CorvelBgmPlayer.h"
#include "sound/CorvelSoundEffectPlayer.h"
#include "sound/CorvelVoicePlayer.h"
#include "talk/LumoTalkController.h"
#include "talk/markup/TalkMarkup.h"
#include "ui/AnimationController.h"

#include <QQuickItem>

#include <algorithm>
#include <utility>

namespace {
const QString kNoticesScene = QStringLiteral("Osirase");
const QString kSettingsScene = QStringLiteral("UserSetting");
const QString kWebPage = QStringLiteral("WebView");

// The objects of a scene named as its web page, the root among them.
QList<QObject *> webPagesOf(QObject *root)
{
    QList<QObject *> pages;
    if (!root)
        return pages;
    // findChildren leaves out the object it is called on, so the root is tested on its own.
    if (root->objectName() == kWebPage)
        pages.append(root);
    pages += root->findChildren<QObject *>(kWebPage);
    return pages;
}

bool isShown(const QObject *page)
{
    if (const auto *item = qobject_cast<const QQuickItem *>(page))
        return item->isVisible();
    // A page that is no visual item is judged by its active property; one without that property
    // counts as shown.
    const QVariant active = page->property("active");
    return !active.isValid() || active.toBool();
}

void closePage(QObject *page)
{
    if (!QMetaObject::invokeMethod(page, "close"))
        qCWarning(lumoraLog, "call: the web page of a scene has no close operation");
}

void stopVoice()
{
    if (CorvelVoicePlayer::HasInstance())
        CorvelVoicePlayer::Instance()->StopVoice();
}

void fadeOutRinging()
{
    if (CorvelBgmPlayer::HasInstance())
        CorvelBgmPlayer::Instance()->StopBGM();
}
} // namespace

CallPanelController::CallPanelController(LumoTalkController &talk)
    : QObject(&talk), m_talk(talk), m_panel(new AnimationController(this))
{
}

CallPanelController::~CallPanelController()
{
    disconnect(m_voiceWatch);
}

void CallPanelController::CallStart(const SoundClip &clip)
{
    closeWebPages();
    // A call that still rings, plays or closes gives way to the new one: none of its timers may
    // close the new panel.
    stopRoutines();
    PlayVoiceClip = clip;
    // Remembered apart from message_id, which returns to 0 when the call is taken while the bubble
    // still has to follow.
    m_returnsMissedCall = message_id > 0;
    m_panel->Open();
    setState(CallState::Ringing, true, false);
    followBubble(CallPhase::Ringing);
    if (CorvelBgmPlayer::HasInstance())
        CorvelBgmPlayer::Instance()->PlayCallingBGM();
    stopVoice();
    misscall_task = Engine::instance()->frames().start(missCall(), this);
}

void CallPanelController::closeWebPages()
{
    Scenes &scenes = Engine::instance()->scenes();
    // The notices scene is unloaded whole, while the settings scene stays and loses only its shown
    // web pages.
    if (scenes.isLoaded(kNoticesScene)) {
        const QList<QObject *> pages = webPagesOf(scenes.sceneRoot(kNoticesScene));
        if (!pages.isEmpty())
            closePage(pages.first());
        scenes.unload(kNoticesScene);
    } else if (scenes.isLoaded(kSettingsScene)) {
        for (QObject *page : webPagesOf(scenes.sceneRoot(kSettingsScene))) {
            if (isShown(page))
                closePage(page);
        }
    }
}

void CallPanelController::CallButtonPush()
{
    if (m_isTalking) {
        CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlaySend);
        // Steady time, so setting the wall clock during a call does not matter. With 12 seconds
        // spent on a 10-second recording the call counts as 10; with a length of 0 it counts as
        // 12.
        const double spent = Engine::instance()->clock().steadySeconds() - m_takenAt;
        stopVoice();
        // Hung up: the time on the line, never more than the recording (whose length may be unknown).
        beginEnd(m_playedLength > 0 ? std::min(spent, m_playedLength) : spent);
        return;
    }
    // isCalling also holds in the Missed state, so a tap before the panel closes still takes the
    // call.
    if (!m_isCalling)
        return;
    misscall_task.stop();
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlaySend);
    fadeOutRinging();
    m_takenAt = Engine::instance()->clock().steadySeconds();
    setState(CallState::Taking, false, true);
    // Started before playRecording, which ends the call at once when nothing plays: beginEnd can
    // then stop this routine, which would otherwise turn Ending back into InCall.
    m_taking = Engine::instance()->frames().start(take(), this);
    if (message_id > 0) {
        m_talk.answerRecall(message_id);
        message_id = 0;
    }
    followBubble(CallPhase::Talking);
    playRecording();
}

void CallPanelController::Decline()
{
    if (m_isTalking) {
        CallButtonPush();
        return;
    }
    if (!m_isCalling)
        return;
    misscall_task.stop();
    fadeOutRinging();
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopClose);
    setState(CallState::Idle, false, false);
    // Comes before the flag is cleared, since followBubble does nothing without it.
    followBubble(CallPhase::Over);
    m_returnsMissedCall = false;
    m_panel->Close();
}

// Replaces PlayVoiceClip and plays it, but leaves the call state, the timers and the panel alone.
void CallPanelController::ReCallButton()
{
    PlayVoiceClip = m_talk.media().CallClip.value(0);
    if (CorvelVoicePlayer::HasInstance())
        CorvelVoicePlayer::Instance()->PlayVoice(PlayVoiceClip.source);
}

void CallPanelController::playRecording()
{
    m_playedLength = PlayVoiceClip.length;
    if (!CorvelVoicePlayer::HasInstance()) {
        // With no player there is no signal to wait for, so the call ends right away.
        beginEnd(m_playedLength);
        return;
    }
    CorvelVoicePlayer *voice = CorvelVoicePlayer::Instance();
    // A call without a recording plays her short voice instead.
    const SoundClip clip = PlayVoiceClip.isNull() ? m_talk.media().TalkLumoVoice.value(1) : PlayVoiceClip;
    m_playedLength = clip.length;
    voice->PlayVoice(clip.source);
    // Looked at once the change has settled: a voice that cuts in keeps the call going until it
    // ends, as the recording would have.
    m_voiceWatch = connect(voice, &CorvelVoicePlayer::playingChanged, this,
                           &CallPanelController::voiceChanged, Qt::QueuedConnection);
    // If the voice did not start, no end of it would be reported and the call would stay in
    // progress.
    if (!voice->isPlaying())
        beginEnd(m_playedLength);
}

void CallPanelController::voiceChanged()
{
    // A queued notice may arrive after a hang-up; isTalking is false by then and it does nothing.
    if (m_isTalking && !(CorvelVoicePlayer::HasInstance() && CorvelVoicePlayer::Instance()->isPlaying()))
        beginEnd(m_playedLength);
}

void CallPanelController::followBubble(CallPhase phase)
{
    if (m_returnsMissedCall)
        m_talk.followRecall(phase);
}

void CallPanelController::beginEnd(double seconds)
{
    disconnect(m_voiceWatch);
    m_taking.stop();
    setState(CallState::Ending, false, false);
    // Reading the flag also clears it, so the bubble gets its final length once for each call.
    if (std::exchange(m_returnsMissedCall, false))
        m_talk.endRecall(TalkMarkup::lengthText(seconds));
    m_ending = Engine::instance()->frames().start(closeAfterEnd(), this);
}

void CallPanelController::stopRoutines()
{
    disconnect(m_voiceWatch);
    misscall_task.stop();
    m_taking.stop();
    m_ending.stop();
}

void CallPanelController::setState(CallState state, bool calling, bool talking)
{
    if (state == m_state && calling == m_isCalling && talking == m_isTalking)
        return;
    // The three values share one signal, so all are set before it is sent and no listener sees a
    // mixed state.
    m_state = state;
    m_isCalling = calling;
    m_isTalking = talking;
    emit stateChanged();
}

Routine CallPanelController::missCall()
{
    co_await wait(kRingSeconds);
    fadeOutRinging();
    // Still taken by a late tap until the panel closes.
    setState(CallState::Missed, true, false);
    followBubble(CallPhase::Over);
    co_await wait(kMissedCloseSeconds);
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopClose);
    setState(CallState::Idle, false, false);
    // Cleared only at the close, so that a late tap in the Missed state still moves the bubble on.
    m_returnsMissedCall = false;
    m_panel->Close();
}

Routine CallPanelController::take()
{
    // The recording already plays during this wait; only the shown state changes afterwards.
    co_await wait(kTakeSeconds);
    setState(CallState::InCall, false, true);
}

Routine CallPanelController::closeAfterEnd()
{
    co_await wait(kEndCloseSeconds);
    CorvelSoundEffectPlayer::Play(&CorvelSoundEffectPlayer::PlayPopClose);
    setState(CallState::Idle, false, false);
    m_panel->Close();
}
