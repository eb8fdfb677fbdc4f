#pragma once

#include "platform/SingletonComponent.h"

#include <QHash>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

class AudioSource;
class QSoundEffect;

// Short effects for buttons, popups, sending, knocking and the memo lock, muted as a whole by
// the user's sound setting.
class CorvelSoundEffectPlayer : public QObject, public SingletonComponent<CorvelSoundEffectPlayer>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QUrl Ok MEMBER Ok)
    Q_PROPERTY(QUrl Cancel MEMBER Cancel)
    Q_PROPERTY(QUrl Decision MEMBER Decision)
    Q_PROPERTY(QUrl PopupOpen MEMBER PopupOpen)
    Q_PROPERTY(QUrl PopupClose MEMBER PopupClose)
    Q_PROPERTY(QUrl Send MEMBER Send)
    Q_PROPERTY(QUrl Alert MEMBER Alert)
    Q_PROPERTY(QUrl Backup MEMBER Backup)
    Q_PROPERTY(QUrl Click MEMBER Click)
    Q_PROPERTY(QUrl PopClose MEMBER PopClose)
    Q_PROPERTY(QUrl PopOpen MEMBER PopOpen)
    Q_PROPERTY(QUrl ReturnBtn MEMBER ReturnBtn)
    Q_PROPERTY(QUrl ScheduleSlide MEMBER ScheduleSlide)
    Q_PROPERTY(QUrl StartSE MEMBER StartSE)
    Q_PROPERTY(QUrl Switch MEMBER Switch)
    Q_PROPERTY(QUrl Knock MEMBER Knock)
    Q_PROPERTY(QUrl PassCancel MEMBER PassCancel)
    Q_PROPERTY(QUrl PassMiss MEMBER PassMiss)
    Q_PROPERTY(QUrl Release MEMBER Release)
public:
    explicit CorvelSoundEffectPlayer(QObject *parent = nullptr);
    ~CorvelSoundEffectPlayer() override;

    // Plays the clip once on top of whatever plays.
    Q_INVOKABLE void PlayEffect(const QUrl &clip);
    // Loops the clip on the player's own source.
    Q_INVOKABLE void PlayEffectLoop(const QUrl &clip);
    Q_INVOKABLE void StopEffect();
    Q_INVOKABLE bool isPlaying() const;

    Q_INVOKABLE void PlayOk() { PlayEffect(Ok); }
    Q_INVOKABLE void PlayCancel() { PlayEffect(Cancel); }
    Q_INVOKABLE void PlayDecision() { PlayEffect(Decision); }
    Q_INVOKABLE void PlaySend() { PlayEffect(Send); }
    Q_INVOKABLE void PlayPopupOpen() { PlayEffect(PopupOpen); }
    Q_INVOKABLE void PlayPopupClose() { PlayEffect(PopupClose); }
    Q_INVOKABLE void PlayAlert() { PlayEffect(Alert); }
    Q_INVOKABLE void PlayBackup() { PlayEffect(Backup); }
    Q_INVOKABLE void PlayClick() { PlayEffect(Click); }
    Q_INVOKABLE void PlayPopClose() { PlayEffect(PopClose); }
    Q_INVOKABLE void PlayPopOpen() { PlayEffect(PopOpen); }
    Q_INVOKABLE void PlayReturnBtn() { PlayEffect(ReturnBtn); }
    Q_INVOKABLE void PlayScheduleSlide() { PlayEffect(ScheduleSlide); }
    Q_INVOKABLE void PlayStartSE() { PlayEffect(StartSE); }
    // These are heard even with the sound setting off, until the next frame applies it again.
    Q_INVOKABLE void PlaySwitch() { playAtFullVolume(Switch); }
    Q_INVOKABLE void PlayKnock() { playAtFullVolume(Knock); }
    Q_INVOKABLE void PlayPassCancel() { playAtFullVolume(PassCancel); }
    Q_INVOKABLE void PlayPassMiss() { playAtFullVolume(PassMiss); }
    Q_INVOKABLE void PlayRelease() { playAtFullVolume(Release); }

    // Plays one of the named effects when the player exists; the app stays silent before it does.
    static void Play(void (CorvelSoundEffectPlayer::*effect)())
    {
        if (HasInstance())
            (Instance()->*effect)();
    }

    // The volume the effects are played at now.
    float volume() const { return m_volume; }
    // The clip and volume of the last effect started, for whoever needs to know what was heard.
    QUrl lastEffect() const { return m_lastEffect; }
    float lastEffectVolume() const { return m_lastVolume; }

    // The composition root makes the service at start-up and starts it once the first scene
    // has drawn.
    void start();

    QUrl Ok, Cancel, Decision, PopupOpen, PopupClose, Send, Alert, Backup, Click, PopClose, PopOpen,
        ReturnBtn, ScheduleSlide, StartSE, Switch, Knock, PassCancel, PassMiss, Release;

signals:
    // An effect started, at the volume it is heard with.
    void effectPlayed(const QUrl &clip, float volume);

private:
    void playAtFullVolume(const QUrl &clip);
    void setVolume(float volume);
    void applySetting();
    QSoundEffect *effectFor(const QUrl &clip);

    AudioSource *m_as;
    QHash<QUrl, QSoundEffect *> m_effects;
    float m_volume = 1.0f;
    QUrl m_lastEffect;
    float m_lastVolume = 0.0f;
};
