#include "platform/FrameDriver.h"

#include "platform/Clock.h"
#include "platform/FrameLoop.h"

#include <algorithm>
#include <cmath>
#include <QQuickWindow>

namespace {
constexpr int kFrameMs = 16;
} // namespace

FrameDriver::FrameDriver(FrameLoop &loop, QObject *parent) : QObject(parent), m_loop(loop)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_loop.tick();
        schedule();
    });
    connect(&m_loop, &FrameLoop::scheduleChanged, this, &FrameDriver::schedule);
}

void FrameDriver::driveByWindow(QQuickWindow *window)
{
    m_window = window;
    // afterAnimating comes on the main thread once for every frame the window draws.
    connect(window, &QQuickWindow::afterAnimating, this, &FrameDriver::onWindowFrame);
    m_driving = true;
    schedule();
}

void FrameDriver::driveByTimer()
{
    m_window = nullptr;
    m_driving = true;
    schedule();
}

void FrameDriver::onWindowFrame()
{
    // Frames drawn for other reasons (an animation, input) run a pass only when one is wanted.
    if (m_loop.needsFrames())
        m_loop.tick();
    schedule();
}

void FrameDriver::schedule()
{
    if (!m_driving)
        return;
    const std::optional<double> due = m_loop.nextDue();
    const int dueMs = due ? std::max(0, int(std::ceil((*due - m_loop.clock().steadySeconds()) * 1000))) : -1;
    if (m_loop.needsFrames()) {
        if (!m_window) {
            if (!m_timer.isActive() || m_timer.remainingTime() > kFrameMs)
                m_timer.start(kFrameMs);
            return;
        }
        m_window->update();
        // A window that is not drawing (hidden, in the background) still keeps the due moments.
    }
    if (dueMs >= 0)
        m_timer.start(dueMs);
    else
        m_timer.stop();
}
