#pragma once

#include "platform/LongLived.h"

#include <QList>
#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class AudioSource;

// The character's voice: one voice at a time, always at full volume.
class CorvelVoicePlayer : public QObject, public QQmlParserStatus, public LongLived<CorvelVoicePlayer>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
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

    void classBegin() override {}
    void componentComplete() override;

    QList<QUrl> TalkLumoVoice;

signals:
    // A voice started or stopped, also at the end of its clip.
    void playingChanged();

private:
    AudioSource *m_nowVoice;
};
