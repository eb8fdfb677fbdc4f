/*
 * Wraps a media player and its audio output, which player() creates together on first need. Volume
 * and looping set before then wait in members and are applied at creation; later changes go
 * straight through. Setting a new clip or playing one creates the player, while stopping or asking
 * whether it plays does not.
 */
#include "sound/AudioSource.h"

#include "platform/devices/AudioOutput.h"
#include "platform/Engine.h"

#include <QAudioOutput>
#include <QMediaPlayer>

AudioSource::AudioSource(QObject *parent) : QObject(parent) {}

AudioSource::~AudioSource()
{
    if (m_player)
        m_player->stop();
}

QMediaPlayer &AudioSource::player()
{
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_output = new QAudioOutput(this);
        if (Engine *engine = Engine::instance(); engine && engine->audioOutput().hasDevice())
            m_output->setDevice(engine->audioOutput().device());
        m_output->setVolume(m_volume);
        m_player->setAudioOutput(m_output);
        m_player->setLoops(m_looping ? QMediaPlayer::Infinite : QMediaPlayer::Once);
        connect(m_player, &QMediaPlayer::playbackStateChanged, this, &AudioSource::playingChanged);
    }
    return *m_player;
}

// Setting the clip already held changes nothing, so a playing source carries on.
void AudioSource::setClip(const QUrl &clip)
{
    if (clip == m_clip)
        return;
    m_clip = clip;
    player().stop();
    player().setSource(clip);
}

void AudioSource::play()
{
    if (m_clip.isEmpty())
        return;
    // Stopping and rewinding first makes a repeated play() restart the clip.
    player().stop();
    player().setPosition(0);
    player().play();
}

void AudioSource::stop()
{
    if (m_player)
        m_player->stop();
}

bool AudioSource::isPlaying() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

void AudioSource::setVolume(float volume)
{
    m_volume = volume;
    if (m_output)
        m_output->setVolume(volume);
}

void AudioSource::setLooping(bool looping)
{
    m_looping = looping;
    if (m_player)
        m_player->setLoops(looping ? QMediaPlayer::Infinite : QMediaPlayer::Once);
}
