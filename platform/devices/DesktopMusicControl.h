#pragma once

#include "platform/devices/MusicControl.h"
#include "platform/Routine.h"

#include <QObject>
#include <QString>

class FrameLoop;
class QAudioOutput;
class QMediaPlayer;

// The sounds of the desktop's notifications. A notification server knows none of the app's
// voices and cannot be asked to stop a sound it plays, so the app plays a notification's named
// sound itself, and stopMusic() ends it. One sound at a time, for kLongestSound seconds at
// most. The player is made when the first sound falls due: a run without one never loads the
// sound stack.
class DesktopMusicControl final : public QObject, public MusicControl
{
    Q_OBJECT
public:
    static constexpr double kLongestSound = 30.0;

    // soundFolder holds the app's sounds as NAME.wav.
    explicit DesktopMusicControl(QString soundFolder, QObject *parent = nullptr);
    ~DesktopMusicControl() override;

    // The frame loop that measures the longest sound.
    void attach(FrameLoop &frames);
    // Whether the app has a sound of that name.
    bool has(const QString &soundName) const;
    // Plays the app's sound of that name from its start, cutting the one playing; false, and
    // nothing changes, when the app has no sound of that name.
    bool play(const QString &soundName);
    void stopMusic() override;
    bool isPlaying() const;

private:
    // The file of the named sound; empty when the app has none of that name.
    QString fileOf(const QString &soundName) const;
    QMediaPlayer &player();
    Routine stopInAWhile();

    QString m_folder;
    FrameLoop *m_frames = nullptr;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    RoutineHandle m_bound;
};
