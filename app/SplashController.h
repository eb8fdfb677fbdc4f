#pragma once

#include "platform/Routine.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// The splash: a short animation that a tap shortens, then the title.
class SplashController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    // Normalised time of the splash animation: 0 at its start, 1 at its end.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    // Length of the whole animation in seconds.
    Q_PROPERTY(double duration READ duration WRITE setDuration NOTIFY durationChanged)
    // The splash has drawn its first frame; what it does not draw waits for this.
    Q_PROPERTY(bool firstFrameShown READ firstFrameShown NOTIFY firstFrameShownChanged)
public:
    explicit SplashController(QObject *parent = nullptr);

    double progress() const { return m_progress; }
    double duration() const { return m_duration; }
    bool firstFrameShown() const { return m_firstFrameShown; }
    void setDuration(double seconds);

    // Bound to a tap: below the middle it jumps to the middle, from there to the end.
    Q_INVOKABLE void SplashAnimationSkip();
    // Called when the animation ends: the title follows.
    Q_INVOKABLE void SceneMove();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void progressChanged();
    void durationChanged();
    void firstFrameShownChanged();

private:
    Routine play();
    void setProgress(double progress);
    void showFirstFrame();

    double m_progress = 0;
    double m_duration = 3.0;
    bool m_moved = false;
    bool m_firstFrameShown = false;
};
