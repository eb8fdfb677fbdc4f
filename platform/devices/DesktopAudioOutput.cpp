/*
 * Asks Qt for the default output on each call, so a changed default is picked up.
 */
#include "platform/devices/DesktopAudioOutput.h"

#include <QMediaDevices>

bool DesktopAudioOutput::hasDevice() const
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

QAudioDevice DesktopAudioOutput::device() const
{
    return QMediaDevices::defaultAudioOutput();
}
