#pragma once

#include "platform/Routine.h"
#include "sound/SoundClip.h"
#include "store/TAlarm.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class AudioSource;
class QQuickItem;

// The long-lived holder of the four alarms: the one in-memory copy that start and return
// processing fill and the alarm screen edits (t_alarms is the stored copy). It also plays an
// alarm's voice while the app is in the front, with a button above every scene that stops it,
// for at most 30 seconds; the platform's native side starts it by name.
class IOSForegroundManage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made once by the app's services")
    // The stop button is shown (a voice plays).
    Q_PROPERTY(bool stopShown READ stopShown NOTIFY playingChanged)
public:
    static constexpr double kLongestRing = 30.0;

    explicit IOSForegroundManage(QObject *parent = nullptr);
    ~IOSForegroundManage() override;

    // The holder of this run; null before the app's services are made.
    static IOSForegroundManage *Instance() { return s_instance; }

    // The alarm voices, alarm_01 to alarm_06 in order.
    QList<SoundClip> MusicClip;
    AudioSource *MusicSource;
    // In ascending alarm_id, once the start has read them.
    QList<TAlarm> alarms;
    int playing_id = -1;
    bool sneeze = false;
    QDateTime sneeze_time;

    // Plays MusicClip[id] and shows the stop button; both end after 30 seconds.
    Q_INVOKABLE void startAlarm(int id);
    // Ends the playing voice at once and hides the button.
    Q_INVOKABLE void stopAlarm();

    bool stopShown() const { return m_stopShown; }

signals:
    void playingChanged();
    // The alarms were replaced (start, return) or one of them was edited.
    void alarmsChanged();

private:
    Routine ringForAWhile();
    // The stop button, made in the scenes' container the first time a voice plays.
    void makeDrawings();

    RoutineHandle m_playback;
    QPointer<QQuickItem> m_drawings;
    bool m_stopShown = false;

    static inline QPointer<IOSForegroundManage> s_instance;
};
