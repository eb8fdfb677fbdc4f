#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class FrameLoop;
class QQuickWindow;

// Runs the frame loop's passes when it wants them and sleeps otherwise: while it needs frames,
// with every frame the window draws (or a 60 Hz timer where no window draws: offscreen,
// headless); while it waits for a due moment, one timer to that moment; else nothing at all.
class FrameDriver final : public QObject
{
    Q_OBJECT
public:
    explicit FrameDriver(FrameLoop &loop, QObject *parent = nullptr);

    void driveByWindow(QQuickWindow *window);
    void driveByTimer();

private:
    void schedule();
    void onWindowFrame();

    FrameLoop &m_loop;
    QTimer m_timer;
    QPointer<QQuickWindow> m_window;
    bool m_driving = false;
};
