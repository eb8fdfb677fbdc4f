#include "AudioSource.h"

#include "Engine.h"
#include "devices/AudioOutput.h"

#include <QAudioOutput>
#include <QMediaPlayer>

AudioSource::AudioSource(QObject *parent)
    : QObject(parent), m_player(new QMediaPlayer(this)), m_output(new QAudioOutput(this))
{
    if (Engine *engine = Engine::instance(); engine && engine->audioOutput().hasDevice())
        m_output->setDevice(engine->audioOutput().device());
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &AudioSource::playingChanged);
}

AudioSource::~AudioSource()
{
    m_player->stop();
}

void AudioSource::setClip(const QUrl &clip)
{
    if (clip == m_clip)
        return;
    m_player->stop();
    m_clip = clip;
    m_player->setSource(clip);
}

void AudioSource::play()
{
    if (m_clip.isEmpty())
        return;
    m_player->stop();
    m_player->setPosition(0);
    m_player->play();
}

void AudioSource::stop()
{
    m_player->stop();
}

bool AudioSource::isPlaying() const
{
    return m_player->playbackState() == QMediaPlayer::PlayingState;
}

void AudioSource::setVolume(float volume)
{
    m_volume = volume;
    m_output->setVolume(volume);
}

void AudioSource::setLooping(bool looping)
{
    m_looping = looping;
    m_player->setLoops(looping ? QMediaPlayer::Infinite : QMediaPlayer::Once);
}
