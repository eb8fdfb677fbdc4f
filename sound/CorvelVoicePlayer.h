#pragma once

#include "platform/SingletonComponent.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

class AudioSource;

// The character's voice: one voice at a time, always at full volume.
class CorvelVoicePlayer : public QObject, public SingletonComponent<CorvelVoicePlayer>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Voices that LumoVoicePlay picks by index; entry 0 stands in for a voice line without a clip.
    Q_PROPERTY(QList<QUrl> TalkLumoVoice MEMBER TalkLumoVoice)
public:
    explicit CorvelVoicePlayer(QObject *parent = nullptr);
    ~CorvelVoicePlayer() override;

    // Cuts off the voice that plays, then plays the clip.
    Q_INVOKABLE void PlayVoice(const QUrl &clip);
    Q_INVOKABLE void StopVoice();
    Q_INVOKABLE bool isPlaying() const;
    Q_INVOKABLE void LumoVoicePlay(int index);

    const AudioSource &source() const { return *m_nowVoice; }

    // The composition root makes the service at start-up and starts it once the first scene
    // has drawn.
    void start();

    QList<QUrl> TalkLumoVoice;

signals:
    // A voice started or stopped, also at the end of its clip.
    void playingChanged();

private:
    AudioSource *m_nowVoice;
};
