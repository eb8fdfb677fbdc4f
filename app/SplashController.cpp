/*
 * Runs the splash as a frame-driven routine: play() adds each frame's share to the progress until
 * it reaches 1, then SceneMove() loads the title. A tap only moves the progress on, so the routine
 * still makes the move itself. Apart from that, showFirstFrame() announces once that a frame has
 * been drawn.
 */
#include "app/SplashController.h"

#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Scenes.h"

#include <algorithm>
#include <QQuickItem>
#include <QQuickWindow>

SplashController::SplashController(QObject *parent) : QObject(parent) {}

void SplashController::setDuration(double seconds)
{
    // play() divides by the duration, so zero and negative values are refused.
    if (seconds > 0 && seconds != m_duration) {
        m_duration = seconds;
        emit durationChanged();
    }
}

void SplashController::SplashAnimationSkip()
{
    setProgress(m_progress < 0.5 ? 0.5 : 1.0);
}

void SplashController::SceneMove()
{
    // QML can call this as well as play(), and the title must load only once.
    if (m_moved)
        return;
    m_moved = true;
    // A window that never got to draw (started hidden behind another) still leaves with the
    // services made.
    showFirstFrame();
    Engine::instance()->scenes().load(QStringLiteral("Title"));
}

void SplashController::componentComplete()
{
    Engine::instance()->frames().start(play(), this);
    // A window that is not shown draws no frame to wait for.
    QQuickItem *container = Engine::instance()->scenes().container();
    QQuickWindow *window = container ? container->window() : nullptr;
    if (window && window->isVisible())
        connect(window, &QQuickWindow::frameSwapped, this, &SplashController::showFirstFrame,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    else
        showFirstFrame();
}

void SplashController::showFirstFrame()
{
    if (!m_firstFrameShown) {
        m_firstFrameShown = true;
        emit firstFrameShownChanged();
    }
}

Routine SplashController::play()
{
    while (m_progress < 1.0) {
        co_await nextFrame();
        // With the default 3 seconds, a frame of 0.03 seconds adds 0.01.
        setProgress(m_progress + Engine::instance()->frames().deltaSeconds() / m_duration);
    }
    SceneMove();
}

void SplashController::setProgress(double progress)
{
    progress = std::clamp(progress, 0.0, 1.0);
    if (progress != m_progress) {
        m_progress = progress;
        emit progressChanged();
    }
}
