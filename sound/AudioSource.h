#pragma once

#include <QObject>
#include <QUrl>

class QAudioOutput;
class QMediaPlayer;

// One playing sound: a clip, a volume and whether it plays. Plays on the device's sound output
// when there is one; without one the player still runs through the clip silently, so nothing
// above it has to care.
class AudioSource final : public QObject
{
    Q_OBJECT
public:
    explicit AudioSource(QObject *parent = nullptr);
    ~AudioSource() override;

    QUrl clip() const { return m_clip; }
    // Takes the clip; a playing source stops first.
    void setClip(const QUrl &clip);
    // Plays the clip from its beginning.
    void play();
    void stop();
    bool isPlaying() const;

    float volume() const { return m_volume; }
    void setVolume(float volume);
    bool isLooping() const { return m_looping; }
    void setLooping(bool looping);

signals:
    void playingChanged();

private:
    // The player is made on first use: most sources of a run never play.
    QMediaPlayer &player();

    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    QUrl m_clip;
    float m_volume = 1.0f;
    bool m_looping = false;
};
