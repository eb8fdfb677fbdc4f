#pragma once

#include "LongLived.h"
#include "Routine.h"
#include "SoundClip.h"
#include "TAlarm.h"

#include <QDateTime>
#include <QList>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <array>

class AudioSource;

// Plays an alarm's voice while the app is in the front, with a button that stops it, for at
// most 30 seconds; the platform's native side starts it by name. It also holds the four alarms
// that the alarm screens and the ringing share. One for the whole run, drawn above every scene.
class IOSForegroundManage : public QQuickItem, public LongLived<IOSForegroundManage>
{
    Q_OBJECT
    QML_ELEMENT
    // The alarm voices, alarm_01 to alarm_06 in order.
    Q_PROPERTY(QList<SoundClip> MusicClip MEMBER MusicClip NOTIFY musicClipChanged)
    // The stop button is shown (a voice plays).
    Q_PROPERTY(bool stopShown READ stopShown NOTIFY playingChanged)
public:
    static constexpr double kLongestRing = 30.0;
    static constexpr int kAlarms = 4;

    explicit IOSForegroundManage(QQuickItem *parent = nullptr);
    ~IOSForegroundManage() override;

    QList<SoundClip> MusicClip;
    AudioSource *MusicSource;
    std::array<TAlarm, kAlarms> alarms;
    int playing_id = -1;
    bool sneeze = false;
    QDateTime sneeze_time;

    // Plays MusicClip[id] and shows the stop button; both end after 30 seconds.
    Q_INVOKABLE void startAlarm(int id);
    // Ends the playing voice at once and hides the button.
    Q_INVOKABLE void stopAlarm();

    bool stopShown() const { return m_stopShown; }

    void componentComplete() override;

signals:
    void musicClipChanged();
    void playingChanged();

private:
    Routine ringForAWhile();
    void fitToParent();
    void makeDrawings();

    RoutineHandle m_playback;
    bool m_stopShown = false;
};
