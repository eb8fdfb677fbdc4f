/*
 * Feeds Qt's animations a time set by the caller.
 */
#include "platform/ManualAnimationDriver.h"

ManualAnimationDriver::ManualAnimationDriver(QObject *parent) : QAnimationDriver(parent)
{
    install();
}

ManualAnimationDriver::~ManualAnimationDriver()
{
    uninstall();
}

void ManualAnimationDriver::start()
{
    // Started at 500 ms and moved to 600, elapsed() gives 100.
    m_startMs = m_ms;
    QAnimationDriver::start();
}

void ManualAnimationDriver::advanceTo(qint64 ms)
{
    m_ms = ms;
    if (isRunning())
        advance();
}
