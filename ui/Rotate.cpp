/*
 * Advances an angle on each frame signal while running, and tells the frame loop through
 * holdFrames() whenever running changes.
 */
#include "ui/Rotate.h"

#include "platform/Engine.h"
#include "platform/FrameLoop.h"

#include <cmath>

Rotate::Rotate(QObject *parent) : QObject(parent)
{
    connect(&Engine::instance()->frames(), &FrameLoop::frame, this, &Rotate::turn);
    setRunning(true);
}

Rotate::~Rotate()
{
    setRunning(false);
}

void Rotate::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    Engine::instance()->frames().holdFrames(this, running);
    emit runningChanged();
}

void Rotate::turn()
{
    if (!m_running)
        return;
    const double step = Engine::instance()->frames().deltaSeconds() * kDegreesPerSecond;
    if (step > 0) {
        // The remainder keeps the angle below 360: 359 plus a step of 2 gives 1.
        m_angle = std::fmod(m_angle + step, 360.0);
        emit angleChanged();
    }
}
