/*
 * Plays short effects on QSoundEffect objects, one kept per clip URL, and loops on a separate
 * AudioSource. Both follow m_volume, which applySetting derives from the stored sound setting at
 * construction and whenever that preference changes. Muting sets the volume to zero rather than
 * skipping playback, so a muted effect is still started, recorded and announced through
 * effectPlayed with volume 0.
 */
#include "sound/CorvelSoundEffectPlayer.h"
#include "platform/Engine.h"
#include "platform/Scenes.h"

#include "platform/DebugLog.h"
#include "platform/devices/AudioOutput.h"
#include "platform/Preferences.h"
#include "sound/AudioSource.h"
#include "store/PrefKeys.h"

#include <QFileInfo>
#include <QSoundEffect>

namespace {

QUrl clipNamed(const char *file)
{
    return QUrl(QStringLiteral("qrc:/Lumora/sound/clips/") + QLatin1String(file) + QStringLiteral(".wav"));
}
} // namespace

CorvelSoundEffectPlayer::CorvelSoundEffectPlayer(QObject *parent)
    : QObject(parent), Ok(clipNamed("ok")), Cancel(clipNamed("cancel")), Decision(clipNamed("decision")),
      PopupOpen(clipNamed("popup_open")), PopupClose(clipNamed("popup_close")), Send(clipNamed("send")),
      Alert(clipNamed("alert")), Backup(clipNamed("backup")), Click(clipNamed("click")),
      PopClose(clipNamed("pop_close")), PopOpen(clipNamed("pop_open")), ReturnBtn(clipNamed("return_btn")),
      ScheduleSlide(clipNamed("schedule_slide")), StartSE(clipNamed("start_se")), Switch(clipNamed("switch")),
      Knock(clipNamed("knock")), PassCancel(clipNamed("pass_cancel")), PassMiss(clipNamed("pass_miss")),
      Release(clipNamed("release")), m_as(new AudioSource(this))
{
    Register(this);
    applySetting();
    connect(&Engine::instance()->preferences(), &Preferences::changed, this, [this](const QString &key) {
        if (key == PrefKeys::VoiceSetting)
            applySetting();
    });
}

CorvelSoundEffectPlayer::~CorvelSoundEffectPlayer()
{
    Unregister(this);
}

void CorvelSoundEffectPlayer::start() {}

void CorvelSoundEffectPlayer::PlayEffect(const QUrl &clip)
{
    if (clip.isEmpty())
        return;
    DebugLog::Show(QStringLiteral("<Play Effect>: ") + QFileInfo(clip.path()).completeBaseName());
    m_as->setLooping(false);
    QSoundEffect *effect = effectFor(clip);
    effect->setVolume(m_volume);
    effect->play();
    m_lastEffect = clip;
    m_lastVolume = m_volume;
    emit effectPlayed(clip, m_volume);
}

// There is one looping source, so a new loop replaces the previous one. Loops are neither recorded
// as the last effect nor announced.
void CorvelSoundEffectPlayer::PlayEffectLoop(const QUrl &clip)
{
    if (clip.isEmpty())
        return;
    m_as->setClip(clip);
    m_as->setLooping(true);
    m_as->play();
}

void CorvelSoundEffectPlayer::StopEffect()
{
    m_as->stop();
}

bool CorvelSoundEffectPlayer::isPlaying() const
{
    return m_as->isPlaying();
}

// With the setting off, the volume goes from 0 to 1, the effect starts and is reported at 1, and
// the queued call returns it to 0 once the event loop runs. Calling applySetting directly would do
// so before this method even returned.
void CorvelSoundEffectPlayer::playAtFullVolume(const QUrl &clip)
{
    setVolume(1.0f);
    PlayEffect(clip);
    // The setting holds again for the next sounds.
    QMetaObject::invokeMethod(this, &CorvelSoundEffectPlayer::applySetting, Qt::QueuedConnection);
}

// Reaches every effect made so far, including those still playing, as well as the loop.
void CorvelSoundEffectPlayer::setVolume(float volume)
{
    m_volume = volume;
    m_as->setVolume(volume);
    for (QSoundEffect *effect : std::as_const(m_effects))
        effect->setVolume(volume);
}

void CorvelSoundEffectPlayer::applySetting()
{
    // A setting that was never stored counts as on, as does any value other than 0.
    const bool soundOn = Engine::instance()->preferences().getInt(PrefKeys::VoiceSetting, 1) != 0;
    setVolume(soundOn ? 1.0f : 0.0f);
}

// An unknown clip gives a null pointer from the hash and is created once. The player is the
// parent, so the stored pointers stay valid as long as it lives. The output device is chosen at
// creation.
QSoundEffect *CorvelSoundEffectPlayer::effectFor(const QUrl &clip)
{
    if (QSoundEffect *known = m_effects.value(clip))
        return known;
    AudioOutput &output = Engine::instance()->audioOutput();
    auto *effect = output.hasDevice() ? new QSoundEffect(output.device(), this) : new QSoundEffect(this);
    effect->setSource(clip);
    m_effects.insert(clip, effect);
    return effect;
}
