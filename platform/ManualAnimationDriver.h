#pragma once

#include <QAbstractAnimation>

// Drives Qt's animations (QML transitions and behaviours included) on a manual clock's time, so
// a test that moves the clock sees them run as far as that time and no further, at no wall-clock
// cost. Installed for the life of the object.
class ManualAnimationDriver final : public QAnimationDriver
{
    Q_OBJECT
public:
    explicit ManualAnimationDriver(QObject *parent = nullptr);
    ~ManualAnimationDriver() override;

    // Moves the animations to the given milliseconds of the clock.
    void advanceTo(qint64 ms);
    // Milliseconds since the animations started running.
    qint64 elapsed() const override { return m_ms - m_startMs; }

protected:
    void start() override;

private:
    qint64 m_ms = 0;
    qint64 m_startMs = 0;
};
