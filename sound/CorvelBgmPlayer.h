#pragma once

#include "platform/Routine.h"
#include "platform/SingletonComponent.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

class AudioSource;

// Background music with frame-by-frame fades; the app rings the character's calls with it.
class CorvelBgmPlayer : public QObject, public SingletonComponent<CorvelBgmPlayer>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl TitleBGM MEMBER TitleBGM)
    Q_PROPERTY(QUrl TalkBGM MEMBER TalkBGM)
    Q_PROPERTY(QUrl CallingBGM MEMBER CallingBGM)
    // The volume the music is played at, applied every frame.
    Q_PROPERTY(float CurrentVolme READ currentVolume NOTIFY volumeChanged)
public:
    explicit CorvelBgmPlayer(QObject *parent = nullptr);
    ~CorvelBgmPlayer() override;

    Q_INVOKABLE void PlayBgm(const QUrl &clip);
    Q_INVOKABLE void StopBGM();
    Q_INVOKABLE void PlayCallingBGM() { PlayBgm(CallingBGM); }
    Q_INVOKABLE void PlayTitleBGM() { PlayBgm(TitleBGM); }
    // The talk has no music of its own.
    Q_INVOKABLE void PlayTalkBGM() {}

    float currentVolume() const { return m_volume; }
    bool isStop() const { return m_isStop; }
    QUrl currentBgm() const { return m_currentBgm; }
    const AudioSource &source() const { return *m_source; }

    // The composition root makes the service at start-up and starts it once the first scene
    // has drawn.
    void start();

    QUrl TitleBGM;
    QUrl TalkBGM;
    QUrl CallingBGM;

signals:
    void volumeChanged();

private:
    Routine FeedInBGM();
    Routine FeedOutBGM();
    Routine ChangeBGM(QUrl clip);
    // One fade step, halfway to the target; false once the fade has taken its last step.
    bool stepToward(float target, float &count);
    void setVolume(float volume);

    AudioSource *m_source;
    float m_volume = 0.0f;
    bool m_isStop = true;
    QUrl m_currentBgm;
    RoutineHandle m_fadeIn;
    RoutineHandle m_fadeOut;
    RoutineHandle m_change;
};
