/*
 * Reports the system's default sound output and keeps no state.
 */
#pragma once

#include "AudioOutput.h"

class DesktopAudioOutput final : public AudioOutput
{
public:
    bool hasDevice() const override;
    QAudioDevice device() const override;
};
