/*
 * Plays voices through one AudioSource, so a new voice replaces the current one. start() fills
 * TalkLumoVoice from the app's media, and LumoVoicePlay picks from that list by index and goes
 * through PlayVoice.
 */
#include "sound/CorvelVoicePlayer.h"
#include "platform/Engine.h"
#include "platform/Scenes.h"

#include "sound/AppMedia.h"
#include "sound/AudioSource.h"

CorvelVoicePlayer::CorvelVoicePlayer(QObject *parent) : QObject(parent), m_nowVoice(new AudioSource(this))
{
    Register(this);
    // Her voice always plays at full volume.
    m_nowVoice->setVolume(1.0f);
    connect(m_nowVoice, &AudioSource::playingChanged, this, &CorvelVoicePlayer::playingChanged);
}

CorvelVoicePlayer::~CorvelVoicePlayer()
{
    Unregister(this);
}

// Appends without clearing, so a second call would list each voice twice.
void CorvelVoicePlayer::start()
{
    for (const SoundClip &clip : AppMedia::load(AppMedia::defaultFolder()).TalkLumoVoice)
        TalkLumoVoice.append(clip.source);
}

void CorvelVoicePlayer::PlayVoice(const QUrl &clip)
{
    if (m_nowVoice->isPlaying())
        m_nowVoice->stop();
    m_nowVoice->setClip(clip);
    m_nowVoice->play();
}

void CorvelVoicePlayer::StopVoice()
{
    if (m_nowVoice->isPlaying())
        m_nowVoice->stop();
}

bool CorvelVoicePlayer::isPlaying() const
{
    return m_nowVoice->isPlaying();
}

// An index outside the list is ignored and leaves the current voice playing; with an empty list
// that covers every index.
void CorvelVoicePlayer::LumoVoicePlay(int index)
{
    if (index >= 0 && index < TalkLumoVoice.size())
        PlayVoice(TalkLumoVoice.at(index));
}
