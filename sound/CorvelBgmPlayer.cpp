/*
 * Plays one looping track on a single AudioSource and fades it with routines that take one step
 * per frame. PlayBgm fades in from the stopped state or hands over to ChangeBGM when another track
 * is current; StopBGM fades out and then stops the source. The routines share m_volume, so fading
 * in and fading out each stop the other first.
 */
#include "sound/CorvelBgmPlayer.h"
#include "platform/Engine.h"
#include "platform/Scenes.h"

#include "platform/DebugLog.h"
#include "platform/FrameLoop.h"
#include "sound/AudioSource.h"

namespace {
// Steps of a fade from full to silence or back; each step goes halfway.
constexpr float kFadeSteps = 20;

float halfwayTo(float from, float to)
{
    return from + (to - from) * 0.5f;
}
} // namespace

CorvelBgmPlayer::CorvelBgmPlayer(QObject *parent)
    : QObject(parent), TitleBGM(QStringLiteral("qrc:/Lumora/sound/clips/title_bgm.wav")),
      TalkBGM(QStringLiteral("qrc:/Lumora/sound/clips/talk_bgm.wav")),
      CallingBGM(QStringLiteral("qrc:/Lumora/sound/clips/calling_bgm.wav")), m_source(new AudioSource(this))
{
    Register(this);
    m_source->setLooping(true);
    m_source->setVolume(m_volume);
}

CorvelBgmPlayer::~CorvelBgmPlayer()
{
    Unregister(this);
}

void CorvelBgmPlayer::start() {}

void CorvelBgmPlayer::PlayBgm(const QUrl &clip)
{
    DebugLog::Show(QStringLiteral("Play"));
    FrameLoop &frames = Engine::instance()->frames();
    // StopBGM sets this flag before its fade has finished, so a request during the fade-out also
    // starts here, and FeedInBGM then cancels the rest of that fade.
    if (m_isStop) {
        m_currentBgm = clip;
        m_source->setClip(clip);
        m_source->play();
        m_isStop = false;
        m_fadeIn = frames.start(FeedInBGM(), this);
    } else if (clip != m_currentBgm) {
        m_change.stop();
        m_fadeIn.stop();
        m_change = frames.start(ChangeBGM(clip), this);
        // Recorded when the change begins, so asking again for the same clip during the fade does
        // not restart it.
        m_currentBgm = clip;
    }
}

void CorvelBgmPlayer::StopBGM()
{
    m_isStop = true;
    m_fadeOut = Engine::instance()->frames().start(FeedOutBGM(), this);
}

// The count rises before the test, so the twentieth step is taken but returns false. Halving only
// approaches the target, which is why the fades set the exact value afterwards.
bool CorvelBgmPlayer::stepToward(float target, float &count)
{
    count += 1;
    setVolume(halfwayTo(m_volume, target));
    return count < kFadeSteps;
}

Routine CorvelBgmPlayer::FeedInBGM()
{
    m_fadeOut.stop();
    float count = 0;
    while (m_volume < 1.0f && stepToward(1.0f, count))
        co_await nextFrame();
    setVolume(1.0f);
}

// From full volume the seventh step gives about 0.008, below the 0.01 limit, so this ends well
// before the step limit.
Routine CorvelBgmPlayer::FeedOutBGM()
{
    m_fadeIn.stop();
    float count = 0;
    while (m_volume > 0.01f && stepToward(0.0f, count))
        co_await nextFrame();
    setVolume(0.0f);
    // Silent music still runs the media threads and their timers: it stops.
    m_source->stop();
}

// The clip is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
Routine CorvelBgmPlayer::ChangeBGM(QUrl clip)
{
    setVolume(1.0f);
    float count = 0;
    // The last step of the fall goes straight on to the new clip.
    while (m_volume > 0.0f && stepToward(0.0f, count))
        co_await nextFrame();
    setVolume(0.0f);
    m_source->setClip(clip);
    m_source->play();
    // The new clip enters at 0.5, halfway from silence, and reaches full volume a frame later.
    setVolume(halfwayTo(m_volume, 1.0f));
    co_await nextFrame();
    setVolume(1.0f);
}

void CorvelBgmPlayer::setVolume(float volume)
{
    if (volume != m_volume) {
        m_volume = volume;
        m_source->setVolume(volume);
        emit volumeChanged();
    }
}
