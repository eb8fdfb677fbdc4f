#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class FrameLoop;
class QQuickWindow;

// Ticks the frame loop: with every frame the window draws, or from a 60 Hz timer where no
// window draws (offscreen, headless).
class FrameDriver final : public QObject
{
    Q_OBJECT
public:
    explicit FrameDriver(FrameLoop &loop, QObject *parent = nullptr);

    void driveByWindow(QQuickWindow *window);
    void driveByTimer();

private:
    FrameLoop &m_loop;
    QTimer m_timer;
    QPointer<QQuickWindow> m_window;
};
