/*
 * Holds no state: both answers come from Qt's current default output.
 */
#pragma once

#include "platform/devices/AudioOutput.h"

class DesktopAudioOutput final : public AudioOutput
{
public:
    bool hasDevice() const override;
    QAudioDevice device() const override;
};
