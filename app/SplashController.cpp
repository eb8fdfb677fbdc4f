#include "SplashController.h"

#include "Engine.h"
#include "FrameLoop.h"
#include "Scenes.h"

#include <algorithm>

SplashController::SplashController(QObject *parent)
    : QObject(parent)
{
}

void SplashController::setDuration(double seconds)
{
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
    if (m_moved)
        return;
    m_moved = true;
    Engine::instance()->scenes().load(QStringLiteral("Title"));
}

void SplashController::componentComplete()
{
    Engine::instance()->frames().start(play(), this);
}

Routine SplashController::play()
{
    while (m_progress < 1.0) {
        co_await nextFrame();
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
