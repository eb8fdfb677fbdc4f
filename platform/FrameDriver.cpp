#include "FrameDriver.h"

#include "FrameLoop.h"

#include <QQuickWindow>

FrameDriver::FrameDriver(FrameLoop &loop, QObject *parent)
    : QObject(parent), m_loop(loop)
{
}

void FrameDriver::driveByWindow(QQuickWindow *window)
{
    m_timer.stop();
    m_window = window;
    // afterAnimating comes on the main thread once per frame; asking for the next frame keeps
    // the loop running like a game engine's.
    connect(window, &QQuickWindow::afterAnimating, this, [this] {
        m_loop.tick();
        if (m_window)
            m_window->update();
    });
    window->update();
}

void FrameDriver::driveByTimer()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(16);
    connect(&m_timer, &QTimer::timeout, &m_loop, &FrameLoop::tick, Qt::UniqueConnection);
    m_timer.start();
}
