/*
 * Plays a row's voice sample and moves its title, using a routine on the frame loop. Choosing the
 * row or replaying it starts the routine, which ends in endAnimation. The m_playing flag drives
 * the title only: clearing it stops the movement while the routine still waits for the sample's
 * end. The small setters signal only real changes, so the per-frame steps don't cause needless
 * updates.
 */
#include "screens/alarm/VoiceScript.h"

#include "platform/Clock.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "screens/alarm/AlarmChoosers.h"
#include "sound/AudioSource.h"

VoiceScript::VoiceScript(int value, const QString &title, const SoundClip &clip,
                         VoiceChooserController *controller)
    : QObject(controller), MusicClip(clip), m_value(value), m_title(title), MusicSource(new AudioSource(this))
{
}

VoiceScript::~VoiceScript()
{
    m_playback.stop();
}

void VoiceScript::setSelected(bool on)
{
    if (on == m_selected)
        return;
    m_selected = on;
    emit changed();
    if (on) {
        DebugLog::Show(QStringLiteral("VOICE CLICK: ") + QString::number(m_value));
        // An earlier run is stopped first, so two routines never move the same title.
        m_playback.stop();
        m_playback = Engine::instance()->frames().start(playback(), this);
        return;
    }
    DebugLog::Show(QStringLiteral("VOICE NOT CLICK: ") + QString::number(m_value));
    // The routine is stopped before the row is reset, and the reset is done here because the row
    // must end as NotChosen.
    m_playback.stop();
    MusicSource->stop();
    setPlaying(false);
    setScroll(0);
    setLook(NotChosen);
    setOutpoint(textWidth > parentWidth);
}

void VoiceScript::replay()
{
    if (!m_selected || m_playing)
        return;
    m_playback.stop();
    m_playback = Engine::instance()->frames().start(playback(), this);
}

Routine VoiceScript::playback()
{
    if (m_canPlay && !MusicClip.isNull()) {
        const Clock &clock = Engine::instance()->clock();
        // The end is reckoned on the steady clock, so frame rate does not alter how long the
        // preview lasts.
        const double end = clock.steadySeconds() + MusicClip.length;
        setPlaying(true);
        // The player is made on the first preview, not for every row the chooser draws.
        MusicSource->setClip(MusicClip.source);
        MusicSource->play();
        setLook(Playing);
        setOutpoint(false);
        // The title runs a step each frame while the sample plays; once another row stops it,
        // the sample's end is a timer, not frames.
        while (m_playing && clock.steadySeconds() < end) {
            co_await nextFrame();
            if (m_playing) {
                const double next = m_scroll + speed;
                // From 0, about 666 steps of 0.0015 bring the title to 0.999; the next would pass
                // 1, so it starts again at 0.
                setScroll(next > 1 ? 0 : next);
            }
        }
        // Reached early when ResetClick clears m_playing. For a 5 second clip reset after 2
        // seconds, this waits the remaining 3.
        if (clock.steadySeconds() < end)
            co_await wait(end - clock.steadySeconds());
    }
    endAnimation();
}

void VoiceScript::endAnimation()
{
    MusicSource->stop();
    setPlaying(false);
    setScroll(0);
    // A row no longer selected keeps the look it has.
    if (m_selected)
        chosenLook();
}

void VoiceScript::ResetClick()
{
    setPlaying(false);
    setScroll(0);
}

void VoiceScript::stopPreview()
{
    // The stopped routine won't reach its own ending, so endAnimation is called by hand.
    m_playback.stop();
    endAnimation();
}

void VoiceScript::CheckTextWidth(double text, double parent)
{
    textWidth = text;
    parentWidth = parent;
    // The mark stays hidden while the title runs; the stored widths decide it again when the row
    // rests.
    if (!m_playing)
        setOutpoint(textWidth > parentWidth);
}

void VoiceScript::chosenLook()
{
    setLook(Chosen);
    setOutpoint(textWidth > parentWidth);
}

void VoiceScript::setPlaying(bool playing)
{
    if (playing != m_playing) {
        m_playing = playing;
        emit changed();
    }
}

void VoiceScript::setLook(Look look)
{
    if (look != m_look) {
        m_look = look;
        emit changed();
    }
}

void VoiceScript::setOutpoint(bool shown)
{
    if (shown != m_outpoint) {
        m_outpoint = shown;
        emit changed();
    }
}

void VoiceScript::setScroll(double scroll)
{
    if (scroll != m_scroll) {
        m_scroll = scroll;
        emit scrollChanged();
    }
}
