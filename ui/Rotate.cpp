#include "Rotate.h"

#include "Engine.h"
#include "FrameLoop.h"

#include <cmath>

Rotate::Rotate(QObject *parent)
    : QObject(parent)
{
    connect(&Engine::instance()->frames(), &FrameLoop::frame, this, &Rotate::turn);
}

void Rotate::turn()
{
    const double step = Engine::instance()->frames().deltaSeconds() * kDegreesPerSecond;
    if (step > 0) {
        m_angle = std::fmod(m_angle + step, 360.0);
        emit angleChanged();
    }
}
